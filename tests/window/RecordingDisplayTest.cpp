// The record switch's indicator and the games as the laptop's canvas draws them in a real window: the red
// "● 录制中" appears while recording, the score-only game's play field shows its lanterns with the start
// panel over them until a run starts, and the car race draws its cars where the game moves them.
#include <gtest/gtest.h>

#include "tests/window/WindowedGameFixture.h"

namespace {

using engine::gfx::Image;

class RecordingDisplayTest : public WindowedGameFixture {
protected:
    Image Canvas() {
        console_->RunFrames(1);
        return WorldCanvasImage("ScreenCanvas");
    }
};

bool Red(glm::u8vec4 p) { return p.r > 190 && p.g < 120 && p.b < 120; }
bool LanternOrange(glm::u8vec4 p) { return p.r > 200 && p.g > 110 && p.g < 190 && p.b < 110; }
bool CarBlue(glm::u8vec4 p) { return p.b > 190 && p.r < 110; }
bool Asphalt(glm::u8vec4 p) { return p.r < 90 && p.g < 90 && p.b < 100 && p.r > 40; }

TEST_F(RecordingDisplayTest, TheRedIndicatorShowsWhileRecording) {
    Run("sit");
    const std::string status = "ScreenCanvas/Desktop/Taskbar/RecordButton/RecordingStatus";
    const Image off = Canvas();
    Run("tap ScreenCanvas/Desktop/Taskbar/RecordButton");
    const Image on = Canvas();
    const glm::ivec4 rect = InImage(status, on);
    EXPECT_GT(Pixels(on, rect, Red), Pixels(off, rect, Red) + 20) << "the red ● 录制中 is drawn";
    Run("tap ScreenCanvas/Desktop/Taskbar/RecordButton");  // the record icon's own red shows again
    EXPECT_NEAR(Pixels(Canvas(), rect, Red), Pixels(off, rect, Red), 10) << "gone when recording stops";
}

TEST_F(RecordingDisplayTest, TheScoreOnlyGameDrawsItsLanternsUnderTheStartPanel) {
    Run("sit");
    Object("ScreenCanvas/FinalLantacyWindow").SetActive(true);
    const std::string content = "ScreenCanvas/FinalLantacyWindow/Content";
    const Image idle = Canvas();
    const glm::ivec4 field = InImage(content + "/PlayField", idle);
    const glm::ivec4 button = InImage(content + "/GameOverButton", idle);
    Photograph("lantacy_idle");
    Run("tap " + content + "/StartGamePanel/Box/StartButton");
    const Image running = Canvas();
    Photograph("lantacy_running");
    EXPECT_GT(Pixels(running, field, LanternOrange), 1000) << "lanterns light the sky";
    EXPECT_GT(Pixels(running, field, LanternOrange), 2 * Pixels(idle, field, LanternOrange))
        << "the start panel dims the field until a run starts";
    EXPECT_GT(MeanDifference(idle, running, button), 20.0) << "the 结束游戏 button shows during a run";
}

TEST_F(RecordingDisplayTest, TheRaceDrawsItsCarsWhereTheGameMovesThem) {
    Run("sit");
    Object("ScreenCanvas/RaceWindow").SetActive(true);
    const std::string content = "ScreenCanvas/RaceWindow/Content";
    Run("tap " + content + "/StartGamePanel/Box/StartButton");
    Run("wait 0.6");  // the first enemy car has come into view
    Image image = Canvas();
    Photograph("race_running");
    const glm::ivec4 hero = InImage(content + "/HeroCar", image);
    const int heroArea = hero.z * hero.w;
    EXPECT_GT(Pixels(image, hero, Red), heroArea / 2) << "the hero car's red body";
    EXPECT_GT(Pixels(image, InImage(content + "/EnemySpawnPos/EnemyCar", image), CarBlue), heroArea / 3)
        << "a blue enemy car";

    Run("joystick 0 -1");
    Run("wait 0.25");
    Run("joystick 0 0");
    image = Canvas();
    Photograph("race_steered");
    EXPECT_LT(Pixels(image, hero, Red), heroArea / 3) << "the car has left its place";
    EXPECT_GT(Pixels(image, hero, Asphalt), heroArea / 3) << "the road shows there";
    EXPECT_GT(Pixels(image, InImage(content + "/HeroCar", image), Red), heroArea / 2) << "drawn where it went";
}

}  // namespace
