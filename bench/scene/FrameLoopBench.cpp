// The frame loop's own cost: one scene step over 300 components whose Update does nothing, against a
// plain loop of virtual calls over the same components. Run with
//   scene_frame_bench --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
//                     --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/scene/Scene.h"

namespace {

constexpr int kComponents = 300;

class Idle : public engine::ComponentOf<Idle> {
public:
    void Update() override { benchmark::ClobberMemory(); }
};

struct IdleScene {
    engine::Scene scene;
    std::vector<engine::Component*> components;
    IdleScene() {
        for (int i = 0; i < kComponents; ++i) components.push_back(&scene.CreateObject("o").AddComponent<Idle>());
        scene.Start();
        scene.Step(1.0 / 60);  // the first frame runs every Start
    }
};

void BM_SceneStep(benchmark::State& state) {
    IdleScene idle;
    for (auto _ : state) idle.scene.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * kComponents);
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    IdleScene idle;
    for (auto _ : state)
        for (engine::Component* c : idle.components) c->Update();
    state.SetItemsProcessed(state.iterations() * kComponents);
}

BENCHMARK(BM_SceneStep);
BENCHMARK(BM_PlainVirtualLoop);

}  // namespace

BENCHMARK_MAIN();
