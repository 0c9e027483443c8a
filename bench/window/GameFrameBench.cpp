// What the real game costs per frame, measured side by side in one run:
//   StartUpToFirstFrame   the scene built, the window and renderer made, the first frame presented;
//   StartUpToFirstFrameLongSave  the same on the save of a long-played game (bench/save/LongPlayedRecord.h,
//                         2,000 videos x 200 comments), each start-up in a process of its own so that its
//                         peak resident memory (VmHWM) is the counter peak_rss_mb;
//   HeadlessStep          one frame of the scene without a window (the game's own work);
//   HeadlessStepWithoutBodyAndBattery  the same with the player's status and the battery taken out: what
//                         the two cost a frame is 1 - Without / HeadlessStep (medians);
//   HeadlessStepRacing    the same seated with the car race running (its hero held at the top of the road,
//                         so the run goes on), and ...WithoutRacePhysics with the race's body and colliders
//                         taken out: the 2D physics' share of the racing step is 1 - Without / Racing;
//   RoomFrame / SeatedFrame  a whole windowed frame at 1280x720 (step, draw, present, events), standing
//                         in the room and seated at the laptop, with draw calls per frame as counters;
//   ...WithoutUi          the same with the screen canvases and the laptop's canvas switched off: the UI
//                         and text share of a frame is 1 - WithoutUi / Frame (medians);
//   SeatedFrameRacing     the seated frame with the car race running in its window, against SeatedFrame;
//   HeadlessStepEditing / SeatedFrameEditing  the same with an edit running in Lr (a fixed count of frames,
//                         as an edit ends once its sources have run);
//   HeadlessStepLaneBattle  seated with the lane battle at its busiest (a minute of waves on the three lanes,
//                         then the dragon's six extra allies; the bases made to last), a fixed count of frames,
//                         and ...WithoutPhysics with the 2D world's fixed steps held off: the Box2D step's share
//                         of the battle's step is 1 - Without / LaneBattle, and the step against a 120 fps
//                         frame is LaneBattle / 8.33 ms;
//   SeatedFrameLaneBattle  the seated windowed frame with that battle running, against SeatedFrame.
// Resident memory after the windowed frames is the counter rss_mb.
// Run: xvfb-run -a -s "-screen 0 1920x1080x24" window_game_bench --benchmark_repetitions=5
//          --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "app/GameConsoles.h"
#include "bench/BenchGame.h"
#include "bench/ResidentMemory.h"
#include "bench/save/LongPlayedRecord.h"
#include "core/save/FileDataHandler.h"
#include "editor/EditManager.h"
#include "laptop/PowerController.h"
#include "minigames/lanebattle/LotaGameControl.h"
#include "minigames/lanebattle/LotaUnit.h"
#include "minigames/race/HeroCarControl.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/console/Console.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/storage/Storage.h"
#include "platform/window/WindowedRuntime.h"
#include "player/PlayerStatus.h"
#include "scene/GameScene.h"

