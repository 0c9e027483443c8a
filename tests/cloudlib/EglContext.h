#pragma once
// An off-screen OpenGL ES 3.0 context for tests and benchmarks: Mesa's surfaceless platform when present,
// otherwise the default display with a small pbuffer. Current on the creating thread while it lives.
#include <EGL/egl.h>

#include <string>

namespace cloudlib::test {

class EglContext {
public:
    EglContext();
    // A second context on the display of `first`, for another thread: current on the creating thread, and
    // the display stays open when it goes.
    explicit EglContext(const EglContext& first, int);
    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    bool ok() const { return context_ != EGL_NO_CONTEXT; }
    const std::string& problem() const { return problem_; }

private:
    bool Open();
    bool CreateContext();

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
    bool ownsDisplay_ = true;
    std::string problem_;
};

}  // namespace cloudlib::test
