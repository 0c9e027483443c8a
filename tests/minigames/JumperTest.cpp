// The platform jumper in its window in the real game, seated at the laptop, played through the console
// and the event path: the tap jump, the charge and its cap, a release in the air, the scroll and the
// platforms it replaces, falls in and out of a run, resets that leave nothing behind, the interact
// button's releases from before a run, a recorded run and pools authored short.
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/jumper/LairoGameControl.h"
#include "minigames/jumper/LarioHeroControl.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/ui/Slider.h"
#include "tests/minigames/GameWindowFixture.h"

namespace {

// New platforms of template 0, at the generate point's height.
class Level final : public engine::RandomSource {
public:
    float Range(float min, float max) override { return (min + max) / 2; }
    int Range(int min, int) override { return min; }
};

// The hero's speed along each axis right after a jump from rest: jumpForce × charge along (1, 1)/√2,
// over its mass.
float LaunchSpeed(float charge) { return 3.0f * charge / std::sqrt(2.0f) / 0.4f; }

class JumperTest : public GameWindowFixture {
protected:
    JumperTest() : GameWindowFixture(6, "Lairo") {}

    LarioHeroControl& Hero() const {
        return *Object(Content() + "/Field/Hero").GetComponent<LarioHeroControl>();
    }
    rapidjson::Document HeroState() const {
        rapidjson::Document hero;
        hero.CopyFrom(Game()["hero"], hero.GetAllocator());
        return hero;
    }
    float Velocity(int axis) const { return HeroState()["velocity"][axis].GetFloat(); }
    float Charge() const { return HeroState()["jumpForceMultiplier"].GetFloat(); }
    float Scale() const { return HeroState()["scale"].GetFloat(); }
    glm::vec2 HeroAt() const {
        const rapidjson::Document hero = HeroState();
        return {hero["position"][0].GetFloat(), hero["position"][1].GetFloat()};
    }
    std::vector<float> PlatformXs() const {
        std::vector<float> xs;
        const rapidjson::Document game = Game();
        for (const auto& platform : game["platforms"].GetArray())
            xs.push_back(platform["position"][0].GetFloat());
        return xs;
    }
    // The hero put at rest at a field position, `velocity` given.
    void PutHero(glm::vec2 at, glm::vec2 velocity = {0, 0}) {
        engine::Transform& field = *Hero().transform().parent();
        auto* body = Hero().GetComponent<engine::Rigidbody2D>();
        body->SetPosition(glm::vec2(field.position()) + at);
        body->SetVelocity(velocity);
    }
    // Holds the button (the interact button or the space key) for `frames` frames, then lets go.
    void Press(bool button, int frames) {
        if (button) {
            InteractButton(true, frames);
            InteractButton(false);
        } else {
            Run("key down space");
            Run("frames " + std::to_string(frames));
            Run("key up space");
            Run("frames 1");
        }
    }
    void StartStanding() {
        Open();
        Start();
        Run("frames 2");
        ASSERT_TRUE(HeroState()["canJump"].GetBool())
            << "the first step on the start platform allows charging";
    }

