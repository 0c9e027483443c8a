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