namespace {

constexpr double kStep = 1.0 / 120.0;

std::string FreshFolder(const char* name) {
    const std::string path = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

// `dataFolder`: where the save is; empty: a fresh folder, shared by the games of this process.
struct Game : BenchGame {
    explicit Game(bool windowed, const std::string& dataFolder = {})
        : BenchGame(dataFolder.empty() ? SharedFreshFolder() : dataFolder, windowed, kStep) {}

    static const std::string& SharedFreshFolder() {
        static const std::string fresh = FreshFolder("upnest_window_bench");
        return fresh;
    }
};

// The windowed game shared by the frame benchmarks, made on first use.
Game& Windowed() {
    static Game* game = [] {
        auto* g = new Game(true);
        g->app->RunFrame(kStep);
        g->console->RunFrames(30);  // the restore step, glyphs of the first frames
        return g;
    }();
    return *game;
}

void StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        Game game(true);
        if (!game.runtime) {
            state.SkipWithError("no window (run under xvfb-run)");
            return;
        }
        game.app->RunFrame(kStep);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
}

constexpr const char* kLongSaveChildFlag = "--start-up-on-long-save=";

// The long-played save, written once, in a folder of its own.
const std::string& LongSaveFolder() {
    static const std::string folder = [] {
        const std::string path = FreshFolder("upnest_window_bench_long");
        FileDataHandler(path, "bench.save", false).Save(MakeLongPlayedRecord(2000, 200));
        return path;
    }();
    return folder;
}

// In the child process: one windowed start-up on the save in `folder`; prints its seconds and peak memory.
int StartUpOnLongSaveChild(const std::string& folder) {
    const auto started = std::chrono::steady_clock::now();
    Game game(true, folder);
    if (!game.runtime) return 1;
    game.app->RunFrame(kStep);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%.6f %.1f\n", seconds, StatusMegabytes("VmHWM:"));
    return 0;
}

void StartUpToFirstFrameLongSave(benchmark::State& state) {
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " " +
                                std::string(kLongSaveChildFlag) + LongSaveFolder();
    double peak = 0;
    for (auto _ : state) {
        FILE* child = ::popen(command.c_str(), "r");
        double seconds = 0, megabytes = 0;
        const bool read = child && std::fscanf(child, "%lf %lf", &seconds, &megabytes) == 2;
        if (child) ::pclose(child);
        if (!read) return state.SkipWithError("the start-up failed (run under xvfb-run)");
        state.SetIterationTime(seconds);
        peak = std::max(peak, megabytes);
    }
    state.counters["peak_rss_mb"] = peak;
}

void HeadlessStep(benchmark::State& state) {
    Game game(false);
    game.console->RunFrames(60);
    for (auto _ : state) game.app->RunFrame(kStep);
}

void HeadlessStepWithoutBodyAndBattery(benchmark::State& state) {
    Game game(false);
    game.console->RunFrames(60);
    engine::Scene& scene = game.app->scene();
    scene.Destroy(*scene.FindObjectOfType<PlayerStatus>());
    scene.Destroy(*scene.FindObjectOfType<PowerController>());
    game.console->RunFrames(1);
    for (auto _ : state) game.app->RunFrame(kStep);
}

// Seated, the race's window shown and a run started, the hero steered above the road, out of every enemy
// car's way, so that the run lasts however long the measure takes.
void StartRace(Game& game) {
    game.console->RunFrames(60);
    game.console->RunLine("sit");
    game.console->FindObject("ScreenCanvas/RaceWindow")->SetActive(true);
    game.console->RunLine("tap ScreenCanvas/RaceWindow/Content/StartGamePanel/Box/StartButton");
    game.app->scene().FindObjectOfType<HeroCarControl>()->roadMax.y = 3.0f;
    game.console->RunLine("joystick 0 1");
    game.console->RunLine("wait 1");
    game.console->RunLine("joystick 0 0");
}

void RaceStep(benchmark::State& state, bool physics) {
    Game game(false);
    engine::Scene& scene = game.app->scene();
    if (!physics)
        for (const char* path : {"ScreenCanvas/RaceWindow/Content/HeroCar",
                                 "ScreenCanvas/RaceWindow/Content/Templates/EnemyCar"})
            if (engine::GameObject* car = scene.FindIncludingInactive(path)) {
                if (auto* body = car->GetComponent<engine::Rigidbody2D>()) scene.Destroy(*body);
                if (auto* box = car->GetComponent<engine::Collider2D>()) scene.Destroy(*box);
            }
    StartRace(game);
    for (auto _ : state) game.app->RunFrame(kStep);
    state.counters["enemy_cars"] =
        static_cast<double>(game.console->FindObject("ScreenCanvas/RaceWindow/Content/EnemySpawnPos")
                                ->transform()
                                .children()
                                .size());
    if (game.console->FindObject("ScreenCanvas/RaceWindow/Content/StartGamePanel")->activeSelf())
        state.SkipWithError("the run ended during the measure");
}

bool Editing(const Game& game) {
    const auto* edits = game.app->scene().FindObjectOfType<EditManager>();
    return edits && edits->editing();
}

// Seated, a recording made (the record switch on and off) and its edit started in Lr; true while it runs.
bool StartEdit(Game& game) {
    game.console->RunFrames(60);
    game.console->RunLine("sit");
    for (const char* line :
         {"tap ScreenCanvas/Desktop/Taskbar/RecordButton", "tap ScreenCanvas/Desktop/Taskbar/RecordButton",
          "tap ScreenCanvas/InfoPanel/CloseButton", "tap ScreenCanvas/Desktop/Icons/LrIcon",
          "tap ScreenCanvas/LrWindow/Content/ChooseFileButton",
          "tap ScreenCanvas/LrWindow/Content/ChooseFilePanel/Box/List/Content/FileIcon"})
        game.console->RunLine(line);
    return Editing(game);
}

// A fixed count of frames (half a minute of play): an edit ends once its sixteen sources have run.
void HeadlessStepEditing(benchmark::State& state) {
    Game game(false);
    if (!StartEdit(game)) return state.SkipWithError("the edit did not start");
    for (auto _ : state) game.app->RunFrame(kStep);
    if (!Editing(game)) state.SkipWithError("the edit ended during the measure");
}

void HeadlessStepRacing(benchmark::State& state) { RaceStep(state, true); }
void HeadlessStepRacingWithoutRacePhysics(benchmark::State& state) { RaceStep(state, false); }

void ShowCanvases(Game& game, bool ui) {
    for (const char* canvas : {"HUDCanvas", "ScreenCanvas", "SeatCanvas"})
        if (engine::GameObject* object = game.app->scene().FindIncludingInactive(canvas))
            object->SetActive(ui);
}

void CountDraws(benchmark::State& state, const Game& game) {
    const auto& stats = game.runtime->lastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["scene_draws"] = stats.sceneDrawCalls;
    state.counters["shadow_draws"] = stats.shadowDrawCalls;
    state.counters["ui_draws"] = stats.uiDrawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["rss_mb"] = ResidentMegabytes();
}

void Frames(benchmark::State& state, bool seated, bool ui) {
    Game& game = Windowed();
    if (!game.runtime) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    game.console->RunLine(seated ? "sit" : "stand");
    ShowCanvases(game, ui);
    game.console->RunFrames(5);
    for (auto _ : state) game.app->RunFrame(kStep);
    CountDraws(state, game);
}

// Seated with the race running in its window, against SeatedFrame (no game open); the race's window is
// closed again afterwards, so that the other windowed measures see the desktop.
void SeatedFrameRacing(benchmark::State& state) {
    Game& game = Windowed();
    if (!game.runtime) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    ShowCanvases(game, true);
    StartRace(game);
    for (auto _ : state) game.app->RunFrame(kStep);
    CountDraws(state, game);
    const bool ended =
        game.console->FindObject("ScreenCanvas/RaceWindow/Content/StartGamePanel")->activeSelf();
    game.console->RunLine("tap ScreenCanvas/RaceWindow/TitleBar/CloseButton");
    if (ended) state.SkipWithError("the run ended during the measure");
}

// Seated, the lane battle shown and a run started; a minute of waves (in coarse frames, which the game
// takes as it takes any frame) fills the three lanes, then the dragon falls and sends its six. The bases
// are made to last, and the hero waits off the lanes.
LotaGameControl* StartBusiestBattle(Game& game) {
    game.console->RunFrames(60);
    game.console->RunLine("sit");
    game.console->FindObject("ScreenCanvas/LotaWindow")->SetActive(true);
    game.console->RunLine("tap ScreenCanvas/LotaWindow/Content/StartGamePanel/Box/StartButton");
    auto* battle = game.app->scene().FindObjectOfType<LotaGameControl>();
    if (!battle || !battle->hero) return nullptr;
    for (const auto& base : battle->baseUnits) base->maxHealth = base->currentHealth = 1e9f;
    battle->hero->transform().SetPosition({-0.2f, 0.9f, 0.0f});
    for (int i = 0; i < 240; ++i) game.app->RunFrame(0.25);
    game.console->FindObject("ScreenCanvas/LotaWindow/Content/Wild/Dragon")
        ->GetComponent<LotaUnit>()
        ->currentHealth = 0;
    game.console->RunLine("wait 0.3");
    return battle->gameStarted ? battle : nullptr;
}

void CountLaneUnits(benchmark::State& state, const LotaGameControl& battle) {
    state.counters["lane_units"] = static_cast<double>(battle.allyParent->transform().childCount() +
                                                       battle.enemyParent->transform().childCount());
    if (!battle.gameStarted) state.SkipWithError("the run ended during the measure");
}

void LaneBattleStep(benchmark::State& state, bool physics) {
    Game game(false);
    LotaGameControl* battle = StartBusiestBattle(game);
    if (!battle) return state.SkipWithError("the battle did not start");
    if (!physics) {
        engine::Physics2DSettings held = engine::Physics2D::settings(game.app->scene());
        held.fixedTimeStep = 1e9f;
        engine::Physics2D::Configure(game.app->scene(), held);
    }
    for (auto _ : state) game.app->RunFrame(kStep);
    CountLaneUnits(state, *battle);
}

void HeadlessStepLaneBattle(benchmark::State& state) { LaneBattleStep(state, true); }
void HeadlessStepLaneBattleWithoutPhysics(benchmark::State& state) { LaneBattleStep(state, false); }

// The battle's window is closed again afterwards (its run reset), so that the other windowed measures see
// the desktop.
void SeatedFrameLaneBattle(benchmark::State& state) {
    Game& game = Windowed();
    if (!game.runtime) return state.SkipWithError("no window (run under xvfb-run)");
    ShowCanvases(game, true);
    LotaGameControl* battle = StartBusiestBattle(game);
    if (!battle) return state.SkipWithError("the battle did not start");
    for (auto _ : state) game.app->RunFrame(kStep);
    CountDraws(state, game);
    CountLaneUnits(state, *battle);
    game.console->RunLine("tap ScreenCanvas/LotaWindow/TitleBar/CloseButton");
}

void RoomFrame(benchmark::State& state) { Frames(state, false, true); }
void RoomFrameWithoutUi(benchmark::State& state) { Frames(state, false, false); }
// Seated with an edit running in Lr, against SeatedFrame (no game open); Lr is closed again afterwards.
void SeatedFrameEditing(benchmark::State& state) {
    Game& game = Windowed();
    if (!game.runtime) return state.SkipWithError("no window (run under xvfb-run)");
    ShowCanvases(game, true);
    if (!StartEdit(game)) return state.SkipWithError("the edit did not start");
    for (auto _ : state) game.app->RunFrame(kStep);
    CountDraws(state, game);
    const bool ended = !Editing(game);
    game.console->RunLine("tap ScreenCanvas/LrWindow/TitleBar/CloseButton");
    if (ended) state.SkipWithError("the edit ended during the measure");
}

void SeatedFrame(benchmark::State& state) { Frames(state, true, true); }
void SeatedFrameWithoutUi(benchmark::State& state) { Frames(state, true, false); }

}  // namespace

BENCHMARK(StartUpToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(StartUpToFirstFrameLongSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(HeadlessStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeadlessStepWithoutBodyAndBattery)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeadlessStepRacing)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeadlessStepRacingWithoutRacePhysics)->Unit(benchmark::kMicrosecond);
BENCHMARK(RoomFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(RoomFrameWithoutUi)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(SeatedFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(SeatedFrameWithoutUi)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(SeatedFrameRacing)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(HeadlessStepEditing)->Unit(benchmark::kMicrosecond)->Iterations(1800);
BENCHMARK(SeatedFrameEditing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);
// Ten seconds of the battle at 120 fps: the lanes stay full over a measure.
BENCHMARK(HeadlessStepLaneBattle)->Unit(benchmark::kMicrosecond)->Iterations(1200);
BENCHMARK(HeadlessStepLaneBattleWithoutPhysics)->Unit(benchmark::kMicrosecond)->Iterations(1200);
BENCHMARK(SeatedFrameLaneBattle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(240);

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]).starts_with(kLongSaveChildFlag))
        return StartUpOnLongSaveChild(argv[1] + std::string_view(kLongSaveChildFlag).size());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
