// The lane battle as the laptop's canvas draws it in a real window: each side's soldiers in its colour
// where the game has walked them, the green hero, and the fallen hero grey under the rebirth countdown.
#include <gtest/gtest.h>

#include "minigames/lanebattle/LotaUnit.h"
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
};

TEST_F(LaneBattleDisplayTest, TheSidesAndTheHeroAreDrawnWhereTheBattleMovesThem) {
    Run("sit");
    Object("ScreenCanvas/LotaWindow").SetActive(true);
    Run("tap " + kContent + "/StartGamePanel/Box/StartButton");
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

}  // namespace
