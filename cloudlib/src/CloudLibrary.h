#pragma once
// The state behind the five entry points. The main thread hands over textures and parameters; the rendering
// thread draws. What crosses threads (the texture set, the newest record, a pending release) sits behind one
// mutex and is copied out at the start of each render event; the renderer and its GL objects belong to the
// rendering thread alone.
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "cloudlib/VessaPluginAdaptive.h"
#include "gl/CloudRenderer.h"

namespace cloudlib {

// Largest texture side the library accepts from a host.
constexpr int kMaxTextureSide = 16384;

class CloudLibrary {
public:
    static CloudLibrary& instance();
    ~CloudLibrary();

    void SetTextures(void* cloud, void* depth, int32_t width, int32_t height);  // main thread
    void SetParameters(const VolumeRenderParas& paras);                         // main thread
    void Release();                                                             // main thread
    void OnRenderEvent(int32_t eventId);                                        // rendering thread

private:
    struct Shared {
        std::optional<CloudTextures> textures;
        std::optional<VolumeRenderParas> paras;
        bool releasePending = false;
    };

    Shared TakeSnapshot();
    void DrawFrame(const Shared& snapshot);

    std::mutex mutex_;
    Shared shared_;
    std::atomic<std::thread::id> renderThread_{};
    std::unique_ptr<CloudRenderer> renderer_;  // rendering thread only
};

}  // namespace cloudlib
