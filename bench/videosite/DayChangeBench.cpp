// The day change of a long-played channel (2,000 videos with 200 comments each) in the real game scene,
// headless: the persistence manager writing a real, scrambled save in a temporary folder, the site's
// manager holding the channel, the player's status taking the income. Two cases, interleaved in random
// order, 11 repetitions (a real disk under other work is noisy):
//   save      DataPersistenceManager::SaveGame alone (gather the record, text, scramble, durable write);
//   next_day  ZodadivoManager::NextDay as a whole (growth, income, prizes, then the same save).
//   next_day_unsaved  the same day change with the persistence manager unhooked: what the day change costs
//             besides its save.
//   paired    a save and a day change back to back in each iteration, in alternating order, each timed: the
//             median of their per-pair ratios is the figure to trust on a shared disk, since both halves of
//             a pair meet the same disk weather.
// The last lines give the medians, next_day / save and the paired ratio, whose goal is at most 1.2.
//
// A day change adds a few comments to every video and raises its counters; both are put back outside the
// timed part, so every iteration grows and saves the same channel size.
//
//   videosite_day_change_bench [--videos=N] [--comments=N] [google benchmark flags]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameConsoles.h"
#include "bench/InterleavedRuns.h"
#include "bench/MedianReporter.h"
#include "bench/save/LongPlayedRecord.h"
#include "core/save/DataPersistenceManager.h"
#include "core/save/FileDataHandler.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/console/Console.h"
#include "platform/storage/Storage.h"
#include "player/PlayerStatus.h"
#include "scene/GameScene.h"
#include "videosite/ZodadivoManager.h"

namespace {

constexpr const char* kSaveName = "bench.save";
constexpr double kFrame = 1.0 / 60.0;

int gVideos = 2000;
int gComments = 200;

// What a day change alters, to be put back: the channel's counters and comment counts, the statics.
struct ChannelState {
    std::vector<Video> videos;  // the counters only; comments are kept as counts
    std::vector<size_t> commentCounts;
    int fans = 0, days = 0, incomeSoFar = 0, money = 0;

    static ChannelState Of(const ZodadivoManager& site) {
        ChannelState state;
        for (const Video& video : site.videos) {
            Video counters = video;
            counters.comments.clear();
            state.videos.push_back(std::move(counters));
            state.commentCounts.push_back(video.comments.size());
        }
        state.fans = ZodadivoManager::fansCount;
        state.days = ZodadivoManager::days;
        state.incomeSoFar = ZodadivoManager::incomeSoFar;
        state.money = PlayerStatus::money;
        return state;
    }

    void Restore(ZodadivoManager& site) const {
        for (size_t i = 0; i < videos.size(); ++i) {
            Video& video = site.videos[i];
            video.views = videos[i].views;
            video.likes = videos[i].likes;
            video.coins = videos[i].coins;
            video.collections = videos[i].collections;
            video.newIncome = videos[i].newIncome;
            video.comments.resize(commentCounts[i]);
        }
        ZodadivoManager::fansCount = fans;
        ZodadivoManager::days = days;
        ZodadivoManager::incomeSoFar = incomeSoFar;
        PlayerStatus::money = money;
        engine::ClearLog();  // the growth step logs a line per video
    }
};

// The game scene loaded from a long-played save, its first frame run so that the save is loaded.
struct Game {
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<engine::Console> console;
    ZodadivoManager* site = nullptr;
    DataPersistenceManager* persistence = nullptr;
    ChannelState start;

