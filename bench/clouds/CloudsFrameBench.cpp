// What the clouds cost a windowed frame of the real game at 1280x720 under Mesa's software renderer,
// measured side by side in one run (interleaved):
//   Frame/<view>/<quality>  a whole frame (step, draw, present) in the room (the spawn view) and in the yard
//                           (looking at the shed, half of the picture sky), clouds off, low and high;
//   Frame/<view>/copied     the bridge without a library: the camera's image drawn off screen and copied
//                           through, what any image post-process step costs before it does anything;
//   PostProcess/<view>      the camera's post-process step alone at high quality (depth pass, the library's
//                           drawing, blend) timed inside the frame, where its inputs were just drawn;
//   LibraryPass/<view>      the library's drawing alone (render event 1) at high quality, in the same view;
//   DepthPass, BlendPass    the bridge's two full-screen passes alone, on the frame's own depth and image.
// Each case ends its iterations on the GPU (glFinish). What the bridge adds beyond its three passes:
//   (Frame/high - Frame/off) / (LibraryPass + DepthPass + BlendPass), the passes repeated alone, and
//   (Frame/high - Frame/off) / PostProcess, the passes where the frame runs them (colder caches); both
// should stay near 1.
// Also the resident memory after the frames (rss_mb). One game, one window: the cloud library serves one
// host at a time. The start-up is the whole program's (upnest with a one-line script, timed from outside).
// Run: xvfb-run -a -s "-screen 0 1920x1080x24" bench/clouds/clouds_frame_bench
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/GameConsoles.h"
#include "bench/BenchGame.h"
#include "bench/InterleavedRuns.h"
#include "bench/ResidentMemory.h"
#include "clouds/VolumeCloudPlugin.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/console/Console.h"
#include "platform/gfx/Renderer.h"
#include "platform/storage/Storage.h"
#include "platform/window/WindowedRuntime.h"
#include "player/PlayerSettings.h"
#include "scene/GameScene.h"

