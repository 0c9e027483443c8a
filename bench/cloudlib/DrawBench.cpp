// Drawing the packaged clouds at 1280 x 720 with steps (30, 60) under Mesa's software renderer: the real
// pass (down-sample 1 and 2) against the naive pass (full size, 128 steps, no jitter, no early exit, no reuse
// between frames), one frame per iteration, finished on the GPU before the clock stops.
// Counters: density samples (shape lookups) per pixel per frame, and for the real pass the mean absolute
// error against the naive picture (in 1/255) once a still view at a fixed time has converged.
//   cloudlib_draw_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// With CLOUDLIB_BENCH_IMAGES=<folder> it also writes both pictures there (PPM, over a sky colour).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "CloudScene.h"
#include "EglContext.h"
#include "gl/CloudRenderer.h"

namespace cloudlib {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kConvergenceFrames = 256;  // 64 visits of every pixel

struct Bench {
    test::EglContext context;
    test::HostTextures textures{kWidth, kHeight};
    CloudRenderer renderer{{textures.cloud(), textures.depth(), kWidth, kHeight}};
    std::vector<glm::vec4> naivePicture;

    static Bench& get() {
        static Bench* bench = new Bench;  // lives as long as the process: the context must outlast its users
        return *bench;
    }
    static VolumeRenderParas Record(int downSample) {
        test::CloudCamera camera;
        camera.position = {300, 60, 200};
        camera.target = {1100, 200, 1300};
        VolumeRenderParas p = test::MakeRecord(camera, kWidth, kHeight, CLOUDLIB_BENCH_DATA "/noise.bin",
                                               CLOUDLIB_BENCH_DATA "/shape.bin");
        p.downSample = downSample;
        return p;
    }
    const std::vector<glm::vec4>& Naive() {
        if (naivePicture.empty()) {
            renderer.Draw(Record(1), MarchMode::Naive);
            naivePicture = textures.ReadClouds();
        }
        return naivePicture;
    }
};

void WriteImage(const std::vector<glm::vec4>& clouds, const std::string& name) {
    const char* folder = std::getenv("CLOUDLIB_BENCH_IMAGES");
    if (!folder) return;
    FILE* out = std::fopen((std::string(folder) + "/" + name + ".ppm").c_str(), "wb");
    if (!out) return;
    std::fprintf(out, "P6 %d %d 255\n", kWidth, kHeight);
    for (int y = kHeight - 1; y >= 0; --y)
        for (int x = 0; x < kWidth; ++x) {
            const glm::vec4 c = clouds[size_t(y) * kWidth + x];
            const glm::vec3 sky(0.35f, 0.55f, 0.85f);
            const glm::vec3 rgb = glm::clamp(sky * (1.0f - c.a) + glm::vec3(c), 0.0f, 1.0f) * 255.0f;
            const unsigned char bytes[3] = {(unsigned char)rgb.r, (unsigned char)rgb.g, (unsigned char)rgb.b};
            std::fwrite(bytes, 1, 3, out);
        }
    std::fclose(out);
}

void Fail(benchmark::State& state, Bench& bench) {
    state.SkipWithError(("no GL ES 3.0 context: " + bench.context.problem()).c_str());
}

void BM_RealPass(benchmark::State& state) {
    Bench& bench = Bench::get();
    if (!bench.context.ok()) return Fail(state, bench);
    const VolumeRenderParas paras = Bench::Record(int(state.range(0)));
    for (auto _ : state) {
        bench.renderer.Draw(paras, MarchMode::Real);
        glFinish();
    }
    state.counters["samples_per_pixel"] = bench.renderer.MeasureSamplesPerPixel(paras, MarchMode::Real);
    for (int i = 0; i < kConvergenceFrames; ++i) bench.renderer.Draw(paras, MarchMode::Real);
    const std::vector<glm::vec4> picture = bench.textures.ReadClouds();
    state.counters["mae_255"] = test::MeanAbsoluteError(picture, bench.Naive()) * 255.0;
    WriteImage(picture, "real_downsample" + std::to_string(state.range(0)));
}
BENCHMARK(BM_RealPass)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("downSample")
    ->Iterations(32)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_NaivePass(benchmark::State& state) {
    Bench& bench = Bench::get();
    if (!bench.context.ok()) return Fail(state, bench);
    const VolumeRenderParas paras = Bench::Record(1);
    for (auto _ : state) {
        bench.renderer.Draw(paras, MarchMode::Naive);
        glFinish();
    }
    state.counters["samples_per_pixel"] = bench.renderer.MeasureSamplesPerPixel(paras, MarchMode::Naive);
    WriteImage(bench.Naive(), "naive");
}
BENCHMARK(BM_NaivePass)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace cloudlib

BENCHMARK_MAIN();
