#pragma once
// Saves the host's GL state that the cloud passes change and puts it back on destruction: the library draws
// in the middle of the host's frame, with the host's context.
#include <GLES3/gl3.h>

namespace cloudlib {

class GlStateGuard {
public:
    static constexpr int kUnits = 8;  // texture units the passes use, from 0

    GlStateGuard();
    ~GlStateGuard();
    GlStateGuard(const GlStateGuard&) = delete;
    GlStateGuard& operator=(const GlStateGuard&) = delete;

private:
    GLint drawFramebuffer_ = 0, readFramebuffer_ = 0, program_ = 0, vertexArray_ = 0, activeTexture_ = 0;
    GLint viewport_[4] = {};
    GLint texture2d_[kUnits] = {}, texture3d_[kUnits] = {}, sampler_[kUnits] = {};
    GLboolean blend_ = 0, depthTest_ = 0, scissorTest_ = 0, cullFace_ = 0, stencilTest_ = 0, depthMask_ = 0;
    GLboolean colorMask_[4] = {};
};

}  // namespace cloudlib