namespace {

constexpr double kStep = 1.0 / 120.0;
using Quality = PlayerSettings::CloudQuality;

// A first start: the data files are copied.
std::string FreshFolder() {
    const std::string data = std::filesystem::temp_directory_path() / "upnest_clouds_bench";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    return data;
}

struct Game : BenchGame {
    Game() : BenchGame(FreshFolder(), true, kStep) {}
    volumeCloud::VolumeCloudPlugin& clouds() {
        return *app->scene().FindObjectOfType<volumeCloud::VolumeCloudPlugin>();
    }
    void Look(bool yard) {
        if (yard) {
            console->RunLine("teleport 0 0 -12");
            console->RunLine("aim camShed");
        } else {
            console->RunLine("teleport 0 0 -1.2");
            console->RunLine("aim Desk");
        }
    }
};

Game& Shared() {
    static Game* game = [] {
        auto* g = new Game;
        g->console->RunFrames(30);
        return g;
    }();
    return *game;
}

// The camera's post-process step wrapped for the length of a case: it keeps the step's inputs (the frame's
// image and depth) and times the step on the GPU.
class StepProbe {
public:
    explicit StepProbe(Game& game) : camera_(*game.clouds().TargetCamera()), step_(camera_.onRenderImage) {
        camera_.onRenderImage = [this](engine::gfx::Renderer& renderer,
                                       const engine::gfx::PostProcessContext& context) {
            this->context = context;
            glFinish();
            const auto start = std::chrono::steady_clock::now();
            step_(renderer, context);
            glFinish();
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
    }
    ~StepProbe() { camera_.onRenderImage = step_; }
    StepProbe(const StepProbe&) = delete;
    StepProbe& operator=(const StepProbe&) = delete;

    engine::gfx::PostProcessContext context;
    double seconds = 0.0;

private:
    engine::Camera& camera_;
    engine::gfx::PostProcess step_;
};

bool Ready(benchmark::State& state, Game& game) {
    if (game.runtime) return true;
    state.SkipWithError("no window (run under xvfb-run)");
    return false;
}

void Frame(benchmark::State& state, bool yard, Quality quality) {
    Game& game = Shared();
    if (!Ready(state, game)) return;
    PlayerSettings::cloudQuality = quality;
    game.Look(yard);
    game.console->RunFrames(8);
    for (auto _ : state) {
        game.app->RunFrame(kStep);
        glFinish();
    }
    state.counters["rss_mb"] = ResidentMegabytes();
}

// The bridge switched off and on around a change of library, so that it lets go of one and takes the other.
void SwapLibrary(Game& game, std::optional<volumeCloud::CloudLibraryEntryPoints> library) {
    game.clouds().SetEnabled(false);
    volumeCloud::CloudLibrary::Use(library);
    game.clouds().SetEnabled(true);
}

void CopiedFrame(benchmark::State& state, bool yard) {
    Game& game = Shared();
    if (!Ready(state, game)) return;
    PlayerSettings::cloudQuality = Quality::High;
    game.console->RunFrames(1);
    SwapLibrary(game, std::nullopt);
    game.Look(yard);
    game.console->RunFrames(8);
    for (auto _ : state) {
        game.app->RunFrame(kStep);
        glFinish();
    }
    SwapLibrary(game, volumeCloud::CloudLibrary::Open(volumeCloud::CloudLibrary::kFileName));
}

void PostProcess(benchmark::State& state, bool yard) {
    Game& game = Shared();
    if (!Ready(state, game)) return;
    PlayerSettings::cloudQuality = Quality::High;
    game.Look(yard);
    game.console->RunFrames(8);
    if (!game.clouds().texturesReady()) return state.SkipWithError("no clouds");
    StepProbe probe(game);
    for (auto _ : state) {
        game.app->RunFrame(kStep);
        glFinish();
        state.SetIterationTime(probe.seconds);
    }
}

// The library's drawing alone, after a frame of the view has sent its record and filled the depth texture.
void LibraryPass(benchmark::State& state, bool yard) {
    Game& game = Shared();
    if (!Ready(state, game)) return;
    PlayerSettings::cloudQuality = Quality::High;
    game.Look(yard);
    game.console->RunFrames(8);
    const CloudRenderEventFunc draw = volumeCloud::VolumeCloudPlugin::GetRenderEventFunc();
    if (!draw || !game.clouds().texturesReady()) return state.SkipWithError("no clouds");
    volumeCloud::VolumeCloudPlugin::SetRenderParasFromVessa(game.clouds()._paras = game.clouds().lastSent());
    for (auto _ : state) {
        game.runtime->renderer().IssueRenderEvent(draw, CLOUDLIB_EVENT_DRAW);
        glFinish();
    }
}

void FullScreenPass(benchmark::State& state, bool depth) {
    Game& game = Shared();
    if (!Ready(state, game)) return;
    PlayerSettings::cloudQuality = Quality::High;
    game.console->RunFrames(2);
    volumeCloud::VolumeCloudPlugin& clouds = game.clouds();
    if (!clouds.texturesReady()) return state.SkipWithError("no clouds");
    engine::gfx::PostProcessContext frame;
    {
        StepProbe probe(game);
        game.console->RunFrames(1);
        frame = probe.context;
    }
    engine::gfx::Renderer& renderer = game.runtime->renderer();
    const engine::gfx::TextureId cloud = renderer.ColourTexture(clouds._cloudTexture->target);
    for (auto _ : state) {
        if (depth)
            renderer.DrawFullscreen(clouds._materialDepth->shader,
                                    engine::gfx::ShaderParams{}
                                        .Set("_CameraDepthTexture", frame.depth)
                                        .Set("_ClipPlanes", glm::vec2(0.05f, 500.0f)),
                                    clouds._depthTexture->target);
        else
            renderer.DrawFullscreen(
                clouds._materialBlend->shader,
                engine::gfx::ShaderParams{}.Set("_MainTex", frame.source).Set("_CloudTexture", cloud),
                frame.target);
        glFinish();
    }
}

void Register() {
    for (bool yard : {false, true}) {
        const std::string view = yard ? "yard" : "room";
        for (auto [quality, name] :
             {std::pair{Quality::Off, "off"}, {Quality::Low, "low"}, {Quality::High, "high"}})
            benchmark::RegisterBenchmark(
                ("Frame/" + view + "/" + name).c_str(),
                [yard, quality = quality](benchmark::State& s) { Frame(s, yard, quality); })
                ->Iterations(60)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        benchmark::RegisterBenchmark(("Frame/" + view + "/copied").c_str(),
                                     [yard](benchmark::State& s) { CopiedFrame(s, yard); })
            ->Iterations(60)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("PostProcess/" + view).c_str(),
                                     [yard](benchmark::State& s) { PostProcess(s, yard); })
            ->Iterations(60)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
        benchmark::RegisterBenchmark(("LibraryPass/" + view).c_str(),
                                     [yard](benchmark::State& s) { LibraryPass(s, yard); })
            ->Iterations(60)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("DepthPass", [](benchmark::State& s) { FullScreenPass(s, true); })
        ->Iterations(60)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BlendPass", [](benchmark::State& s) { FullScreenPass(s, false); })
        ->Iterations(60)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
    Register();
    InitializeInterleaved(argc, argv, 5);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
