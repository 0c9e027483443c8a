// Opening the site's pages for a long-played channel (2,000 videos with 200 comments each), side by side
// with the save of that channel, in one run: the pages must cost at most a tenth of the save.
//   Save: DataPersistenceManager::SaveGame on a real file in a temporary folder (text, write, fsync, rename);
//   OpenManagementPage: showing the management page from the home page, up to the end of the next frame;
//   OpenVideoPage: opening a video page with 200 comments, up to the end of the next frame;
//   EveryEntryCopied: for comparison, what the list would cost with one copy of the entry per video.
// Runs are repeated and interleaved; the last lines give each median as a ratio to the save's.
//
//   videosite_pages_bench [google benchmark flags]
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/InterleavedRuns.h"
#include "bench/MedianReporter.h"
#include "bench/save/LongPlayedRecord.h"
#include "core/save/DataPersistenceManager.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/storage/Storage.h"
#include "platform/ui/PageGroup.h"
#include "scene/AppScene.h"
#include "scene/SitePages.h"
#include "videosite/VideoContentHeighControl.h"
#include "videosite/ZodadivoManager.h"

namespace {

constexpr int kVideos = 2000;
constexpr int kComments = 200;
constexpr double kFrame = 1.0 / 60.0;

// The site's window alone with a persistence manager saving to a temporary folder, the channel loaded.
struct Site {
    std::string folder;
    std::unique_ptr<engine::Application> app;
    ZodadivoManager* site = nullptr;
    DataPersistenceManager* persistence = nullptr;

    Site() {
        std::string pattern = (std::filesystem::temp_directory_path() / "site_pages_bench_XXXXXX").string();
        folder = mkdtemp(pattern.data());
        engine::Storage::SetPersistentDataPath(folder);
        app = std::make_unique<engine::Application>();
        app->RegisterScene(0, [](engine::Scene& scene) {
            BuildAppScene(scene, *desktop::FindApp("Zodadivo"));
            auto& saver = scene.CreateObject("DataPersistenceManager").AddComponent<DataPersistenceManager>();
            saver.fileName = "bench.save";
            saver.useEncryption = false;
        });
        app->LoadScene(0);
        app->RunFrame(kFrame);
        site = app->scene().FindObjectOfType<ZodadivoManager>();
        persistence = app->scene().FindObjectOfType<DataPersistenceManager>();
        site->videos = MakeLongPlayedRecord(kVideos, kComments).videos;
    }
    ~Site() {
        app.reset();
        std::filesystem::remove_all(folder);
    }
    void Show(desktop::SitePage page) { site->sitePages->Show(static_cast<int>(page)); }
};

Site& Shared() {
    static Site site;
    return site;
}

void BM_Save(benchmark::State& state) {
    Site& s = Shared();
    for (auto _ : state) s.persistence->SaveGame();
}
BENCHMARK(BM_Save)->Name("Save")->Unit(benchmark::kMillisecond);

void BM_OpenManagementPage(benchmark::State& state) {
    Site& s = Shared();
    for (auto _ : state) {
        s.Show(desktop::SitePage::Home);
        s.Show(desktop::SitePage::Management);
        s.app->RunFrame(kFrame);
    }
}
BENCHMARK(BM_OpenManagementPage)->Name("OpenManagementPage")->Unit(benchmark::kMillisecond);

void BM_OpenVideoPage(benchmark::State& state) {
    Site& s = Shared();
    Video& video = s.site->videos[kVideos / 2];
    for (auto _ : state) {
        s.Show(desktop::SitePage::Management);
        s.site->EnterVideoPage(video);
        s.app->RunFrame(kFrame);
    }
}
BENCHMARK(BM_OpenVideoPage)->Name("OpenVideoPage")->Unit(benchmark::kMillisecond);

void BM_EveryEntryCopied(benchmark::State& state) {
    Site& s = Shared();
    s.Show(desktop::SitePage::Management);
    s.app->RunFrame(kFrame);
    auto* list = s.app->scene().FindObjectOfType<VideoContentHeighControl>();
    engine::Scene& scene = s.app->scene();
    for (auto _ : state) {
        for (int i = 0; i < kVideos; ++i) scene.Instantiate(*list->itemTemplate, &list->transform()).SetActive(true);
        s.app->RunFrame(kFrame);
        state.PauseTiming();
        list->CreateVideoList();  // drops the copies again
        s.app->RunFrame(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EveryEntryCopied)->Name("EveryEntryCopied")->Unit(benchmark::kMillisecond);

// Each case's median as a ratio to the save's median, measured in the same run.
void PrintRatios(const std::map<std::string, double>& medians) {
    if (medians.count("Save") == 0) return;
    const double save = medians.at("Save");
    for (const auto& [name, time] : medians)
        if (name != "Save") std::printf("%s: %.3f ms, %.4f of the save (%.1f ms)\n", name.c_str(), time, time / save, save);
}

}  // namespace

// Defaults: 7 interleaved repetitions, medians reported; flags on the command line come later and win.
int main(int argc, char** argv) {
    engine::SetLogEcho(false);
    InitializeInterleaved(argc, argv, 7);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter.medians);
    benchmark::Shutdown();
    return 0;
}
