// The lane battle as the laptop's canvas draws it in a real window: each side's soldiers in its colour
// where the game has walked them, the green hero, the fallen hero grey under the rebirth countdown, and
// what walks drawn over the bases and the wild units it meets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/lanebattle/LotaUnit.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/ui/RectTransform.h"
#include "tests/window/WindowedGameFixture.h"

namespace {

using engine::gfx::Image;

const std::string kContent = "ScreenCanvas/LotaWindow/Content";

bool AllyBlue(glm::u8vec4 p) { return p.b > 190 && p.r < 140 && p.g < 200; }
bool EnemyRed(glm::u8vec4 p) { return p.r > 190 && p.g < 130 && p.b < 130; }
bool HeroGreen(glm::u8vec4 p) { return p.g > 160 && p.r < 130 && p.b < 140; }

class LaneBattleDisplayTest : public WindowedGameFixture {
protected:
    Image Canvas() {
        console_->RunFrames(1);
        return WorldCanvasImage("ScreenCanvas");
    }
    // Pixels of `path`'s picture that pass `test`, as a share of its rectangle.
    template <class Test>
    double Share(const Image& image, const std::string& path, Test test) const {
        const glm::ivec4 rect = InImage(path, image);
        return rect.z * rect.w > 0 ? static_cast<double>(Pixels(image, rect, test)) / (rect.z * rect.w) : 0.0;
    }
    void Begin() {
        Run("sit");
        Object("ScreenCanvas/LotaWindow").SetActive(true);
        Run("tap " + kContent + "/StartGamePanel/Box/StartButton");
    }
    // Puts a fighter on another's centre and holds it there: a kinematic body is not pushed off.
    void PutOn(const std::string& walker, const std::string& under) {
        engine::GameObject& object = Object(kContent + "/" + walker);
        object.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::BodyType2D::Kinematic);
        object.GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
        object.transform().SetPosition(Object(kContent + "/" + under).transform().position());
    }
};

TEST_F(LaneBattleDisplayTest, TheSidesAndTheHeroAreDrawnWhereTheBattleMovesThem) {
    Begin();
    Run("joystick 0.2 1");
    Run("wait 2");
    Run("joystick 0 0");
    Run("wait 1");
    Image image = Canvas();
    Photograph("lane_battle_running");
    const std::string ally = kContent + "/AllyUnits/AllyUnit/Body";
    const std::string enemy = kContent + "/EnemyUnits/EnemyUnit/Body";
    const std::string hero = kContent + "/Hero/Body";
    EXPECT_GT(Share(image, ally, AllyBlue), 0.08) << "an allied soldier, blue, on its lane";
    EXPECT_GT(Share(image, enemy, EnemyRed), 0.08) << "an enemy soldier, red";
    EXPECT_EQ(Share(image, enemy, AllyBlue), 0.0);
    EXPECT_GT(Share(image, hero, HeroGreen), 0.08) << "the hero, green, where the joystick took it";

    Object(kContent + "/Hero").GetComponent<LotaUnit>()->currentHealth = 0;
    Run("frames 2");
    image = Canvas();
    Photograph("lane_battle_hero_fallen");
    EXPECT_LT(Share(image, hero, HeroGreen), 0.02) << "grey while fallen";
    const glm::ivec4 panel = InImage(kContent + "/RebirthPanel", image);
    EXPECT_GT(DarkPixels(image, panel, 60), panel.z * panel.w / 2) << "the rebirth panel over the field";
}

// The bases and the wild units come later among the battlefield's children than the lane units and the
// hero, yet draw beneath them.
TEST_F(LaneBattleDisplayTest, WhatWalksDrawsOverTheBasesAndTheWildUnits) {
    Begin();
    PutOn("Hero", "Bases/Enemies");
    PutOn("AllyUnits/AllyUnit", "Wild/Dragon");
    PutOn("EnemyUnits/EnemyUnit", "Bases/Ours");
    const Image image = Canvas();
    Photograph("lane_battle_walkers_on_top");
    EXPECT_GT(Share(image, kContent + "/Hero/Body", HeroGreen), 0.08) << "the hero over the enemy base";
    EXPECT_GT(Share(image, kContent + "/AllyUnits/AllyUnit/Body", AllyBlue), 0.08)
        << "a soldier over the dragon";
    EXPECT_GT(Share(image, kContent + "/EnemyUnits/EnemyUnit/Body", EnemyRed), 0.08)
        << "an enemy soldier over the player's base";
}

// Seated, the raised joystick lies over the lower left of the laptop's screen (and the interact button, when
// shown, over the lower right): at every phone and desktop shape the panels' labels must stay clear of them,
// or the player cannot read the health they fight for.
class LaneBattleLayoutTest : public LaneBattleDisplayTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        Launch();
        OpenWindow(GetParam(), "请将手机横过来玩");
    }
    // Where a laptop canvas object shows in the frame: the bounds of its projected corners.
    engine::Rect OnScreen(const std::string& path) const {
        const engine::Rect r = Object(path).GetComponent<engine::RectTransform>()->PixelRect();
        engine::Rect bounds{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (glm::vec2 corner : {r.min, r.max, glm::vec2(r.min.x, r.max.y), glm::vec2(r.max.x, r.min.y)}) {
            const glm::vec2 at = ScreenPixelOfCanvasPoint("LaptopScreen", corner);
            bounds.min = glm::min(bounds.min, at);
            bounds.max = glm::max(bounds.max, at);
        }
        return bounds;
    }
};

TEST_P(LaneBattleLayoutTest, TheSeatedControlsLeaveTheHerosRowsAndTheScoreReadable) {
    Begin();
    Run("frames 2");
    const glm::ivec2 size = GetParam();
    Photograph("lane_battle_seated_" + std::to_string(size.x) + "x" + std::to_string(size.y));
    ASSERT_TRUE(Object("HUDCanvas/Joystick").activeInHierarchy()) << "the game shows it while seated";
    std::vector<engine::Rect> controls;  // the seated controls on show
    for (const char* control : {"HUDCanvas/Joystick", "HUDCanvas/InteractButton"})
        if (Object(control).activeInHierarchy())
            controls.push_back(Object(control).GetComponent<engine::RectTransform>()->PixelRect());
    std::vector<std::string> labels;
    for (int row = 0; row < 6; ++row)
        for (const char* kind : {"Caption", "Value"})
            labels.push_back("HeroPanel/Status/" + std::string(kind) + std::to_string(row));
    for (const char* name : {"ScoreLabel", "ScoreText", "WaveLabel", "WaveText", "AllyLegend", "EnemyLegend",
                             "HeroLegend", "Hint"})
        labels.push_back("BattlePanel/" + std::string(name));
    for (const std::string& label : labels)
        for (const engine::Rect& control : controls) {
            const engine::Rect shown = OnScreen(kContent + "/" + label);
            EXPECT_FALSE(control.Overlaps(shown))
                << label << " at (" << shown.min.x << ", " << shown.min.y << ")-(" << shown.max.x << ", "
                << shown.max.y << ") under a control at (" << control.min.x << ", " << control.min.y << ")-("
                << control.max.x << ", " << control.max.y << ")";
        }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, LaneBattleLayoutTest,
                         testing::Values(glm::ivec2(800, 480), glm::ivec2(1280, 720), glm::ivec2(1600, 720),
                                         glm::ivec2(720, 1280)),
                         [](const auto& size) {
                             return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
                         });

}  // namespace
