// Baking a 128 x 32 x 128 volume of a cloud mesh of ~100,000 triangles: the library's distance field against
// OpenVDB's mesh-to-volume on the same mesh and grid (cubic 16-unit cells, as OpenVDB needs), and the
// library again with every triangle split in two (same surface, twice the triangles).
// Accuracy counters: the largest distance error in cells against brute force on 1000 sampled cells
// (outside and inside the mesh), and how many of them are on the wrong side.
//   cloudlib_bake_bench --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
//                       --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <openvdb/openvdb.h>
#include <openvdb/tools/MeshToVolume.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/geometric.hpp>

#include "CloudMesh.h"
#include "bake/ClosestPoint.h"
#include "bake/DistanceField.h"
#include "bake/InternalTriangles.h"

namespace cloudlib {
namespace {

const BakeGrid kGrid{{0, 0, 0}, {2048, 512, 2048}, {128, 32, 128}};
constexpr float kCell = 16.0f;

const TriangleMesh& CloudMesh(int doubling) {
    static const TriangleMesh base = MakeCloudMesh({kGrid.boxMin, kGrid.boxMax, 20, 4, 7});
    static const TriangleMesh split = SplitEveryTriangle(base);
    return doubling ? split : base;
}

// CPU seconds of the whole process (every thread): on a shared machine, work is steadier than wall time.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// Reported beside the median: on a shared machine neighbours only ever add time, so the fastest repetition is
// the steadiest measure of the work itself.
double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

// Runs the timed loop and reports the process CPU per iteration beside the wall time.
template <typename Work>
void TimeWork(benchmark::State& state, Work work) {
    const double start = ProcessCpuSeconds();
    for (auto _ : state) work();
    state.counters["all_threads_cpu_ms"] =
        1000.0 * (ProcessCpuSeconds() - start) / double(state.iterations());
}

std::vector<size_t> SampledCells() {
    std::vector<size_t> cells;
    uint32_t state = 12345;
    for (int i = 0; i < 1000; ++i) {
        state = state * 1664525u + 1013904223u;
        cells.push_back(state % kGrid.cellCount());
    }
    return cells;
}

glm::vec3 CentreOf(size_t cell) {
    const uint32_t x = uint32_t(cell % kGrid.cells.x), y = uint32_t(cell / kGrid.cells.x % kGrid.cells.y),
                   z = uint32_t(cell / (size_t(kGrid.cells.x) * kGrid.cells.y));
    return kGrid.cellCentre(x, y, z);
}

float BruteDistance(const TriangleMesh& mesh, glm::vec3 p) {
    float best = INFINITY;
    for (const auto& t : mesh.triangles)
        best = std::min(
            best, SquaredDistanceToTriangle(p, mesh.vertices[t.x], mesh.vertices[t.y], mesh.vertices[t.z]));
    return std::sqrt(best);
}

// Generalised winding number (sum of solid angles / 4 pi): inside above one half, exact for any mesh.
float WindingNumber(const TriangleMesh& mesh, glm::vec3 p) {
    double sum = 0;
    for (const auto& t : mesh.triangles) {
        const glm::dvec3 a = glm::dvec3(mesh.vertices[t.x] - p), b = glm::dvec3(mesh.vertices[t.y] - p),
                         c = glm::dvec3(mesh.vertices[t.z] - p);
        const double la = glm::length(a), lb = glm::length(b), lc = glm::length(c);
        const double numerator = glm::dot(a, glm::cross(b, c));
        const double denominator =
            la * lb * lc + glm::dot(a, b) * lc + glm::dot(b, c) * la + glm::dot(c, a) * lb;
        sum += 2.0 * std::atan2(numerator, denominator);
    }
    return float(sum / (4.0 * M_PI));
}

struct Accuracy {
    double outsideErrorCells = 0;  // largest, over sampled cells outside the mesh
    double insideErrorCells = 0;   // largest, over sampled cells inside
    int wrongSide = 0;
};

// Against brute force. Outside, the truth is the nearest of all triangles (the same for every method).
// Inside, it is the nearest surface triangle: the library leaves out triangles buried in other blobs by
// design, while OpenVDB measures to them, so only the outside figure compares the two.
template <typename Lookup>
Accuracy Measure(Lookup sdfAt) {
    const TriangleMesh& mesh = CloudMesh(0);
    static const TriangleMesh surface = SurfaceOf(mesh);
    Accuracy a;
    for (size_t cell : SampledCells()) {
        const glm::vec3 p = CentreOf(cell);
        const bool inside = WindingNumber(mesh, p) > 0.5f;
        const float truth = inside ? BruteDistance(surface, p) : BruteDistance(mesh, p);
        float got;
        if (!sdfAt(cell, p, got)) continue;  // not in the volume (outside a narrow band)
        double& worst = inside ? a.insideErrorCells : a.outsideErrorCells;
        worst = std::max(worst, double(std::abs(std::abs(got) - truth)) / kCell);
        a.wrongSide += truth > 0.5f * kCell && (got < 0) != inside;
    }
    return a;
}

void Report(benchmark::State& state, const Accuracy& a, size_t triangles) {
    state.counters["triangles"] = double(triangles);
    state.counters["err_out_cells"] = a.outsideErrorCells;
    state.counters["err_in_cells"] = a.insideErrorCells;
    state.counters["wrong_side_of_1000"] = a.wrongSide;
}

void BM_LibraryBake(benchmark::State& state) {
    const TriangleMesh& mesh = CloudMesh(int(state.range(0)));
    std::vector<float> field;
    TimeWork(state, [&] {
        field = BakeSignedDistance(mesh, kGrid);
        benchmark::DoNotOptimize(field.data());
    });
    if (state.range(0) == 0) {
        static const Accuracy accuracy =
            Measure([&](size_t cell, glm::vec3, float& out) { return out = field[cell], true; });
        Report(state, accuracy, mesh.triangles.size());
    } else {
        state.counters["triangles"] = double(mesh.triangles.size());
    }
}
BENCHMARK(BM_LibraryBake)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("doubled")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", Fastest);

// What doubling the triangles costs, as the median over back-to-back pairs of bakes (which of the two goes
// first alternates): a neighbour's busy spell on a shared machine then slows both halves of a pair, where
// two cases timed apart each catch their own.
void BM_LibraryDoublingCost(benchmark::State& state) {
    std::vector<double> ratios;
    for (auto _ : state) {
        double ms[2];
        for (int k = 0; k < 2; ++k) {
            const int doubled = int((k + ratios.size()) % 2);
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(BakeSignedDistance(CloudMesh(doubled), kGrid).data());
            ms[doubled] =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        ratios.push_back(ms[1] / ms[0]);
    }
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    state.counters["doubling"] = ratios[ratios.size() / 2];
}
BENCHMARK(BM_LibraryDoublingCost)->Iterations(9)->Unit(benchmark::kMillisecond)->UseRealTime();

// OpenVDB with a narrow band of `range` voxels either side (3 is its usual width; the wide band reaches the
// farthest cell of the box, and so, being a band around the mesh, also covers cells outside the box).
void BM_OpenVdbMeshToVolume(benchmark::State& state) {
    openvdb::initialize();
    const TriangleMesh& mesh = CloudMesh(0);
    std::vector<openvdb::Vec3s> points;
    std::vector<openvdb::Vec3I> triangles;
    for (const auto& v : mesh.vertices) points.emplace_back(v.x, v.y, v.z);
    for (const auto& t : mesh.triangles) triangles.emplace_back(t.x, t.y, t.z);
    auto transform = openvdb::math::Transform::createLinearTransform(kCell);
    transform->postTranslate(openvdb::Vec3d(kCell / 2));  // voxel centres on the cell centres
    const float band = float(state.range(0));
    openvdb::FloatGrid::Ptr grid;
    TimeWork(state, [&] {
        grid = openvdb::tools::meshToSignedDistanceField<openvdb::FloatGrid>(*transform, points, triangles,
                                                                             {}, band, band);
        benchmark::DoNotOptimize(grid.get());
    });
    const auto accessor = grid->getConstAccessor();
    const Accuracy accuracy = Measure([&](size_t, glm::vec3 p, float& out) {
        const openvdb::Coord ijk(int(p.x / kCell), int(p.y / kCell), int(p.z / kCell));
        if (!accessor.isValueOn(ijk)) return false;
        out = accessor.getValue(ijk);
        return true;
    });
    Report(state, accuracy, mesh.triangles.size());
    state.counters["active_voxels"] = double(grid->activeVoxelCount());
}
BENCHMARK(BM_OpenVdbMeshToVolume)
    ->Arg(3)
    ->Arg(64)
    ->ArgName("band")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", Fastest);

}  // namespace
}  // namespace cloudlib

BENCHMARK_MAIN();
