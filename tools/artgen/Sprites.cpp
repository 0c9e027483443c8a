#include "Art.h"

#include <array>

namespace art {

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
        Sprite{"product_0", 160, 160, DrawProductRingLight, 0},
        Sprite{"product_1", 160, 160, DrawProductMicrophone, 0},
        Sprite{"product_2", 160, 160, DrawProductBookshelf, 0},
        Sprite{"product_3", 160, 160, DrawProductBed, 0},
        Sprite{"product_4", 160, 160, DrawProductFridge, 0},
        Sprite{"product_5", 160, 160, DrawProductBread, 0},
        Sprite{"product_6", 160, 160, DrawProductApples, 0},
        Sprite{"product_7", 160, 160, DrawProductFriedChicken, 0},
        Sprite{"product_8", 160, 160, DrawProductCola, 0},
        Sprite{"product_9", 160, 160, DrawProductMilk, 0},
        Sprite{"product_10", 160, 160, DrawProductBatteryRecharge, 0},
        Sprite{"product_11", 160, 160, DrawProductPowerBank, 0},
        Sprite{"product_12", 160, 160, DrawProductSolarPanel, 0},
        Sprite{"product_13", 160, 160, DrawProductFigurines, 0},
        Sprite{"product_14", 160, 160, DrawProductComics, 0},
        Sprite{"product_15", 160, 160, DrawProductCake, 0},
        Sprite{"product_16", 160, 160, DrawProductInstantNoodles, 0},
        Sprite{"product_17", 160, 160, DrawProductWatermelon, 0},
    };
    return kSprites;
}

}  // namespace art
