/*
 * Makes, binds and frees a framebuffer with two colour textures of its own and room for a borrowed
 * third. Resize has to succeed before AttachThird or BindForDrawing is of use, and it drops the
 * third attachment. Both Resize and a change of the third texture alter the draw framebuffer
 * binding, so callers bind their target afterwards.
 */
#include "RenderTarget.h"

namespace cloudlib {

bool RenderTarget::Resize(int width, int height) {
    Release();
    width_ = width;
    height_ = height;
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    glGenTextures(2, colour_);
    for (int i = 0; i < 2; ++i) {
        glBindTexture(GL_TEXTURE_2D, colour_[i]);
        // This storage is immutable: a new size needs new textures, hence the Release above.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA16F, width, height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + i, GL_TEXTURE_2D, colour_[i], 0);
    }
    if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
    Release();
    return false;
}

void RenderTarget::Release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colour_[0]) glDeleteTextures(2, colour_);
    fbo_ = 0;
    third_ = 0;
    colour_[0] = colour_[1] = 0;
    width_ = height_ = 0;
}

bool RenderTarget::AttachThird(GLuint texture) {
    if (texture == third_) return true;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT2, GL_TEXTURE_2D, texture, 0);
    third_ = texture;
    if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT2, GL_TEXTURE_2D, 0, 0);
    // A refused texture is not remembered, so the next call with it tries again.
    third_ = 0;
    return false;
}

void RenderTarget::BindForDrawing() const {
    static const GLenum kBuffers[3] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1, GL_COLOR_ATTACHMENT2};
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    // The draw buffer list belongs to the bound framebuffer, so it is set after the bind; a new
    // framebuffer writes to attachment 0 only.
    glDrawBuffers(third_ ? 3 : 2, kBuffers);
    glViewport(0, 0, width_, height_);
}

}  // namespace cloudlib
