#pragma once
// A furnished room built only from the shape meshes, to see and measure the renderer without the
// game's scene: floor, walls with a window, desk with a laptop whose screen shows a canvas drawn
// into a render texture, bed, fridge, exercise bike, shelf, and barrels in the yard.
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/gfx/Renderer.h"

namespace engine::gfx::demo {

struct DemoRoom {
    std::vector<DrawItem> items;
    Environment environment;
    Camera camera;                  // standing in the room, facing the desk
    Camera seatedCamera;            // on the chair, looking at the laptop screen
    RenderTargetId laptopScreen{};  // the laptop's canvas, shown on the screen mesh
};

DemoRoom BuildDemoRoom(Renderer& renderer);
// The laptop desktop: wallpaper, windows with title bars, Chinese labels.
void DrawLaptopCanvas(Renderer& renderer, Font& font, RenderTargetId screen);
// On-screen controls and the status panel over the room view.
void DrawHud(Renderer& renderer, Font& font);

}  // namespace engine::gfx::demo
