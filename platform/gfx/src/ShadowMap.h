#pragma once
#include <glm/mat4x4.hpp>

#include "RendererState.h"

namespace engine::gfx {

// The sun's single shadow map: a depth texture compared in the lit shader with bilinear PCF.
class ShadowMap {
public:
    // Makes (or remakes at a new size) the depth target. False when the device cannot render one.
    bool Ensure(RendererState& state, int size);
    // Light view-projection covering `sun.shadowDistance` metres ahead of the camera; snapped to
    // whole shadow texels so shadows do not shimmer as the camera moves.
    glm::mat4 Fit(const Sun& sun, const Camera& camera) const;
    RenderTargetId target() const { return target_; }
    GLuint DepthTexture(const RendererState& state) const;
    int size() const { return size_; }

private:
    RenderTargetId target_;
    int size_ = 0;
};

}  // namespace engine::gfx
