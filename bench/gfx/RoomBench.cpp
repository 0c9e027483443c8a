// Frame cost of the demo room at 1280x720 on whatever GL ES the display offers (Mesa llvmpipe
// under Xvfb in CI): the full standing frame, its scene and UI parts alone, and the seated view
// of the laptop screen. Run: xvfb-run -a -s "-screen 0 1920x1080x24" gfx_room_bench
// UI share of the frame = RoomUiOnly / RoomFrame (medians). Each iteration presents the frame, so
// the GPU work is included.
#include <benchmark/benchmark.h>

#include <memory>

#include "DemoRoom.h"
#include "platform/gfx/Window.h"

using namespace engine::gfx;

namespace {
struct Bench {
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Font> font;
    demo::DemoRoom room;
};

Bench* SharedBench() {
    static Bench* instance = [] {
        auto* b = new Bench;
        b->window = Window::Create(
            {.title = "gfx bench", .width = 1280, .height = 720, .resizable = false, .vsync = false});
        if (!b->window) return b;
        b->renderer = Renderer::Create(*b->window);
        b->font = Font::OpenDefault(UPNEST_PACKAGED_DATA_DIR);
        b->room = demo::BuildDemoRoom(*b->renderer);
        b->renderer->SetEnvironment(b->room.environment);
        return b;
    }();
    return instance;
}

template <class Draw>
void RunFrames(benchmark::State& state, Draw draw) {
    Bench* b = SharedBench();
    if (!b->renderer) {
        state.SkipWithError("no GL context (run under xvfb-run)");
        return;
    }
    for (auto _ : state) {
        b->renderer->BeginFrame();
        draw(*b);
        b->window->SwapBuffers();
    }
    const FrameStats& stats = b->renderer->stats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["scene_draws"] = stats.sceneDrawCalls;
    state.counters["shadow_draws"] = stats.shadowDrawCalls;
    state.counters["ui_draws"] = stats.uiDrawCalls;
    state.counters["triangles"] = stats.triangles;
}

void DrawScene(Bench& b, const Camera& camera) {
    b.renderer->RenderView({.camera = camera, .target = {}}, b.room.items);
}
void DrawUi(Bench& b) {
    demo::DrawLaptopCanvas(*b.renderer, *b.font, b.room.laptopScreen);
    demo::DrawHud(*b.renderer, *b.font);
}

void RoomFrame(benchmark::State& state) {
    RunFrames(state, [](Bench& b) {
        demo::DrawLaptopCanvas(*b.renderer, *b.font, b.room.laptopScreen);
        DrawScene(b, b.room.camera);
        demo::DrawHud(*b.renderer, *b.font);
    });
}
void RoomSceneOnly(benchmark::State& state) {
    RunFrames(state, [](Bench& b) { DrawScene(b, b.room.camera); });
}
void RoomUiOnly(benchmark::State& state) { RunFrames(state, DrawUi); }
void SeatedFrame(benchmark::State& state) {
    RunFrames(state, [](Bench& b) {
        demo::DrawLaptopCanvas(*b.renderer, *b.font, b.room.laptopScreen);
        DrawScene(b, b.room.seatedCamera);
    });
}
}  // namespace

BENCHMARK(RoomFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();
BENCHMARK(RoomSceneOnly)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();
BENCHMARK(RoomUiOnly)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();
BENCHMARK(SeatedFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();
BENCHMARK_MAIN();