    Game() {
        const std::string folder = std::filesystem::temp_directory_path() / "upnest_day_change_bench";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Storage::SetPersistentDataPath(folder);
        engine::Storage::SetPackagedDataPath(UPNEST_PACKAGED_DATA_DIR);
        FileDataHandler(folder, kSaveName, true).Save(MakeLongPlayedRecord(gVideos, gComments));
        app = std::make_unique<engine::Application>();
        app->RegisterScene(kGameSceneIndex, [](engine::Scene& scene) { BuildGameScene(scene, {kSaveName, true}); });
        app->LoadScene(kGameSceneIndex);
        console = MakeGameConsole(*app, kFrame);
        console->RunFrames(1);
        site = app->scene().FindObjectOfType<ZodadivoManager>();
        persistence = app->scene().FindObjectOfType<DataPersistenceManager>();
        if (site) start = ChannelState::Of(*site);
    }
};

Game& Shared() {
    static Game* game = new Game();  // lives to the end: the scene's teardown is not measured
    return *game;
}

bool Ready(benchmark::State& state, const Game& game) {
    if (game.site && game.persistence && game.site->videos.size() == static_cast<size_t>(gVideos)) return true;
    state.SkipWithError("the scene did not load the long-played channel");
    return false;
}

void SaveAlone(benchmark::State& state) {
    Game& game = Shared();
    if (!Ready(state, game)) return;
    for (auto _ : state) game.persistence->SaveGame();
}

void WholeDayChange(benchmark::State& state) {
    Game& game = Shared();
    if (!Ready(state, game)) return;
    for (auto _ : state) {
        game.site->NextDay();
        state.PauseTiming();
        game.start.Restore(*game.site);
        state.ResumeTiming();
    }
}

void DayChangeWithoutSave(benchmark::State& state) {
    Game& game = Shared();
    if (!Ready(state, game)) return;
    game.site->dataPersistenceManager = nullptr;
    for (auto _ : state) {
        game.site->NextDay();
        state.PauseTiming();
        game.start.Restore(*game.site);
        state.ResumeTiming();
    }
    game.site->dataPersistenceManager = game.persistence;
}

std::vector<double> gPairRatios;  // next day / save, one per paired iteration

double Seconds(void (*work)(Game&), Game& game) {
    const auto start = std::chrono::steady_clock::now();
    work(game);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Save(Game& game) { game.persistence->SaveGame(); }
void NextDay(Game& game) { game.site->NextDay(); }

void PairedSaveAndDayChange(benchmark::State& state) {
    Game& game = Shared();
    if (!Ready(state, game)) return;
    bool saveFirst = true;
    for (auto _ : state) {
        const double save = saveFirst ? Seconds(Save, game) : 0.0;
        const double nextDay = Seconds(NextDay, game);
        const double later = saveFirst ? 0.0 : Seconds(Save, game);
        state.PauseTiming();
        game.start.Restore(*game.site);
        gPairRatios.push_back(nextDay / (save + later));
        saveFirst = !saveFirst;
        state.ResumeTiming();
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void PrintRatio(const std::map<std::string, double>& medians) {
    if (medians.count("save") == 0 || medians.count("next_day") == 0) return;
    const double save = medians.at("save"), nextDay = medians.at("next_day");
    const std::string path = engine::Storage::Join(engine::Storage::PersistentDataPath(), kSaveName);
    std::printf("\n%d videos x %d comments, save file %.1f MB\n", gVideos, gComments,
                static_cast<double>(std::filesystem::file_size(path)) / 1e6);
    std::printf("  save alone      %9.2f ms\n  next day        %9.2f ms\n", save, nextDay);
    if (medians.count("next_day_unsaved"))
        std::printf("  unsaved day     %9.2f ms (the day change besides its save)\n", medians.at("next_day_unsaved"));
    const double ratio = nextDay / save;
    std::printf("  next day / save %7.2fx  (medians of separate cases)\n", ratio);
    if (gPairRatios.empty()) return;
    const double paired = Median(gPairRatios);
    std::printf("  paired ratio    %7.2fx  over %zu pairs (goal <= 1.2x)  %s\n", paired, gPairRatios.size(),
                paired <= 1.2 ? "met" : "MISSED");
}

}  // namespace

// Defaults: 11 interleaved repetitions, medians reported; flags on the command line come later and win.
int main(int argc, char** argv) {
    engine::SetLogEcho(false);
    engine::Random::Seed(16);
    TakeLongPlayedSizeFlags(argc, argv, gVideos, gComments);
    InitializeInterleaved(argc, argv, 11);
    benchmark::RegisterBenchmark("save", SaveAlone)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("next_day", WholeDayChange)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("next_day_unsaved", DayChangeWithoutSave)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("paired", PairedSaveAndDayChange)->UseRealTime()->Unit(benchmark::kMillisecond);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(reporter.medians);
    benchmark::Shutdown();
    return 0;
}
