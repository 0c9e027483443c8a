// What references cost: copying them outside a template copy (a component's list of targets), and copying
// a store card (a root with eight children, each with a component holding four references into the card).
// Run with
//   scene_copy_bench --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
//                    --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/scene/Scene.h"

namespace {

constexpr int kRefs = 100;
constexpr int kCardChildren = 8;

class Linked : public engine::ComponentOf<Linked> {
public:
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> self;
    engine::Ref<Linked> next;
    std::vector<engine::Ref<engine::GameObject>> outside;
};

void BM_CopyRefsOutsideACopy(benchmark::State& state) {
    engine::Scene scene;
    std::vector<engine::Ref<engine::GameObject>> refs;
    for (int i = 0; i < kRefs; ++i) refs.emplace_back(&scene.CreateObject("o"));
    for (auto _ : state) {
        std::vector<engine::Ref<engine::GameObject>> copy = refs;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations() * kRefs);
}

void BM_InstantiateCard(benchmark::State& state) {
    engine::Scene scene;
    engine::GameObject& elsewhere = scene.CreateObject("Elsewhere");
    engine::GameObject& card = scene.CreateObject("Card");
    std::vector<Linked*> links;
    for (int i = 0; i < kCardChildren; ++i) {
        engine::GameObject& child = scene.CreateObject("Child", &card.transform());
        Linked& link = child.AddComponent<Linked>();
        link.root = &card;
        link.self = &child;
        link.outside = {&elsewhere};
        links.push_back(&link);
    }
    for (int i = 0; i < kCardChildren; ++i) links[i]->next = links[(i + 1) % kCardChildren];
    card.SetActive(false);
    engine::GameObject& list = scene.CreateObject("List");
    scene.Start();
    for (auto _ : state) {
        scene.Destroy(scene.Instantiate(card, &list.transform()));
        scene.Step(1.0 / 60);
    }
}

BENCHMARK(BM_CopyRefsOutsideACopy);
BENCHMARK(BM_InstantiateCard);

}  // namespace

BENCHMARK_MAIN();
