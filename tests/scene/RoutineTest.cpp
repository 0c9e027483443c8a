// Routines and delayed calls: when they resume, and that they die with their owner.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

using namespace engine;

namespace {

// Steps a scene in frames of 0.1 seconds and reads what the routines of one component left behind.
// Each routine writes to its owner's fields, so a resume shows as a new tick or a higher count.
// The fixture starts the scene and steps it once, so test bodies begin at level time 0.1.
struct Owner : ComponentOf<Owner> {
    std::vector<double> ticks;
    Routine Ticker(float interval) {
        for (;;) {
            ticks.push_back(Time::timeSinceLevelLoad);
            co_await WaitForSeconds(interval);
        }
    }
    int calls = 0;
    void Count() { ++calls; }
    // Hides its own object before its first wait, then ticks.
    Routine HideThenTick() {
        // This runs inside StartCoroutine, before the routine has suspended even once, so stopping
        // an owner's routines has to reach one that is not waiting yet.
        gameObject().SetActive(false);
        for (;;) {
            co_await WaitForSeconds(0.0f);
            ticks.push_back(Time::timeSinceLevelLoad);
        }
    }
    int frames = 0;
    Routine EveryFrame() {
        for (;;) {
            ++frames;
            co_await NextFrame{};
        }
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = &scene.CreateObject("owner");
        owner = &object->AddComponent<Owner>();
        scene.Start();
        scene.Step(0.1);  // t = 0.1
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) scene.Step(0.1);
    }
    Scene scene;
    GameObject* object = nullptr;
    Owner* owner = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceThenResumesWhenTheWaitEnds) {
    owner->StartCoroutine(owner->Ticker(0.25f));
    // Each wait counts from the frame that resumed the routine, not from the moment it was due:
    // the tick at 0.4 makes the next due at 0.65, hence 0.7. Counting from 0.35 would give 0.6.
    Run(6);  // t = 0.2 .. 0.7
    ASSERT_EQ(owner->ticks.size(), 3u);
    EXPECT_NEAR(owner->ticks[0], 0.1, 1e-6);
    EXPECT_NEAR(owner->ticks[1], 0.4, 1e-6);  // first frame at or after 0.35
    EXPECT_NEAR(owner->ticks[2], 0.7, 1e-6);
}

TEST_F(RoutineTest, ZeroWaitStillWaitsForTheNextFrame) {
    owner->StartCoroutine(owner->Ticker(0.0f));
    EXPECT_EQ(owner->ticks.size(), 1u);
    // One tick from the start plus one for each of three frames makes 4; a zero wait that did not
    // suspend would loop forever.
    Run(3);
    EXPECT_EQ(owner->ticks.size(), 4u);
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutines) {
    owner->StartCoroutine(owner->Ticker(0.0f));
    object->SetActive(false);
    object->SetActive(true);
    Run(3);
    EXPECT_EQ(owner->ticks.size(), 1u) << "a deactivated owner's routines are gone for good";

    owner->StartCoroutine(owner->Ticker(0.0f));
    scene.Destroy(*object);
    Run(3);
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnerBeforeItsFirstWaitIsGone) {
    owner->StartCoroutine(owner->HideThenTick());
    // Active again before any frame runs, so a routine that survived the hiding would tick in the
    // next three.
    object->SetActive(true);
    Run(3);
    EXPECT_TRUE(owner->ticks.empty());
}

TEST_F(RoutineTest, InactiveOwnerCannotStartARoutine) {
    object->SetActive(false);
    // Ticker records a tick before its first wait, so an empty list shows that not even its
    // opening part ran.
    owner->StartCoroutine(owner->Ticker(0.0f));
    object->SetActive(true);
    Run(2);
    EXPECT_TRUE(owner->ticks.empty());
}

TEST_F(RoutineTest, DelayedCallRunsOnceWhenDueAndNotAfterDestroy) {
    owner->Invoke(&Owner::Count, 0.25f);
    // Asked for at 0.1, the call is due at 0.35: two frames reach 0.3, the third reaches 0.4 and
    // makes it.
    Run(2);
    EXPECT_EQ(owner->calls, 0);
    Run(1);
    EXPECT_EQ(owner->calls, 1);
    Run(5);
    EXPECT_EQ(owner->calls, 1);

    owner->Invoke(&Owner::Count, 0.1f);
    scene.Destroy(*object);
    Run(3);  // must not touch the freed owner (ASan watches)
}

TEST_F(RoutineTest, OwnerCanStopItsRoutinesAndCancelItsDelayedCalls) {
    owner->StartCoroutine(owner->EveryFrame());
    Run(3);
    EXPECT_EQ(owner->frames, 4) << "once at start, then once a frame";
    owner->StopAllCoroutines();
    owner->Invoke(&Owner::Count, 0.1f);
    owner->CancelInvoke();
    Run(3);
    EXPECT_EQ(owner->frames, 4);
    EXPECT_EQ(owner->calls, 0);
}

TEST_F(RoutineTest, FrameTimeIsCapped) {
    scene.Step(5.0);
    EXPECT_FLOAT_EQ(Time::deltaTime, Time::kMaxDeltaTime);
    scene.Step(-1.0);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.0f);
}

}  // namespace
