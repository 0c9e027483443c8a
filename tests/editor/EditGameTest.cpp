// The editing game's rules on a real edit in Lr's window, steered with the console's joystick: the
// result table, the step limits, the lane-change lock and dashing.
#include <gtest/gtest.h>

#include "editor/EditGameControl.h"
#include "tests/editor/EditorFixture.h"

namespace {

TEST(EditScoreTest, ScoredSourcesGiveTheWholePercentageHalvesToEven) {
    const int results[17] = {0, 6, 12, 19, 25, 31, 38, 44, 50, 56, 62, 69, 75, 81, 88, 94, 100};
    for (int scored = 0; scored <= 16; ++scored)
        EXPECT_EQ(EditGameControl::Percentage(scored), static_cast<float>(results[scored])) << scored << " scored";
}

TEST(EditScoreTest, ScoringWindowsIncludeBothEnds) {
    struct Case {
        int type;
        float height;
        bool scores;
    };
    const Case cases[] = {{1, 0.334f, true}, {1, 0.335f, false}, {1, 0.107f, true}, {0, 0.475f, true},
                          {0, 0.4749f, false}, {2, -0.05f, true}, {3, -0.66f, true}, {3, -0.43f, true},
                          {3, -0.42f, false}, {4, 0.6f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(TrackSource::InWindow(c.type, c.height), c.scores) << "type " << c.type << " at " << c.height;
}

class EditGameTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        MakeFiles({{3, 10}});
        OpenLr();
        ChooseFirstFile();
        source_ = ActiveSource();
        ASSERT_NE(source_, nullptr);
    }
    // Back to the track's right end at `height`, with the lock long over.
    void Place(float height) {
        Stick(0, 0);
        Run("wait 0.2");
        source_->transform().localPosition = {4.0f, height, 0.0f};
    }
    float Step(float x, float y, int frames = 1) {
        Stick(x, y);
        Run("frames " + std::to_string(frames));
        return source_->height();
    }

    TrackSource* source_ = nullptr;
};

TEST_F(EditGameTest, ASourceStepsOnlyFromWithinTheLimits) {
    struct Case {
        float from;
        float stick;
        float to;
    };
    const Case cases[] = {{0.47f, 1, 0.848f}, {0.5f, 1, 0.5f}, {-0.47f, -1, -0.848f}, {-0.5f, -1, -0.5f},
                          {0.0f, 0.5f, 0.0f}, {0.0f, -0.5f, 0.0f}, {0.0f, 0.6f, 0.378f}};
    for (const Case& c : cases) {
        Place(c.from);
        EXPECT_NEAR(Step(0, c.stick), c.to, 1e-5f) << "from " << c.from << ", stick " << c.stick;
    }
}

// Held up from the bottom lane, the source climbs one lane per lock of 0.15 s until above 0.47.
TEST_F(EditGameTest, HoldingUpClimbsOneLanePerLock) {
    Place(-0.534f);
    EXPECT_NEAR(Step(0, 1), -0.156f, 1e-5f);
    EXPECT_NEAR(Step(0, 1, 6), -0.156f, 1e-5f) << "six frames (0.1 s) later, still locked";
    EXPECT_NEAR(Step(0, 1, 4), 0.222f, 1e-5f) << "the lock over";
    EXPECT_NEAR(Step(0, 1, 10), 0.6f, 1e-5f);
    EXPECT_NEAR(Step(0, 1, 30), 0.6f, 1e-5f) << "0.6 is above 0.47";
}

// The lock is an unlock time: a source hidden with Lr's window in the middle of it moves again after.
TEST_F(EditGameTest, TheLockEndsEvenWhenTheSourceWasHiddenDuringIt) {
    Place(-0.534f);
    EXPECT_NEAR(Step(0, 1), -0.156f, 1e-5f);
    Tap("ScreenCanvas/LrWindow/TitleBar/MinimizeButton");
    Run("wait 0.3");
    Tap(std::string(kIcons) + "LrIcon");
    EXPECT_NEAR(source_->height(), 0.222f, 1e-5f) << "steered again in the frames after reopening";
}

TEST_F(EditGameTest, HoldingLeftBeyondHalfDashesTwoAndAHalfTimesAsFast) {
    struct Case {
        float stick;
        float factor;
    };
    for (const Case c : {Case{-0.6f, 2.5f}, Case{-0.4f, 1.0f}, Case{0.0f, 1.0f}}) {
        Place(0.6f);
        Step(c.stick, 0);  // the dash takes hold from the next frame's move
        const float before = source_->transform().localPosition.x;
        Step(c.stick, 0, 10);
        EXPECT_NEAR(before - source_->transform().localPosition.x, 10 * kFrame * 4.0f * c.factor, 1e-3f)
            << "stick " << c.stick;
    }
}

}  // namespace
