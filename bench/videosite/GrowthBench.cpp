// One day of growth over a whole channel, at 1,000 and 10,000 videos: the cost per video should not depend
// on the channel's size. Runs are repeated and interleaved; the last line gives the medians' ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "bench/InterleavedRuns.h"
#include "core/save/Video.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "videosite/Comments.h"
#include "videosite/ZodadivoManager.h"

namespace {

constexpr int kChannelFans = 300000;

// A long-played channel: scores, views and comment counts spread out, a quarter of the videos crowded.
std::vector<Video> MakeChannel(int videoCount) {
    engine::Random::Seed(99);
    std::vector<Video> videos;
    videos.reserve(videoCount);
    for (int i = 0; i < videoCount; ++i) {
        Video video("视频" + std::to_string(i), i, 50.0f + (i % 40) * 25.0f, i % 5);
        video.views = (i * 7919) % 2000000;
        const int held = i % 4 == 0 ? 200 : (i * 37) % 200;
        for (int c = 0; c < held; ++c) video.GenerateComment();
        videos.push_back(std::move(video));
    }
    return videos;
}

// Puts back what a day changed, so every iteration grows the same day and memory stays flat.
void Rewind(std::vector<Video>& videos, const std::vector<Video>& start) {
    for (size_t i = 0; i < videos.size(); ++i) {
        Video& video = videos[i];
        video.views = start[i].views;
        video.likes = start[i].likes;
        video.coins = start[i].coins;
        video.collections = start[i].collections;
        video.comments.resize(start[i].comments.size());
    }
    ZodadivoManager::fansCount = kChannelFans;
    engine::ClearLog();
}

// A day change comes after minutes of play, so the game meets the channel with cold caches; the warm
// form shows what staying in cache is worth (1,000 long-played videos fit a large L3, 10,000 do not).
void EvictCaches() {
    static std::vector<char> buffer(64 << 20);
    for (size_t i = 0; i < buffer.size(); i += 64) buffer[i] = static_cast<char>(buffer[i] + 1);
    benchmark::DoNotOptimize(buffer.data());
}

template <bool kColdCaches>
void BM_GrowOneDay(benchmark::State& state) {
    const int videoCount = static_cast<int>(state.range(0));
    const std::vector<Video> start = MakeChannel(videoCount);
    std::vector<Video> videos = start;
    Rewind(videos, start);
    for (auto _ : state) {
        for (Video& video : videos) video.Grow();
        benchmark::ClobberMemory();
        state.PauseTiming();
        Rewind(videos, start);
        if (kColdCaches) EvictCaches();
        state.ResumeTiming();
    }
    state.counters["per_video"] = benchmark::Counter(
        videoCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GrowOneDay<true>)->Name("GrowOneDay/cold")->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GrowOneDay<false>)
    ->Name("GrowOneDay/warm")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

// The console report, then for each form the median cost per video at both sizes and their ratio.
class LinearityReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            nsPerVideo_[run.run_name.function_name][run.run_name.args] = run.counters.at("per_video") * 1e9;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (auto& [form, bySize] : nsPerVideo_) {
            if (bySize.count("1000") == 0 || bySize.count("10000") == 0) continue;
            const double small = bySize["1000"], large = bySize["10000"];
            std::printf("%s: median %.1f ns per video at 1,000 videos, %.1f ns at 10,000; ratio %.2f\n",
                        form.c_str(), small, large, large / small);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> nsPerVideo_;  // form -> size -> ns per video
};

void LoadPresets() {
    std::ifstream file(UPNEST_COMMENTS_RESOURCE, std::ios::binary);
    Comments::AppendPresets(std::string(std::istreambuf_iterator<char>(file), {}));
}

}  // namespace

// Defaults: 7 interleaved repetitions, medians reported; flags on the command line come later and win.
int main(int argc, char** argv) {
    engine::SetLogEcho(false);
    LoadPresets();
    InitializeInterleaved(argc, argv, 7);
    LinearityReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
