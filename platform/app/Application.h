#pragma once
// The running game: the current scene, scene loading by index, quitting, and the frame (RunFrame), whose
// order is written down once, in platform/FRAME.md. Backends (headless loop, SDL window) own an
// Application and call RunFrame.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/AudioOutput.h"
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

    // Where every sound source plays: the null output (no device) unless a backend sets a device.
    AudioOutput& audio() { return *audio_; }
    void SetAudioOutput(std::unique_ptr<AudioOutput> output);

    // Quitting takes effect after the frame: OnApplicationQuit on every component, then the scene is torn
    // down.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void Shutdown();

    // Going to the background (true) and coming back (false): OnApplicationPause on every running
    // component at once, then the pause listeners (sound). A repeated call with the same state does
    // nothing, since a phone reports the move more than once (will/did enter background). May be
    // called from a backend's event filter, outside the frame, on the main thread.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    void AddPauseListener(std::function<void(bool paused)> listener);

    // Frames a second the windowed runtime holds the game to (the whole game's; headless ignores it).
    int targetFrameRate = 120;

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
    bool paused_ = false;
    std::unique_ptr<AudioOutput> audio_;
    std::vector<FrameHook> frameHooks_;
    std::vector<std::function<void(bool)>> pauseListeners_;
};

}  // namespace engine
