#pragma once
// A render texture as the cloud bridge keeps it: what was asked for, and the renderer's target behind it
// (null while released; the next activation makes it again).
#include "platform/gfx/Handles.h"
#include "platform/gfx/RenderTypes.h"

namespace volumeCloud {

struct RenderTexture {
    int width = 0;
    int height = 0;
    engine::gfx::TextureFormat format = engine::gfx::TextureFormat::RGBA8;
    engine::gfx::TextureFilter filter = engine::gfx::TextureFilter::Linear;
    bool randomWrite = false;
    int depthBits = 0;
    int antiAliasing = 1;
    engine::gfx::RenderTargetId target{};

    bool Matches(const RenderTexture& other) const {
        return width == other.width && height == other.height && format == other.format &&
               filter == other.filter && randomWrite == other.randomWrite &&
               antiAliasing == other.antiAliasing;
    }
};

}  // namespace volumeCloud
