/*
 * Holds the one current renderer and the callbacks to run before it is replaced or cleared, which
 * SetActiveRenderer calls in order of their ids.
 */
#include "platform/render/RenderDevice.h"

#include <map>

namespace engine {
namespace {

struct Device {
    gfx::Renderer* active = nullptr;
    RendererListenerId next = 1;
    std::map<RendererListenerId, std::function<void()>> going;
};

// Built on first use, so it is ready even for callers that run during static initialisation.
Device& device() {
    static Device state;
    return state;
}

}  // namespace

gfx::Renderer* ActiveRenderer() { return device().active; }

void SetActiveRenderer(gfx::Renderer* renderer) {
    Device& d = device();
    // Setting the first renderer, or the same one again, tells nobody.
    if (d.active && d.active != renderer) {
        const auto listeners = d.going;  // a listener may remove itself
        for (const auto& [id, listener] : listeners) listener();
    }
    d.active = renderer;
}

RendererListenerId AddRendererGoingListener(std::function<void()> listener) {
    Device& d = device();
    d.going.emplace(d.next, std::move(listener));
    return d.next++;
}

void RemoveRendererGoingListener(RendererListenerId id) { device().going.erase(id); }

}  // namespace engine
