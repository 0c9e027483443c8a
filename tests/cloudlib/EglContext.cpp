/*
 * Opens an EGL display, creates a GL ES 3.0 context on it and makes that current with a 16 x 16
 * pbuffer. The two constructors differ in where the display comes from, opened here or borrowed
 * from another object, and both lead to CreateContext. Failure throws nothing: problem_ takes the
 * reason, context_ stays empty, and the destructor releases whatever had been made by then.
 */
#include "EglContext.h"

#include <EGL/eglext.h>

#include <cstring>

namespace cloudlib::test {
namespace {

EGLDisplay OpenDisplay() {
    // Asked without a display, this lists the client extensions, and is null where EGL cannot
    // answer that; hence the null test before strstr.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (extensions && std::strstr(extensions, "EGL_MESA_platform_surfaceless") && getPlatformDisplay) {
        EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        // A surfaceless display that fails to initialise is no error yet: control falls through to
        // the default display.
        if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    return EGL_NO_DISPLAY;
}

}  // namespace

EglContext::EglContext() {
    if (!Open()) problem_ += " (EGL error 0x" + std::to_string(eglGetError()) + ")";
}

// The display is borrowed, so `first` must outlive this object: its destructor terminates the
// display for both.
EglContext::EglContext(const EglContext& first, int) : display_(first.display_), ownsDisplay_(false) {
    if (display_ == EGL_NO_DISPLAY || !CreateContext())
        problem_ += " (EGL error 0x" + std::to_string(eglGetError()) + ")";
}

bool EglContext::Open() {
    display_ = OpenDisplay();
    if (display_ == EGL_NO_DISPLAY) return problem_ = "no EGL display", false;
    return CreateContext();
}

bool EglContext::CreateContext() {
    // The bound API is per-thread state that eglCreateContext reads, so it is set for each
    // context.
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES3_BIT,
                                       EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    // The call can succeed and still match nothing, leaving `config` unset, so the count is tested
    // too.
    if (!eglChooseConfig(display_, configAttributes, &config, 1, &count) || count == 0)
        return problem_ = "no GL ES 3 configuration", false;
    const EGLint pbufferAttributes[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config, pbufferAttributes);
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
    if (context_ == EGL_NO_CONTEXT) return problem_ = "no GL ES 3.0 context", false;
    if (eglMakeCurrent(display_, surface_, surface_, context_)) return true;
    eglDestroyContext(display_, context_);
    // ok() looks at context_ alone, so it must be empty again here; the surface is left to the
    // destructor.
    context_ = EGL_NO_CONTEXT;
    return problem_ = "cannot make the context current", false;
}

EglContext::~EglContext() {
    if (display_ == EGL_NO_DISPLAY) return;
    // Released first, because EGL puts off destroying a context or surface that is still current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    if (ownsDisplay_) eglTerminate(display_);
}

}  // namespace cloudlib::test
