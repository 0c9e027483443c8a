#include "platform/window/AppLifecycle.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/app/Application.h"
#include "platform/base/Log.h"

// A hidden page is the browser's background: a phone may close the tab then without notice, so hiding
// it (visibilitychange) and leaving it (pagehide) save at once, as a phone's background event does.
namespace engine {
namespace {

Application* watched = nullptr;

void SetBackground(bool background) {
    if (!watched) return;
    if (background && !watched->paused()) LogInfo("page hidden: saving, sound paused");
    watched->SetPaused(background);
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    SetBackground(event->hidden != 0);
    return EM_FALSE;
}

// clang-format off
EM_JS(void, WatchPageHide, (int watch), {
    if (watch) {
        Module.upnestPageHide = (event) => { _upnest_page_hidden(event.persisted ? 1 : 0); };
        window.addEventListener('pagehide', Module.upnestPageHide);
        window.addEventListener('pageshow', Module.upnestPageHide.show = () => { _upnest_page_shown(); });
    } else if (Module.upnestPageHide) {
        window.removeEventListener('pagehide', Module.upnestPageHide);
        window.removeEventListener('pageshow', Module.upnestPageHide.show);
    }
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void upnest_page_hidden(int) { SetBackground(true); }
extern "C" EMSCRIPTEN_KEEPALIVE void upnest_page_shown() {
    EmscriptenVisibilityChangeEvent status{};
    if (emscripten_get_visibility_status(&status) == EMSCRIPTEN_RESULT_SUCCESS && !status.hidden)
        SetBackground(false);
}

// The page's moves to the background come as callbacks, never as queued events.
bool HandleLifecycleEvent(Application&, const WindowEvent&) { return false; }

LifecycleWatch::LifecycleWatch(Application& app) : app_(app) {
    watched = &app_;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    WatchPageHide(1);
}

LifecycleWatch::~LifecycleWatch() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    WatchPageHide(0);
    watched = nullptr;
}

}  // namespace engine
