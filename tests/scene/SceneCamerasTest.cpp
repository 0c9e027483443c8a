// The yard's scene cameras switched by name from the console, and an object turned to face the main camera.
#include <glm/geometric.hpp>

#include "platform/render/Camera.h"
#include "scene/FaceMainCamera.h"
#include "tests/support/GameFixture.h"

namespace {

// Drives the launched game through console commands and checks the result in the dumped state and
// in the scene's objects. One test switches between the yard's cameras, the other moves the player
// around a tilted sign and compares its heading with the direction to the main camera.
class SceneCamerasTest : public GameFixture {};

TEST_F(SceneCamerasTest, TheSwitchShowsOneCameraByNameAndThePlayerKeepsTheView) {
    Launch();
    EXPECT_STREQ(DumpSection("camera")["name"].GetString(), "camShed");
    for (const char* name : {"camBridge", "camFences", "camTools", "camShed"}) {
        Run(std::string("camera ") + name);
        EXPECT_STREQ(DumpSection("camera")["name"].GetString(), name);
        int shown = 0;
        for (const char* other : {"camShed", "camTools", "camBridge", "camFences"})
            shown += app_->scene().FindIncludingInactive(std::string("Yard/") + other)->activeSelf();
        EXPECT_EQ(shown, 1) << name;
        EXPECT_EQ(engine::Camera::main(app_->scene())->gameObject().name, "PlayerCamera");
    }
    // The player's own camera is refused by this command, and the refusal leaves the last switch,
    // camShed, in place.
    EXPECT_FALSE(console_->RunLine("camera PlayerCamera").ok);
    EXPECT_STREQ(DumpSection("camera")["name"].GetString(), "camShed");
}

TEST_F(SceneCamerasTest, AFacingObjectTurnsAboutTheVerticalOnlyToTheMainCamera) {
    Launch(PlainSave(), [](engine::Scene& scene) {
        engine::GameObject& sign = scene.CreateObject("Sign");
        sign.transform().localPosition = {3, 0.2f, 8};
        sign.transform().SetLocalEulerAngles({20, 0, 10});
        sign.AddComponent<FaceMainCamera>();
    });
    for (const char* at : {"teleport 0 0 -1.2", "teleport 6 0 -4", "teleport -5 0 12"}) {
        Run(at);
        Run("frames 1");
        const engine::Transform& sign = Object("Sign").transform();
        const glm::vec3 camera = engine::Camera::main(app_->scene())->transform().position();
        // Both points are flattened to height 0, so only the heading is compared; a dot product
        // above 0.9999 allows less than one degree of error.
        const glm::vec3 toCamera = glm::normalize(glm::vec3(camera.x, 0, camera.z) - glm::vec3(3, 0, 8));
        EXPECT_GT(glm::dot(sign.forward(), toCamera), 0.9999f) << at;
        // The sign was created tilted by 20 and 10 degrees, so an upright result shows that facing
        // the camera also clears the tilt.
        EXPECT_NEAR(sign.up().y, 1.0f, 1e-5f) << at;
    }
}

}  // namespace
