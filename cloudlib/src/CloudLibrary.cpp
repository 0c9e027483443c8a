/*
 * Carries textures and parameters from the host's calls to the rendering thread and draws with
 * them when a draw event arrives. The setters write to shared_ under mutex_, while a render event
 * copies that state once and works on the copy, so the lock is not held during GL work. Drawing
 * needs a texture set first; without a parameter record the renderer only clears.
 */
#include "CloudLibrary.h"

#include <GLES3/gl3.h>

#include <string>

#include "Log.h"

namespace cloudlib {

CloudLibrary& CloudLibrary::instance() {
    static CloudLibrary library;
    return library;
}

// At unload or exit the host's GL may already be gone: a renderer still held (ReleaseSource never called) is
// let go of without GL calls; its context frees its objects.
CloudLibrary::~CloudLibrary() { (void)renderer_.release(); }

void CloudLibrary::SetTextures(void* cloud, void* depth, int32_t width, int32_t height) {
    std::lock_guard lock(mutex_);
    ForgetLoggedProblems();
    // Dropped before the checks, so a rejected call leaves no texture set and the next draw event
    // frees the renderer instead of drawing into the earlier textures.
    shared_.textures.reset();
    const auto cloudName = GLuint(reinterpret_cast<uintptr_t>(cloud));
    const auto depthName = GLuint(reinterpret_cast<uintptr_t>(depth));
    if (width < 1 || height < 1 || width > kMaxTextureSide || height > kMaxTextureSide) {
        LogError("SetTextureFromVessa: unexpected texture size " + std::to_string(width) + " x " +
                 std::to_string(height) + "; the clouds stay transparent");
        return;
    }
    // The full pointer values are tested because the GLuint casts keep only 32 bits: 0x100000001
    // would pass as texture name 1.
    if (cloudName == 0 || depthName == 0 || reinterpret_cast<uintptr_t>(cloud) > UINT32_MAX ||
        reinterpret_cast<uintptr_t>(depth) > UINT32_MAX) {
        LogError(
            "SetTextureFromVessa: the texture handles are not GL texture names; the clouds stay transparent");
        return;
    }
    shared_.textures = CloudTextures{cloudName, depthName, width, height};
}

void CloudLibrary::SetParameters(const VolumeRenderParas& paras) {
    std::lock_guard lock(mutex_);
    shared_.paras = paras;
    // A host may fill a path field to the last byte: never read past it.
    shared_.paras->noisePath[sizeof paras.noisePath - 1] = '\0';
    shared_.paras->shapePath[sizeof paras.shapePath - 1] = '\0';
}

// Until the first render event renderThread_ holds the default id, which equals no running
// thread's id, so a release before then is left pending.
void CloudLibrary::Release() {
    {
        std::lock_guard lock(mutex_);
        shared_.textures.reset();
        shared_.paras.reset();
        shared_.releasePending = true;
    }
    // On the rendering thread itself the GL objects go now; otherwise at the next render event.
    if (renderThread_.load() == std::this_thread::get_id()) {
        renderer_.reset();
        std::lock_guard lock(mutex_);
        shared_.releasePending = false;
    }
}

CloudLibrary::Shared CloudLibrary::TakeSnapshot() {
    std::lock_guard lock(mutex_);
    Shared snapshot = shared_;
    // Cleared under the same lock as the copy, so one event takes the request and a later Release
    // sets it again for the next.
    shared_.releasePending = false;
    return snapshot;
}

void CloudLibrary::OnRenderEvent(int32_t eventId) {
    renderThread_.store(std::this_thread::get_id());
    const Shared snapshot = TakeSnapshot();
    if (glGetString(GL_VERSION) == nullptr) {
        LogErrorOnce("no context", "render event without a current GL context; nothing drawn");
        return;
    }
    // Handled before the event id is looked at, so an unknown event still frees the renderer.
    if (snapshot.releasePending) renderer_.reset();
    if (eventId != CLOUDLIB_EVENT_DRAW) {
        LogErrorOnce("event " + std::to_string(eventId),
                     "unknown render event " + std::to_string(eventId) + " ignored");
        return;
    }
    DrawFrame(snapshot);
}

void CloudLibrary::DrawFrame(const Shared& snapshot) {
    if (!snapshot.textures) {
        renderer_.reset();
        LogErrorOnce("no textures", "render event before SetTextureFromVessa; nothing drawn");
        return;
    }
    // On a texture change the new renderer is constructed before the assignment destroys the old
    // one, so both exist for a moment.
    if (!renderer_ || renderer_->textures() != *snapshot.textures)
        renderer_ = std::make_unique<CloudRenderer>(*snapshot.textures);
    if (!snapshot.paras) {
        LogErrorOnce("no parameters",
                     "render event before SetRenderParasFromVessa; the clouds stay transparent");
        renderer_->Clear();
        return;
    }
    renderer_->Draw(*snapshot.paras);
}

}  // namespace cloudlib
