#pragma once
// The hero car: moved by the on-screen joystick during a run, `speed` units per second at full
// deflection, and held on the visible road (parking off-road would earn points with no risk). Touching a
// car tagged "EnemyCar" ends the run. Later touches of the same physics step are not delivered: the game
// over's reset has destroyed every enemy car, and contacts of going objects are dropped.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/Joystick.h"

class RaceGameControl;

class HeroCarControl : public engine::ComponentOf<HeroCarControl> {
public:
    static constexpr const char* kEnemyTag = "EnemyCar";

    float speed = 4.0f;
    engine::Ref<RaceGameControl> raceGameControl;
    glm::vec3 heroCarInitialPos{0.0f};  // world position at set-up
    engine::Ref<engine::Joystick> fixedJoystick;
    // The road the car's centre stays on, in world units.
    glm::vec2 roadMin{-1e9f};
    glm::vec2 roadMax{1e9f};

    // Back to heroCarInitialPos.
    void Reset();

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
