#pragma once
// The real game scene with its player, driven through the console and the real input and event path.
// A test yard floats high above the house: a floor (top at kTestFloorY) and a wall across +Z (its face
// at kTestWallZ), so that walking tests do not depend on the furniture.
#include <cmath>
#include <string>

#include "core/control/AudioManager.h"
#include "platform/physics/BoxCollider.h"
#include "player/MouseLook.h"
#include "player/PlayerMovement.h"
#include "scene/HouseLayers.h"
#include "tests/support/GameFixture.h"

class PlayerFixture : public GameFixture {
protected:
    static constexpr float kTestFloorY = 500.0f;
    static constexpr float kTestWallZ = 8.0f;
    static constexpr float kHalfWidth = 960.0f;  // of the fixture's 1920-pixel screen
    static constexpr float kLookY = 700.0f;      // a height with no on-screen control in either half

    void SetUp() override {
        Launch(PlainSave(), [](engine::Scene& scene) {
            AddBox(scene, "TestFloor", {0, kTestFloorY - 0.5f, 0}, {40, 1, 40}, house::kGroundLayer);
            AddBox(scene, "TestWall", {0, kTestFloorY + 1.5f, kTestWallZ + 0.5f}, {40, 3, 1}, house::kDefaultLayer);
        });
        movement = Find<PlayerMovement>();
        look = Find<MouseLook>();
        ASSERT_TRUE(movement && look);
    }

    static void AddBox(engine::Scene& scene, const std::string& name, glm::vec3 at, glm::vec3 size, int layer) {
        engine::GameObject& box = scene.CreateObject(name);
        box.layer = layer;
        box.transform().localPosition = at;
        box.AddComponent<engine::BoxCollider>().size = size;
    }

    // One touch event, applied in the next frame, which runs.
    void Touch(const char* phase, int finger, float x, float y) {
        Run(std::string("touch ") + phase + " " + std::to_string(finger) + " " + Number(x) + " " + Number(y));
        Run("frames 1");
    }
    static std::string Number(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", v);
        return text;
    }
    // Stands the player on the test floor at (x, z), facing `yaw` degrees, and lets it settle.
    void StandInTestYard(float x, float z, float yaw = 0.0f) {
        Run("teleport " + Number(x) + " " + Number(kTestFloorY + 0.05f) + " " + Number(z));
        movement->transform().SetLocalEulerAngles({0, yaw, 0});
        Run("frames 10");
    }

    glm::vec3 Position() const { return movement->transform().position(); }
    float Yaw() const { return movement->transform().eulerAngles().y; }
    engine::AudioSource& Footsteps() const { return *Find<AudioManager>()->walkAudio; }
    bool Active(const std::string& path) const { return Object(path).activeInHierarchy(); }

    PlayerMovement* movement = nullptr;
    MouseLook* look = nullptr;
};
