/*
 * Supplies the table that drives the whole picture run. The main program walks it in order, makes
 * a raster of each entry's pixel size, scales the view so that the width is 100 units, calls the
 * draw function and writes a PNG plus a border file under the entry's name. Height follows from
 * the same scale, so a 480 x 270 cover is drawn in 100 x 56.25 units.
 */
#include "Art.h"

#include <array>

namespace art {

// Names become file names, so they must be unique or a later picture overwrites an earlier one.
// The last value is the nine-slice border in pixels, written for all four sides; 0 means none. It
// has to hold the drawn corners: the panel's radius of 29 units is about 28 px at 96 px, inside
// its 32.
std::span<const Sprite> Sprites() {
    // Icons at twice their drawn size stay sharp on a large phone; nine-slice pictures are white so that
    // the scene tints them.
    static constexpr std::array kSprites{
        Sprite{"icon_lota", 256, 256, DrawIconLota, 0},
        Sprite{"icon_riraz", 256, 256, DrawIconRiraz, 0},
        Sprite{"icon_lr", 256, 256, DrawIconLr, 0},
        Sprite{"icon_zodadivo", 256, 256, DrawIconZodadivo, 0},
        Sprite{"icon_varudu", 256, 256, DrawIconVarUdu, 0},
        Sprite{"icon_settings", 256, 256, DrawIconSettings, 0},
        Sprite{"icon_lairo", 256, 256, DrawIconLairo, 0},
        Sprite{"icon_clgo", 256, 256, DrawIconClgo, 0},
        Sprite{"icon_lantacy", 256, 256, DrawIconLantacy, 0},
        Sprite{"icon_race", 256, 256, DrawIconRace, 0},
        Sprite{"panel", 96, 96, DrawPanel, 32},
        Sprite{"button", 96, 96, DrawButton, 34},
        Sprite{"titlebar", 96, 96, DrawTitleBar, 32},
        Sprite{"titlebar_close", 96, 96, DrawTitleBarClose, 32},
        Sprite{"taskbar", 32, 32, DrawTaskbar, 6},
        Sprite{"joystick_base", 256, 256, DrawJoystickBase, 0},
        Sprite{"joystick_handle", 128, 128, DrawJoystickHandle, 0},
        Sprite{"icon_start", 128, 128, DrawIconStart, 0},
        Sprite{"icon_close", 64, 64, DrawIconClose, 0},
        Sprite{"icon_minimize", 64, 64, DrawIconMinimize, 0},
        Sprite{"icon_record", 96, 96, DrawIconRecord, 0},
        Sprite{"record_dot", 64, 64, DrawRecordDot, 0},
        Sprite{"battery", 168, 80, DrawBattery, 0},
        Sprite{"wallpaper", 1920, 1080, DrawWallpaper, 0},
        Sprite{"cover_0", 480, 270, DrawCoverLaneBattle, 0},
        Sprite{"cover_1", 480, 270, DrawCoverPlatformJumper, 0},
        Sprite{"cover_2", 480, 270, DrawCoverShooter, 0},
        Sprite{"cover_3", 480, 270, DrawCoverCarRace, 0},
        Sprite{"cover_4", 480, 270, DrawCoverScoreOnly, 0},
        Sprite{"lota_field", 768, 768, DrawLotaField, 0},
        Sprite{"lota_soldier", 128, 128, DrawLotaSoldier, 0},
        Sprite{"lota_hero", 160, 160, DrawLotaHero, 0},
        Sprite{"lota_tower", 192, 192, DrawLotaTower, 0},
        Sprite{"lota_wolf", 128, 128, DrawLotaWolf, 0},
        Sprite{"lota_dragon", 192, 192, DrawLotaDragon, 0},
        Sprite{"lota_pool", 160, 160, DrawLotaPool, 0},
        Sprite{"lota_hit", 96, 96, DrawLotaHit, 0},
    };
    // The span only points at the table, which stays valid after the return because the array is
    // static.
    return kSprites;
}

}  // namespace art
