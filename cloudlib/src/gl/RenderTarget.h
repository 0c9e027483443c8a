#pragma once
// The library's own off-screen targets: a framebuffer with two RGBA16F colour textures (point-sampled).
#include <GLES3/gl3.h>

namespace cloudlib {

class RenderTarget {
public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget() { Release(); }

    // (Re)makes the target at this size; false if the GPU cannot draw into RGBA16F.
    bool Resize(int width, int height);
    void Release();

    bool Matches(int width, int height) const { return fbo_ && width_ == width && height_ == height; }
    // A third colour attachment of the same size (another's texture, not owned), drawn with the two own
    // ones; 0 detaches it. False (and detached) if the framebuffer cannot take it.
    bool AttachThird(GLuint texture);
    void BindForDrawing() const;  // every attachment, full viewport
    GLuint Colour(int i) const { return colour_[i]; }
    GLuint framebuffer() const { return fbo_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GLuint fbo_ = 0;
    GLuint colour_[2] = {0, 0};
    GLuint third_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace cloudlib
