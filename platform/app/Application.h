#pragma once
// The running game: the current scene, scene loading by index, quitting, and the frame, whose order is
//   1. queued input is applied (Input::BeginFrame);
//   2. the scene steps (see Scene.h);
//   3. frame hooks run (drawing, sound time);
//   4. a requested scene load replaces the scene.
// Backends (headless loop, SDL window) own an Application and call RunFrame.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/scene/Scene.h"

namespace engine {

class Application {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    using FrameHook = std::function<void(double elapsedSeconds)>;

    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one running application; components reach it through here.
    static Application& current();
    static bool exists();

    void RegisterScene(int index, SceneBuilder builder);
    // Builds and starts the scene at once when none is loaded, else at the end of this frame.
    // Statics survive; every object of the old scene is destroyed.
    void LoadScene(int index);
    Scene& scene() { return *scene_; }
    int sceneIndex() const { return sceneIndex_; }

    void RunFrame(double elapsedSeconds);
    void AddFrameHook(FrameHook hook);

    // Quitting takes effect after the frame: OnApplicationQuit on every component, then the quit
    // listeners, then the scene is torn down.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void AddQuitListener(std::function<void()> listener);
    void Shutdown();

    struct ScreenSize {
        int width = 1920;
        int height = 1080;
    };
    ScreenSize screen;

private:
    void BuildScene(int index);

    std::map<int, SceneBuilder> builders_;
    std::unique_ptr<Scene> scene_;
    int sceneIndex_ = -1;
    int pendingScene_ = -1;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    std::vector<FrameHook> frameHooks_;
    std::vector<std::function<void()>> quitListeners_;
};

}  // namespace engine
