/*
 * Owns the current scene and the sound output and drives both once per frame. LoadScene builds
 * directly only when no scene exists; otherwise it leaves an index that RunFrame picks up after
 * the scene step, the sound and the hooks, so a scene is not destroyed while its own components
 * are running. Shutdown ends the scene once, whether called by the owner or by the destructor.
 */
#include "platform/app/Application.h"

#include <cassert>

#include "platform/base/Log.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/input/Input.h"
#include "platform/scene/Time.h"

namespace engine {
namespace {
Application* running = nullptr;
}

Application::Application() : audio_(std::make_unique<NullAudioOutput>()) {
    assert(!running && "one Application at a time");
    running = this;
}

// The scene is ended while running and audio_ are still there, because sound sources stopping in
// OnDisable reach the output through current().
Application::~Application() {
    Shutdown();
    running = nullptr;
}

Application& Application::current() {
    assert(running);
    return *running;
}

bool Application::exists() { return running != nullptr; }

void Application::RegisterScene(int index, SceneBuilder builder) { builders_[index] = std::move(builder); }

void Application::LoadScene(int index) {
    if (!builders_.count(index)) {
        LogError("No scene with index " + std::to_string(index));
        return;
    }
    // Several requests within one frame leave only the last index pending.
    if (!scene_)
        BuildScene(index);
    else
        pendingScene_ = index;
}

void Application::BuildScene(int index) {
    scene_.reset();  // the old scene's objects go first: OnDisable, OnDestroy
    scene_ = std::make_unique<Scene>();
    sceneIndex_ = index;
    builders_[index](*scene_);
    scene_->Start();
}

void Application::RunFrame(double elapsedSeconds) {
    Input::BeginFrame();
    if (scene_) scene_->Step(elapsedSeconds);
    audio_->Advance(Time::deltaTime);
    for (FrameHook& hook : frameHooks_) hook(elapsedSeconds);
    if (pendingScene_ >= 0) {
        // Cleared before building, so that a LoadScene made by the new scene's builder or Start
        // stays pending for the next frame.
        const int index = pendingScene_;
        pendingScene_ = -1;
        BuildScene(index);
    }
}

void Application::AddFrameHook(FrameHook hook) { frameHooks_.push_back(std::move(hook)); }

void Application::SetAudioOutput(std::unique_ptr<AudioOutput> output) {
    // Sources still hold voices of the old output: they read as stopped on the new one.
    audio_ = output ? std::move(output) : std::make_unique<NullAudioOutput>();
}

void Application::SetPaused(bool paused) {
    // Repeats are dropped here, so the scene and the listeners see only real changes, and none
    // after shutdown.
    if (paused == paused_ || shutDown_) return;
    paused_ = paused;
    if (scene_) scene_->NotifyApplicationPause(paused);
    for (auto& listener : pauseListeners_) listener(paused);
}

void Application::AddPauseListener(std::function<void(bool)> listener) {
    pauseListeners_.push_back(std::move(listener));
}

void Application::Shutdown() {
    if (shutDown_) return;
    // Set first, so a Shutdown call made during the teardown returns at once.
    shutDown_ = true;
    if (scene_) scene_->NotifyApplicationQuit();
    scene_.reset();
}

}  // namespace engine
