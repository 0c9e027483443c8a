#pragma once
// Pictures by name for UI images and mesh materials: <packaged data>/sprites/<name>.png, or a
// pattern made in code ("pattern:planks", SurfacePatterns.h), each loaded once per run and kept. A missing or
// damaged picture logs one line and reads as none from then on.
#include <map>
#include <optional>
#include <string>

#include "platform/gfx/Handles.h"
#include "platform/gfx/UiBatch.h"

namespace engine::gfx {
class Renderer;
}

namespace engine {

class SpriteLibrary {
public:
    struct Sprite {
        gfx::TextureId texture;
        glm::ivec2 size{0};
        // Nine-slice borders in texture pixels: from sprites/<name>.border ("left top right bottom"),
        // else a third of the smaller side.
        gfx::NineSlice border;
    };

    SpriteLibrary(gfx::Renderer& renderer, std::string packagedDataDir);
    // UI pictures: linear filtering, clamped edges.
    const Sprite* Find(const std::string& name);
    // Surface pictures for meshes: mipmapped and repeating.
    gfx::TextureId SurfaceTexture(const std::string& name);

private:
    std::optional<Sprite> Load(const std::string& name, bool surface);

    gfx::Renderer& renderer_;
    std::string directory_;
    std::map<std::string, std::optional<Sprite>> sprites_;
    std::map<std::string, std::optional<Sprite>> surfaces_;
};

}  // namespace engine
