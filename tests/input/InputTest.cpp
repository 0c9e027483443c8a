// Touch phases and key edges as the frame sees them.
#include <gtest/gtest.h>

#include "platform/input/Input.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    // Input keeps its state in statics, so fingers and keys left by one test would otherwise show
    // up in the next.
    void SetUp() override { Input::Reset(); }
    // Returns null for a finger that is not in the current list. The tests look it up again after
    // each BeginFrame because that call changes the list.
    static const Touch* Finger(int id) {
        for (const Touch& t : Input::touches())
            if (t.fingerId == id) return &t;
        return nullptr;
    }
};

TEST_F(InputTest, TouchGoesBeganStationaryMovedEndedThenAway) {
    Input::QueueTouch(3, TouchPhase::Began, {10, 10});
    Input::BeginFrame();
    ASSERT_TRUE(Finger(3));
    EXPECT_EQ(Finger(3)->phase, TouchPhase::Began);
    Input::BeginFrame();
    EXPECT_EQ(Finger(3)->phase, TouchPhase::Stationary);
    // Queued events become visible at the next BeginFrame. The two moves are (5, 2) and (5, -2),
    // which add up to (10, 0), while the phase is reported once.
    Input::QueueTouch(3, TouchPhase::Moved, {15, 12});
    Input::QueueTouch(3, TouchPhase::Moved, {20, 10});
    Input::BeginFrame();
    EXPECT_EQ(Finger(3)->phase, TouchPhase::Moved);
    EXPECT_EQ(Finger(3)->deltaPosition, glm::vec2(10, 0)) << "moves within a frame add up";
    Input::QueueTouch(3, TouchPhase::Ended, {20, 10});
    Input::BeginFrame();
    EXPECT_EQ(Finger(3)->phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Finger(3), nullptr);
}

TEST_F(InputTest, OddEventsAreSafe) {
    Input::QueueTouch(1, TouchPhase::Moved, {1, 1});  // a finger that never went down
    Input::QueueTouch(2, TouchPhase::Began, {1, 1});
    Input::QueueTouch(2, TouchPhase::Began, {5, 5});  // down twice: the second wins
    Input::BeginFrame();
    // Finger 1 is dropped because a move cannot start a touch, and the repeated Began does not add
    // a second entry for finger 2.
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Finger(2)->position, glm::vec2(5, 5));
    Input::QueueTouch(2, TouchPhase::Ended, {5, 5});
    Input::QueueTouch(2, TouchPhase::Ended, {5, 5});
    // The first frame shows the end of the touch and the second removes it; the repeated Ended
    // must not keep it alive.
    Input::BeginFrame();
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, KeyEdgesLastOneFrame) {
    Input::QueueKey(KeyCode::Space, true);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::QueueKey(KeyCode::Space, true);  // key repeat is no new press
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Input::QueueKey(KeyCode::Space, false);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

}  // namespace
