#pragma once
// Every UI picture of the game, by sprite name, drawn at build time into the packaged data folder.
#include <span>
#include <string_view>

#include "Raster.h"

namespace art {

struct Sprite {
    std::string_view name;
    int width, height;
    void (*draw)(Raster& raster);  // draws in units of 100 across the picture's width
    // Nine-slice border in pixels, written to <name>.border; 0 for a picture that only stretches whole
    // (a round one would lose its middle if sliced by the default thirds).
    int border;
};

std::span<const Sprite> Sprites();

// The drawings, by family.
void DrawIconLota(Raster& r);
void DrawIconRiraz(Raster& r);
void DrawIconLr(Raster& r);
void DrawIconZodadivo(Raster& r);
void DrawIconVarUdu(Raster& r);
void DrawIconSettings(Raster& r);
void DrawIconLairo(Raster& r);
void DrawIconClgo(Raster& r);
void DrawIconLantacy(Raster& r);
void DrawIconRace(Raster& r);

void DrawPanel(Raster& r);
void DrawButton(Raster& r);
void DrawTitleBar(Raster& r);
void DrawTitleBarClose(Raster& r);
void DrawTaskbar(Raster& r);
void DrawJoystickBase(Raster& r);
void DrawJoystickHandle(Raster& r);
void DrawIconStart(Raster& r);
void DrawIconClose(Raster& r);
void DrawIconMinimize(Raster& r);
void DrawIconRecord(Raster& r);
void DrawRecordDot(Raster& r);
void DrawBattery(Raster& r);

void DrawWallpaper(Raster& r);
void DrawCoverLaneBattle(Raster& r);
void DrawCoverPlatformJumper(Raster& r);
void DrawCoverShooter(Raster& r);
void DrawCoverCarRace(Raster& r);
void DrawCoverScoreOnly(Raster& r);

// The goods shop's product pictures, by product ID (product_0 ... product_17).
void DrawProductRingLight(Raster& r);
void DrawProductMicrophone(Raster& r);
void DrawProductBookshelf(Raster& r);
void DrawProductBed(Raster& r);
void DrawProductFridge(Raster& r);
void DrawProductBread(Raster& r);
void DrawProductApples(Raster& r);
void DrawProductFriedChicken(Raster& r);
void DrawProductCola(Raster& r);
void DrawProductMilk(Raster& r);
void DrawProductBatteryRecharge(Raster& r);
void DrawProductPowerBank(Raster& r);
void DrawProductSolarPanel(Raster& r);
void DrawProductFigurines(Raster& r);
void DrawProductComics(Raster& r);
void DrawProductCake(Raster& r);
void DrawProductInstantNoodles(Raster& r);
void DrawProductWatermelon(Raster& r);
void DrawShooterRange(Raster& r);
void DrawShooterCrate(Raster& r);
void DrawShooterSandbags(Raster& r);
void DrawShooterEnemy(Raster& r);
void DrawShooterFlash(Raster& r);
void DrawShooterHit(Raster& r);
void DrawShooterGun(Raster& r);
void DrawShooterGunFiring(Raster& r);
void DrawShooterHeart(Raster& r);
void DrawShooterHurt(Raster& r);
void DrawJumperSky(Raster& r);
void DrawJumperWater(Raster& r);
void DrawJumperHeroStand(Raster& r);
void DrawJumperHeroBlink(Raster& r);
void DrawJumperHeroRise(Raster& r);
void DrawJumperHeroFall(Raster& r);
void DrawJumperGrass(Raster& r);
void DrawJumperPlank(Raster& r);
void DrawJumperStone(Raster& r);
void DrawLotaField(Raster& r);
void DrawLotaSoldier(Raster& r);
void DrawLotaHero(Raster& r);
void DrawLotaTower(Raster& r);
void DrawLotaWolf(Raster& r);
void DrawLotaDragon(Raster& r);
void DrawLotaPool(Raster& r);
void DrawLotaHit(Raster& r);

// Shared motifs, drawn in a 100-unit square at `at` with `size` units across; the icons and covers both use them.
void MotifCrossedSwords(Raster& r, glm::vec2 at, float size);
void MotifJumper(Raster& r, glm::vec2 at, float size);
void MotifCrosshair(Raster& r, glm::vec2 at, float size, Color color);
void MotifRaceCar(Raster& r, glm::vec2 at, float size, Color body);
void MotifLantern(Raster& r, glm::vec2 at, float size);

}  // namespace art
