// The record switch's indicator and the games as the laptop's canvas draws them in a real window: the red
// "● 录制中" appears while recording, the score-only game's play field shows its lanterns with the start
// panel over them until a run starts, the car race draws its cars where the game moves them, the shooter
// its figures, their flashes and the gun firing, and the jumper its hero, shrinking while it charges.
#include <gtest/gtest.h>

#include "tests/window/WindowedGameFixture.h"

namespace {

using engine::gfx::Image;

class RecordingDisplayTest : public WindowedGameFixture {
protected:
    // Runs one frame before reading the canvas, so the picture includes what the last command or
    // SetActive changed. Each call therefore also moves the game on by a frame.
    Image Canvas() {
        console_->RunFrames(1);
        return WorldCanvasImage("ScreenCanvas");
    }
};

// The colour tests work on 0..255 channels and overlap: (220, 60, 50) passes both Red and HeroRed.
// A count means something only inside a rectangle where the expected object is drawn.
bool Red(glm::u8vec4 p) { return p.r > 190 && p.g < 120 && p.b < 120; }
bool LanternOrange(glm::u8vec4 p) { return p.r > 200 && p.g > 110 && p.g < 190 && p.b < 110; }
bool CarBlue(glm::u8vec4 p) { return p.b > 190 && p.r < 110; }
// The lower bound on red keeps black and near-black pixels from counting as road.
bool Asphalt(glm::u8vec4 p) { return p.r < 90 && p.g < 90 && p.b < 100 && p.r > 40; }
// Green has to lead both other channels, so greys fail at any brightness: (90, 105, 60) passes,
// (100, 100, 100) does not.
bool Uniform(glm::u8vec4 p) { return p.g > p.r + 8 && p.g > p.b + 20 && p.g < 150; }  // olive drab
bool FlashYellow(glm::u8vec4 p) { return p.r > 230 && p.g > 150 && p.b < 140; }
bool HeroRed(glm::u8vec4 p) { return p.r > 170 && p.g < 110 && p.b < 100; }

TEST_F(RecordingDisplayTest, TheRedIndicatorShowsWhileRecording) {
    Run("sit");
    const std::string status = "ScreenCanvas/Desktop/Taskbar/RecordButton/RecordingStatus";
    const Image off = Canvas();
    Run("tap ScreenCanvas/Desktop/Taskbar/RecordButton");
    const Image on = Canvas();
    // One rectangle serves all three pictures, so the icon's own red weighs equally in each count
    // and only the indicator's pixels make the difference.
    const glm::ivec4 rect = InImage(status, on);
    EXPECT_GT(Pixels(on, rect, Red), Pixels(off, rect, Red) + 20) << "the red ● 录制中 is drawn";
    Run("tap ScreenCanvas/Desktop/Taskbar/RecordButton");  // the record icon's own red shows again
    EXPECT_NEAR(Pixels(Canvas(), rect, Red), Pixels(off, rect, Red), 10) << "gone when recording stops";
}

TEST_F(RecordingDisplayTest, TheScoreOnlyGameDrawsItsLanternsUnderTheStartPanel) {
    Run("sit");
    Object("ScreenCanvas/FinalLantacyWindow").SetActive(true);
    const std::string content = "ScreenCanvas/FinalLantacyWindow/Content";
    // Taken before the start button is tapped, this is the baseline for both the lantern count and
    // the button check below.
    const Image idle = Canvas();
    const glm::ivec4 field = InImage(content + "/PlayField", idle);
    const glm::ivec4 button = InImage(content + "/GameOverButton", idle);
    Photograph("lantacy_idle");
    Run("tap " + content + "/StartGamePanel/Box/StartButton");
    const Image running = Canvas();
    Photograph("lantacy_running");
    EXPECT_GT(Pixels(running, field, LanternOrange), 1000) << "lanterns light the sky";
    // Both bounds matter: with 600 orange pixels while idle, the running field needs more than
    // 1200, and with 100 it still needs more than 1000.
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
    // This rectangle stays fixed at the car's starting place. The checks after steering reuse it
    // to see what the car left behind, and look the car up again to find where it went.
    const glm::ivec4 hero = InImage(content + "/HeroCar", image);
    const int heroArea = hero.z * hero.w;
    EXPECT_GT(Pixels(image, hero, Red), heroArea / 2) << "the hero car's red body";
    EXPECT_GT(Pixels(image, InImage(content + "/EnemySpawnPos/EnemyCar", image), CarBlue), heroArea / 3)
        << "a blue enemy car";

    // The stick is held for a quarter of a second and then returned to centre, so the steering
    // input has ended before the picture is taken.
    Run("joystick 0 -1");
    Run("wait 0.25");
    Run("joystick 0 0");
    image = Canvas();
    Photograph("race_steered");
    EXPECT_LT(Pixels(image, hero, Red), heroArea / 3) << "the car has left its place";
    EXPECT_GT(Pixels(image, hero, Asphalt), heroArea / 3) << "the road shows there";
    EXPECT_GT(Pixels(image, InImage(content + "/HeroCar", image), Red), heroArea / 2) << "drawn where it went";
}

TEST_F(RecordingDisplayTest, TheShooterDrawsItsFiguresTheirShotsAndTheGun) {
    Run("sit");
    Object("ScreenCanvas/CLGOWindow").SetActive(true);
    const std::string content = "ScreenCanvas/CLGOWindow/Content";
    Run("tap " + content + "/StartGamePanel/Box/StartButton");
    // Taken with the run started but the figure still inactive, this is the reference for both the
    // vacant window and the gun before the player's shot.
    const Image empty = Canvas();
    const std::string figure = content + "/Enemies/Enemy2";
    const glm::ivec4 place = InImage(figure, empty);
    Object(figure).SetActive(true);
    // The wait is split in two: the uniform is counted after the first part, the flash after the
    // second. Changing either moves the pictures relative to his shot.
    Run("wait 1.4");
    Image image = Canvas();
    const int area = place.z * place.w;
    // The bounds leave a wide gap: in a place of 4000 pixels, more than 500 must be uniform while
    // he stands, and fewer than 100 once he is hit.
    EXPECT_GT(Pixels(image, place, Uniform), area / 8) << "the soldier's uniform";
    EXPECT_LT(Pixels(empty, place, Uniform), area / 50) << "nobody at the window before";
    Run("wait 0.15");  // he has fired
    image = Canvas();
    Photograph("clgo_running");
    EXPECT_GT(Pixels(image, InImage(figure + "/ShotFlash", image), FlashYellow), 20) << "his shot's flash";

    const glm::ivec4 gun = InImage(content + "/Gun", image);
    // The picture follows the tap by a single canvas frame, to catch the gun while its firing
    // picture is up.
    Run("tap " + figure);
    image = Canvas();
    Photograph("clgo_hit");
    EXPECT_LT(Pixels(image, place, Uniform), area / 40) << "down";
    EXPECT_GT(MeanDifference(image, empty, gun), 5.0) << "the gun's firing picture";
}

TEST_F(RecordingDisplayTest, TheJumperDrawsItsHeroShrinkingWhileItCharges) {
    Run("sit");
    Object("ScreenCanvas/LairoWindow").SetActive(true);
    const std::string content = "ScreenCanvas/LairoWindow/Content";
    Run("tap " + content + "/StartGamePanel/Box/StartButton");
    Image image = Canvas();
    const glm::ivec4 hero = InImage(content + "/Field/Hero", image);
    // The standing hero's own pixel count is the yardstick for the later checks: from 900 pixels,
    // charging must leave fewer than 765.
    const int standing = Pixels(image, hero, HeroRed);
    EXPECT_GT(standing, hero.z * hero.w / 3) << "the red hero on its platform";
    // The key stays down through the 40 frames and the charging picture; the separate key up below
    // ends the charge and starts the jump.
    Run("key down space");
    Run("frames 40");
    image = Canvas();
    Photograph("lairo_charging");
    EXPECT_LT(Pixels(image, hero, HeroRed), standing * 0.85) << "smaller while it charges";
    Run("key up space");
    Run("frames 10");
    image = Canvas();
    Photograph("lairo_jumping");
    // The hero's rectangle is looked up anew to follow the jump, while the last check goes back to
    // the old one to show that the hero has left it.
    EXPECT_GT(Pixels(image, InImage(content + "/Field/Hero", image), HeroRed), standing / 2)
        << "drawn where it flies";
    EXPECT_LT(Pixels(image, hero, HeroRed), standing / 3) << "gone from where it stood";
}

}  // namespace
