/*
 * Reads GL state of the current context into members, sets a plain state for full-screen passes,
 * and writes the saved values back when the object dies. It must be made before the passes change
 * any of that state, and destroyed with the same context current. Of the textures, just the 2D, 3D
 * and sampler bindings of the first kUnits units are covered, so a pass that uses more must extend
 * both loops.
 */
#include "GlStateGuard.h"

namespace cloudlib {

GlStateGuard::GlStateGuard() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFramebuffer_);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer_);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program_);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray_);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
    // Texture bindings belong to a unit and are read through the active one. The loop leaves unit
    // 7 active, so the host's active unit has to be read before it.
    for (int unit = 0; unit < kUnits; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture2d_[unit]);
        glGetIntegerv(GL_TEXTURE_BINDING_3D, &texture3d_[unit]);
        glGetIntegerv(GL_SAMPLER_BINDING, &sampler_[unit]);
    }
    blend_ = glIsEnabled(GL_BLEND);
    depthTest_ = glIsEnabled(GL_DEPTH_TEST);
    scissorTest_ = glIsEnabled(GL_SCISSOR_TEST);
    cullFace_ = glIsEnabled(GL_CULL_FACE);
    stencilTest_ = glIsEnabled(GL_STENCIL_TEST);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask_);
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask_);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    // The scissor and the colour mask would cut glClear as well as draws.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

namespace {
void SetEnabled(GLenum capability, GLboolean on) { on ? glEnable(capability) : glDisable(capability); }
}  // namespace

GlStateGuard::~GlStateGuard() {
    for (int unit = 0; unit < kUnits; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, GLuint(texture2d_[unit]));
        glBindTexture(GL_TEXTURE_3D, GLuint(texture3d_[unit]));
        glBindSampler(GLuint(unit), GLuint(sampler_[unit]));
    }
    // Has to follow the loop, which moves the active unit itself.
    glActiveTexture(GLenum(activeTexture_));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(drawFramebuffer_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(readFramebuffer_));
    glUseProgram(GLuint(program_));
    glBindVertexArray(GLuint(vertexArray_));
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    SetEnabled(GL_BLEND, blend_);
    SetEnabled(GL_DEPTH_TEST, depthTest_);
    SetEnabled(GL_SCISSOR_TEST, scissorTest_);
    SetEnabled(GL_CULL_FACE, cullFace_);
    SetEnabled(GL_STENCIL_TEST, stencilTest_);
    glDepthMask(depthMask_);
    glColorMask(colorMask_[0], colorMask_[1], colorMask_[2], colorMask_[3]);
}

}  // namespace cloudlib
