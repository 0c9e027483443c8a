// The 2D world's fixed step with 50 bodies, as a mini-game has them, in frames of exactly one fixed step:
//   - a pile: dynamic boxes and circles falling and resting in a walled box;
//   - a road: cars with trigger colliders that the game moves through their Transforms each frame (every
//     body is taken into the world as a teleport), passing a hero car.
// Each frame is one scene step, so the figures are the step's cost per frame at 50 Hz. Run with
//   physics2d_step_bench --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
//                        --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/scene/Scene.h"

namespace {

constexpr int kBodies = 50;
constexpr double kFrame = 0.02;  // one fixed step

engine::GameObject& Placed(engine::Scene& scene, const char* name, glm::vec2 at) {
    engine::GameObject& object = scene.CreateObject(name);
    object.transform().localPosition = glm::vec3(at, 0.0f);
    return object;
}

void Wall(engine::Scene& scene, glm::vec2 at, glm::vec2 size) {
    Placed(scene, "Wall", at).AddComponent<engine::BoxCollider2D>().size = size;
}

// Moves its object left each frame and back to the right once off the road, as the race's cars do.
class Driver : public engine::ComponentOf<Driver> {
public:
    void Update() override {
        glm::vec3& at = transform().localPosition;
        at.x = at.x < -8.0f ? at.x + 16.0f : at.x - 0.07f;
    }
    void OnTriggerEnter2D(engine::Collider2D&) override { ++touches; }
    int touches = 0;
};

void BM_PileStep(benchmark::State& state) {
    engine::Scene scene;
    Wall(scene, {0, -0.5f}, {12, 1});
    Wall(scene, {-6, 5}, {1, 10});
    Wall(scene, {6, 5}, {1, 10});
    for (int i = 0; i < kBodies; ++i) {
        engine::GameObject& piece = Placed(scene, "Piece", {-4.5f + (i % 10), 1.0f + 1.1f * (i / 10)});
        piece.AddComponent<engine::Rigidbody2D>();
        if (i % 2)
            piece.AddComponent<engine::CircleCollider2D>().radius = 0.45f;
        else
            piece.AddComponent<engine::BoxCollider2D>().size = {0.9f, 0.9f};
    }
    scene.Start();
    for (int i = 0; i < 100; ++i) scene.Step(kFrame);  // settled
    for (auto _ : state) scene.Step(kFrame);
    state.SetItemsProcessed(state.iterations() * kBodies);
}

void BM_RoadStep(benchmark::State& state) {
    engine::Scene scene;
    engine::GameObject& hero = Placed(scene, "Hero", {-5, 0});
    hero.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
    hero.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    for (int i = 1; i < kBodies; ++i) {
        // Five lanes 0.5 apart, ten cars 1.6 apart in each: cars do not touch one another.
        engine::GameObject& car = Placed(scene, "Car", {-8.0f + 1.6f * (i / 5), -1.0f + 0.5f * (i % 5)});
        car.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
        car.AddComponent<engine::BoxCollider2D>().size = {0.8f, 0.4f};
        car.AddComponent<Driver>();
    }
    scene.Start();
    for (auto _ : state) scene.Step(kFrame);
    state.SetItemsProcessed(state.iterations() * kBodies);
}

BENCHMARK(BM_PileStep);
BENCHMARK(BM_RoadStep);

}  // namespace

BENCHMARK_MAIN();
