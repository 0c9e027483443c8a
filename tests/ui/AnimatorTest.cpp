// An animator's states chosen from its parameters, first match wins, and its sprites played in turn.
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {

using Is = Animator::Condition::Test;

// Drives one animated object through parameters: a test sets them, steps the scene, then reads the
// chosen state or the sprite written to the Image. The animator looks at its parameters during a
// step, so each check needs a Step() after the change.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& object = scene.CreateObject("hero");
        image = &object.AddComponent<Image>();
        animator = &object.AddComponent<Animator>();
        // List order is priority. Rise needs both of its conditions, so a speed of 3 with idle set
        // still gives Idle. The speed thresholds leave a gap from -0.1 to 0.1 where neither Rise
        // nor Fall holds.
        animator->states = {
            {"Idle", {"idle0", "idle1"}, 4.0f, {{"idle", Is::IsTrue}}},
            {"Rise", {"rise"}, 0.0f, {{"idle", Is::IsFalse}, {"verticalSpeed", Is::Above, 0.1f}}},
            {"Fall", {"fall"}, 0.0f, {{"verticalSpeed", Is::Below, -0.1f}}},
        };
        scene.Start();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Step(0.1);
    }
    Scene scene;
    Image* image = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TheFirstStateWhoseConditionsHoldShows) {
    const struct {
        bool idle;
        float verticalSpeed;
        const char* state;
    } cases[] = {
        {true, 3.0f, "Idle"},  // first match wins over Rise's speed
        {false, 3.0f, "Rise"},
        {false, -3.0f, "Fall"},
        {false, 0.0f, "Idle"},  // none holds: the first state
    };
    // All rows share one animator, so each also tests leaving the state before it: the last goes
    // from Fall back to Idle although idle is false.
    for (const auto& c : cases) {
        animator->SetBool("idle", c.idle);
        animator->SetFloat("verticalSpeed", c.verticalSpeed);
        Step();
        EXPECT_EQ(animator->currentState(), c.state) << c.idle << " " << c.verticalSpeed;
    }
    EXPECT_EQ(animator->GetFloat("never set"), 0.0f);
}

TEST_F(AnimatorTest, AStatePlaysItsSpritesInTurnFromItsEntry) {
    animator->SetBool("idle", true);
    Step();
    EXPECT_EQ(image->sprite, "idle0");
    Step(3);  // 0.3 s at 4 frames a second
    EXPECT_EQ(image->sprite, "idle1");
    // At 4 frames a second a sprite lasts 0.25 s, so two sprites loop after 0.5 s.
    Step(2);
    EXPECT_EQ(image->sprite, "idle0") << "round again";
    animator->SetBool("idle", false);
    animator->SetFloat("verticalSpeed", 2.0f);
    Step();
    EXPECT_EQ(image->sprite, "rise");
    animator->SetBool("idle", true);
    Step();
    EXPECT_EQ(image->sprite, "idle0") << "a state entered again starts from its first sprite";
}

}  // namespace
