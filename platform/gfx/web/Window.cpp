#include "platform/gfx/Window.h"

#include <GLES3/gl3.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <deque>

#include "platform/base/Log.h"

// The page's canvas with a WebGL2 context. The browser calls back with its DOM events between frames;
// they are queued here in canvas pixels and handed on by PollEvents, as SDL's queue is natively.
namespace engine::gfx {
namespace {

constexpr const char* kCanvas = "#canvas";

std::deque<WindowEvent>& Queue() {
    static std::deque<WindowEvent> queue;
    return queue;
}

// CSS pixels of the canvas to its drawing buffer's pixels, origin at the bottom-left.
glm::vec2 CanvasPixel(double cssX, double cssY) {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    int width = 0, height = 0;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    const double scaleX = cssWidth > 0.0 ? width / cssWidth : 1.0;
    const double scaleY = cssHeight > 0.0 ? height / cssHeight : 1.0;
    return {static_cast<float>(cssX * scaleX), static_cast<float>(height - cssY * scaleY)};
}

std::function<void(const WindowEvent&)>& PointerListener() {
    static std::function<void(const WindowEvent&)> listener;
    return listener;
}

void Push(WindowEvent event) { Queue().push_back(std::move(event)); }

void PushPointer(WindowEvent event) {
    if (PointerListener()) PointerListener()(event);
    Push(std::move(event));
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void*) {
    const BrowserEvent::Type kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? BrowserEvent::Type::TouchDown
                                    : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? BrowserEvent::Type::TouchMove
                                                                         : BrowserEvent::Type::TouchUp;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) continue;
        const glm::vec2 pixel = CanvasPixel(touch.targetX, touch.targetY);
        PushPointer({.type = kind, .id = touch.identifier, .x = pixel.x, .y = pixel.y});
    }
    return EM_TRUE;  // no emulated mouse events, no scrolling or zooming of the page
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void*) {
    const BrowserEvent::Type kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN   ? BrowserEvent::Type::MouseDown
                                    : type == EMSCRIPTEN_EVENT_MOUSEMOVE ? BrowserEvent::Type::MouseMove
                                                                         : BrowserEvent::Type::MouseUp;
    const glm::vec2 pixel = CanvasPixel(event->targetX, event->targetY);
    PushPointer({.type = kind, .x = pixel.x, .y = pixel.y, .button = event->button});
    return EM_FALSE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void*) {
    constexpr unsigned long kImeProcessing = 229;  // a key the IME is composing with
    if (event->keyCode == kImeProcessing) return EM_FALSE;
    // A phone's on-screen keyboard leaves the code empty; its Enter, Backspace and Escape keys are named
    // as the codes of a real keyboard's.
    Push({.type = type == EMSCRIPTEN_EVENT_KEYDOWN ? BrowserEvent::Type::KeyDown : BrowserEvent::Type::KeyUp,
          .repeat = event->repeat != 0,
          .code = event->code[0] ? event->code : event->key});
    return EM_FALSE;  // the hidden text input must still get the keys
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void*) {
    Push({.type = BrowserEvent::Type::FocusLost});
    return EM_FALSE;
}

// The canvas's drawing buffer in device pixels, following its size on the page.
void FitCanvasToPage() {
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int width = static_cast<int>(std::lround(cssWidth * ratio));
    const int height = static_cast<int>(std::lround(cssHeight * ratio));
    int current[2] = {0, 0};
    emscripten_get_canvas_element_size(kCanvas, &current[0], &current[1]);
    if (width > 0 && height > 0 && (width != current[0] || height != current[1]))
        emscripten_set_canvas_element_size(kCanvas, width, height);
}

void RegisterCallbacks() {
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_FALSE, OnMouse);
    // Moves and releases outside the canvas still end a drag. Listened to on the window, they come in the
    // page's coordinates, which are the canvas's: the page puts it at its top-left corner.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnKey);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnBlur);
}

}  // namespace

// Text from the page's hidden input element (typing and the IME), in UTF-8.
extern "C" EMSCRIPTEN_KEEPALIVE void upnest_text_input(int composing, const char* text) {
    Push({.type = composing ? BrowserEvent::Type::Composition : BrowserEvent::Type::Text, .text = text});
}

struct Window::Native {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    ~Native() {
        if (context) emscripten_webgl_destroy_context(context);
    }
};

Window::Window(std::unique_ptr<Native> native) : native_(std::move(native)) {}
Window::~Window() { PointerListener() = nullptr; }

std::unique_ptr<Window> Window::Create(const WindowDesc& desc) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.alpha = EM_FALSE;
    auto native = std::make_unique<Native>();
    native->context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (native->context <= 0) {
        LogError("no WebGL2 context on the page's canvas");
        return nullptr;
    }
    emscripten_webgl_make_context_current(native->context);
    FitCanvasToPage();
    RegisterCallbacks();
    std::unique_ptr<Window> window(new Window(std::move(native)));
    window->vsyncActive_ = desc.vsync;  // the browser's animation frames
    LogInfo(std::string("GL context: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return window;
}

void Window::PollEvents(const std::function<void(const WindowEvent&)>& forward) {
    FitCanvasToPage();
    std::deque<WindowEvent> events;
    events.swap(Queue());
    for (const WindowEvent& event : events) {
        HandleOwnEvent(event);
        if (forward) forward(event);
    }
}

void Window::SetPointerListener(std::function<void(const WindowEvent&)> listener) {
    PointerListener() = std::move(listener);
}

void Window::HandleOwnEvent(const WindowEvent& event) {
    if (event.type == BrowserEvent::Type::Quit) quitRequested_ = true;
    if (event.type == BrowserEvent::Type::KeyDown && event.code == "F11" && !event.repeat) ToggleFullscreen();
}

void Window::MakeCurrent() { emscripten_webgl_make_context_current(native_->context); }

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size{0, 0};
    emscripten_get_canvas_element_size(kCanvas, &size.x, &size.y);
    return size;
}

bool Window::IsFullscreen() const {
    EmscriptenFullscreenChangeEvent status{};
    emscripten_get_fullscreen_status(&status);
    return status.isFullscreen != 0;
}

void Window::ToggleFullscreen() {
    if (IsFullscreen())
        emscripten_exit_fullscreen();
    else
        emscripten_request_fullscreen(kCanvas, EM_TRUE);
}

void Window::SwapBuffers() {}  // the browser presents when the frame's callback returns

}  // namespace engine::gfx
