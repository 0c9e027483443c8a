/*
 * Loads pictures on first request and keeps the outcome, success or failure, in one of two maps.
 * UI sprites and mesh surfaces have separate maps because their textures differ in filter and
 * wrap, so a name asked for both ways is loaded twice. Both go through the same load step, which
 * takes a generated pattern or a PNG and adds the nine-slice border.
 */
#include "platform/render/SpriteLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/base/Log.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Renderer.h"
#include "platform/render/SurfacePatterns.h"

namespace engine {
namespace {

// Reads into a separate value so that a missing or incomplete file leaves the default whole: a 90
// x 60 picture gets 20 on each side.
gfx::NineSlice ReadBorder(const std::string& path, glm::ivec2 size) {
    const float third = static_cast<float>(std::min(size.x, size.y)) / 3.0f;
    gfx::NineSlice border{third, third, third, third};
    std::ifstream in(path);
    gfx::NineSlice read;
    if (in >> read.left >> read.top >> read.right >> read.bottom) border = read;
    return border;
}

}  // namespace

SpriteLibrary::SpriteLibrary(gfx::Renderer& renderer, std::string packagedDataDir)
    : renderer_(renderer), directory_(std::move(packagedDataDir) + "/sprites/") {}

const SpriteLibrary::Sprite* SpriteLibrary::Find(const std::string& name) {
    auto it = sprites_.find(name);
    // A failed load is stored as an empty optional, so it is neither retried nor logged again. Map
    // nodes don't move, so returned pointers survive later insertions.
    if (it == sprites_.end()) it = sprites_.emplace(name, Load(name, false)).first;
    return it->second ? &*it->second : nullptr;
}

gfx::TextureId SpriteLibrary::SurfaceTexture(const std::string& name) {
    auto it = surfaces_.find(name);
    if (it == surfaces_.end()) it = surfaces_.emplace(name, Load(name, true)).first;
    return it->second ? it->second->texture : gfx::TextureId{};
}

std::optional<SpriteLibrary::Sprite> SpriteLibrary::Load(const std::string& name, bool surface) {
    const std::string path = directory_ + name + ".png";
    std::optional<gfx::Image> image;
    // The prefix is tested first, so a pattern name never reaches the disk for its pixels.
    if (name.starts_with(kPatternPrefix))
        image = MakeSurfacePattern(std::string_view(name).substr(kPatternPrefix.size()));
    else if (std::filesystem::exists(path))
        image = gfx::ReadPng(path);
    if (!image || image->empty()) {
        LogError("sprite '" + name + "' not found (" + path + "): drawn as a plain colour");
        return std::nullopt;
    }
    const gfx::TextureId texture =
        surface ? renderer_.CreateTexture(*image, gfx::TextureFilter::Mipmapped, gfx::TextureWrap::Repeat)
                : renderer_.CreateTexture(*image, gfx::TextureFilter::Linear, gfx::TextureWrap::Clamp);
    const glm::ivec2 size{image->width, image->height};
    return Sprite{texture, size, ReadBorder(directory_ + name + ".border", size)};
}

}  // namespace engine