    Level level_;
    engine::Random::ScopedSource random_{level_};
};

// A tap, too short for one charge step, jumps at 0.4 (an impulse of 1.2); a hold charges 0.05 every
// 0.025 s and the hero shrinks 0.01 a step, up to 2.05 and 0.67 (33 steps), where it stays however long
// the button is held; its release jumps at 2.05 (6.15) and the charge is back at 0.4.
TEST_F(JumperTest, ATapJumpsAtPointFourAndAHoldChargesUpToTwoPointOhFive) {
    for (const bool button : {true, false}) {
        SCOPED_TRACE(button ? "interact button" : "space key");
        Open();
        EXPECT_TRUE(Object("HUDCanvas/InteractButton").activeSelf());
        EXPECT_FALSE(Object("HUDCanvas/Joystick").activeSelf());
        Start();
        Run("frames 2");
        Press(button, 1);
        EXPECT_FLOAT_EQ(Velocity(0), LaunchSpeed(0.4f));
        EXPECT_FLOAT_EQ(Charge(), 0.4f);
        Run("wait 1");

        if (button)
            InteractButton(true, 90);
        else
            Run("key down space"), Run("frames 90");
        EXPECT_NEAR(Charge(), 2.05f, 1e-5f);
        EXPECT_NEAR(Scale(), 0.67f, 1e-5f);
        EXPECT_NEAR(Hero().transform().localScale.y, 0.67f, 1e-5f);
        EXPECT_NEAR(Object(Content() + "/ChargeBox/Bar").GetComponent<engine::Slider>()->value(), 1.0f, 1e-5f)
            << "the gauge full";
        Run("frames 30");
        EXPECT_NEAR(Charge(), 2.05f, 1e-5f) << "held past full charge";
        if (button)
            InteractButton(false);
        else
            Run("key up space"), Run("frames 1");
        EXPECT_NEAR(Velocity(0), LaunchSpeed(2.05f), 1e-3f);
        EXPECT_FLOAT_EQ(Charge(), 0.4f);
        EXPECT_FLOAT_EQ(Scale(), 1.0f);
        Quit();
        SetUp();
    }
}

// Released in the air, the button jumps again with the charge at 0.4: the impulse adds to the speed.
TEST_F(JumperTest, AReleaseInTheAirJumpsAgainAtPointFour) {
    StartStanding();
    Run("key down space");
    Run("frames 40");
    Run("key up space");
    Run("frames 8");  // well off the ground
    const float before = Velocity(0);
    Press(false, 1);
    EXPECT_NEAR(Velocity(0) - before, LaunchSpeed(0.4f), 1e-3f);
}

// Landing 2.3 right of the start scrolls hero and platforms back at 5 units a second; the platform
// pushed past local x -4 is replaced by one at the generate point, for 7 points.
TEST_F(JumperTest, ALandingScrollsTheFieldBackAndEachPlatformLeftBehindScoresSeven) {
    StartStanding();
    const std::vector<float> start = PlatformXs();
    ASSERT_EQ(start.size(), 4u);
    PutHero({start[1], -0.3f});
    Run("wait 0.3");
    EXPECT_TRUE(HeroState()["needMove"].GetBool());
    EXPECT_EQ(Game()["score"].GetDouble(), 7.0) << "the first platform has passed -4";
    Run("wait 0.5");
    EXPECT_FALSE(HeroState()["needMove"].GetBool());
    EXPECT_NEAR(HeroAt().x, start[0], 5.0f / 60) << "back at its start x";
    const std::vector<float> now = PlatformXs();
    ASSERT_EQ(now.size(), 4u) << "one new platform for the one that left";
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(now[i], start[i + 1] - (start[1] - start[0]), 5.0f / 60) << i;
    EXPECT_GT(now[3], now[2]);
    EXPECT_EQ(Object(Content() + "/ScoreBox/ScoreText").GetComponent<engine::Text>()->text, "7");
}

// A fall below the floor line ends the run with its score as game 1. The hero comes back at rest: the
// speed it fell with would carry it on from the start platform.
TEST_F(JumperTest, AFallEndsTheRunOnceAndTheHeroIsBackAtRest) {
    StartStanding();
    Hero().lairoGameControl->score = 14;
    PutHero({-1.9f, -1.5f}, {-6.0f, 0.0f});  // in the gap after the start platform, falling
    for (int frame = 0; frame < 60 && Game()["gameStarted"].GetBool(); ++frame) Run("frames 1");
    EXPECT_EQ(Message(), "游戏结束！得分：14");
    EXPECT_EQ(GameNum(), 1);
    EXPECT_EQ(BestScore(), 14);
    EXPECT_FLOAT_EQ(Velocity(0), 0.0f);
    EXPECT_FLOAT_EQ(Velocity(1), 0.0f);
    EXPECT_NEAR(HeroAt().x, -3.2f, 1e-3f);
    Run("wait 2");
    EXPECT_EQ(Cue("popInfoAudio"), 1) << "one game over";
    EXPECT_EQ(Message(), "游戏结束！得分：14");
    EXPECT_NEAR(HeroAt().x, -3.2f, 1e-3f);
    EXPECT_GT(HeroAt().y, -0.6f) << "standing on the start platform";
    EXPECT_EQ(Game()["score"].GetDouble(), 0.0);
    EXPECT_EQ(Object(Content() + "/ScoreBox/ScoreText").GetComponent<engine::Text>()->text, "0");
}

TEST_F(JumperTest, AFallOutsideARunStillEndsOneWithNothing) {
    Open();
    PutHero({-1.9f, -1.5f});
    Run("wait 0.5");
    EXPECT_EQ(Message(), "游戏结束！得分：0");
    EXPECT_EQ(GameNum(), 1);
}

// A run closed mid-charge leaves nothing of the charge: the hero at full size, the next tap at 0.4.
TEST_F(JumperTest, ARunClosedMidChargeLeavesNoChargeBehind) {
    StartStanding();
    Run("key down space");
    Run("frames 30");
    ASSERT_GT(Charge(), 1.0f);
    Tap(Window() + "/TitleBar/CloseButton");
    Run("key up space");
    Run("frames 1");
    EXPECT_EQ(GameNum(), -1) << "closing records nothing";
    Open();
    EXPECT_FLOAT_EQ(Charge(), 0.4f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(HeroState()["canJump"].GetBool());
    EXPECT_FALSE(HeroState()["needMove"].GetBool());
    EXPECT_FLOAT_EQ(HeroState()["timer"].GetFloat(), 0.0f);
    Start();
    Run("frames 2");
    Press(false, 1);
    EXPECT_FLOAT_EQ(Velocity(0), LaunchSpeed(0.4f));
}

// A release of the interact button before the run (a press between runs, or the held button hidden as
// the window is minimised) is no jump once the run starts.
TEST_F(JumperTest, ReleasesFromBeforeTheRunDoNotJump) {
    for (const bool minimised : {false, true}) {
        SCOPED_TRACE(minimised ? "held while minimised" : "pressed between runs");
        Open();
        InteractButton(true);
        if (minimised) {
            Tap(Window() + "/TitleBar/MinimizeButton");
            Open();
        } else {
            InteractButton(false);
        }
        ASSERT_TRUE(InputManager::pointerUp);
        Start();
        Run("frames 10");
        EXPECT_FLOAT_EQ(Velocity(0), 0.0f);
        EXPECT_NEAR(HeroAt().x, -3.2f, 1e-3f);
        if (minimised) InteractButton(false);
        Quit();
        SetUp();
    }
}

TEST_F(JumperTest, ARecordedRunMakesAFileOfGameOne) {
    PressRecord();
    StartStanding();
    PutHero({PlatformXs()[1], -0.3f});
    Run("wait 1");
    PutHero({-1.9f, -1.5f});
    Run("wait 0.5");
    EXPECT_EQ(Message(), "游戏结束！得分：7");
    Tap("ScreenCanvas/InfoPanel/CloseButton");
    PressRecord();
    EXPECT_EQ(SavedFiles(), (std::vector<GameFile>{{0, 1, 7}}));
}

// A field authored short of templates or starting platforms says so and makes nothing; the game still
// resets and scores without reaching past the pools.
TEST(JumperPoolTest, PoolsAuthoredShortAreErrorLinesNotACrash) {
    const struct {
        int templates;
        int starting;
        const char* line;
    } cases[] = {
        {2, 4, "LairoWindow: the jumper has 2 of its 3 platform templates"},
        {3, 3, "LairoWindow: the jumper has 3 of its 4 starting platforms"},
    };
    for (const auto& c : cases) {
        engine::ClearLog();
        engine::Scene scene;
        engine::GameObject& window = scene.CreateObject("LairoWindow");
        auto& control = window.AddComponent<LairoGameControl>();
        engine::GameObject& platforms = scene.CreateObject("Platforms", &window.transform());
        for (int i = 0; i < c.starting; ++i) scene.CreateObject("Platform", &platforms.transform());
        for (int i = 0; i < c.templates; ++i)
            control.platformPrefabs.push_back(&scene.CreateObject("Template"));
        control.platformParent = &platforms;
        control.platformGeneratePos = &scene.CreateObject("Generate");
        control.larioHeroControl = &scene.CreateObject("Hero").AddComponent<LarioHeroControl>();
        scene.Start();
        EXPECT_FALSE(control.PoolsComplete()) << c.line;
        bool found = false;
        for (const engine::LogLine& line : engine::LogLines()) found |= line.text == c.line;
        EXPECT_TRUE(found) << c.line;
        control.GeneratePlatform();
        control.Reset();
        EXPECT_EQ(platforms.transform().childCount(), c.starting);
    }
}

}  // namespace
