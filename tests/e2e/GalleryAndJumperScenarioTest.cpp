// The shooter and the platform jumper in the real game with real save files on disk: bought in Riraz
// with the money of a save and opened from their desktop icons; and, from a save that owns each, a run
// played with real input while recording, whose game file carries the game's number and the run's score.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "platform/base/Random.h"
#include "tests/e2e/ScenarioFixture.h"

namespace {

constexpr const char* kRecordButton = "ScreenCanvas/Desktop/Taskbar/RecordButton";

class GalleryAndJumperScenarioTest : public ScenarioFixture {
protected:
    void SitDown() {
        Run("wait 0.3");  // past the restore step
        Run("sit");
        Run("frames 2");
    }
    std::vector<std::string> Windows() const {
        std::vector<std::string> names;
        const rapidjson::Document windows = DumpSection("windows");
        for (const auto& name : windows.GetArray()) names.emplace_back(name.GetString());
        return names;
    }
    rapidjson::Document Game(const std::string& window) const {
        rapidjson::Document game;
        game.CopyFrom(DumpSection("games")[window.c_str()], game.GetAllocator());
        return game;
    }
    bool Running(const std::string& window) const { return Game(window)["gameStarted"].GetBool(); }
    // The score that the game-over message shows.
    int EndScore() const {
        std::smatch score;
        const std::string over = Message();
        if (!std::regex_search(over, score, std::regex("游戏结束！得分：([0-9]+)"))) {
            ADD_FAILURE() << over;
            return -1;
        }
        return std::stoi(score[1]);
    }
    // Shoots every figure that is up, every quarter second, for three seconds; then lets the next
    // figures fire until the lives run out.
    void PlayTheShooter() {
        for (int volley = 0; volley < 12; ++volley) {
            const rapidjson::Document shooter = Game("CLGOWindow");
            for (const auto& figure : shooter["figuresUp"].GetArray())
                Tap("ScreenCanvas/CLGOWindow/Content/Enemies/Enemy" + std::to_string(figure.GetInt()));
            Run("wait 0.25");
        }
        for (int second = 0; second < 30 && Running("CLGOWindow"); ++second) Run("wait 1");
    }
    // Jumps with the space key as a player would: held long enough to reach the next platform, three
    // times, then too briefly, into the gap before it. The reach grows with the square of the charge,
    // which grows 0.05 every other frame from 0.4.
    void PlayTheJumper() {
        for (int jump = 0; jump < 4 && Running("LairoWindow"); ++jump) {
            const rapidjson::Document jumper = Game("LairoWindow");
            const float heroX = jumper["hero"]["position"][0].GetFloat();
            float distance = 0.0f;
            for (const auto& platform : jumper["platforms"].GetArray())
                if (const float x = platform["position"][0].GetFloat();
                    x > heroX + 0.5f && (distance == 0.0f || x - heroX < distance))
                    distance = x - heroX;
            const float reach = jump < 3 ? distance : distance / 2;
            const float charge = std::sqrt(reach * 9.81f * 3.5f * 0.4f * 0.4f / 9.0f);
            Run("key down space");
            Run("frames " + std::to_string(std::max(1, static_cast<int>(2 * (charge - 0.4f) / 0.05f))));
            Run("key up space");
            Run("wait 1.5");
        }
    }

    engine::SeededRandom seeded_{11};
    engine::Random::ScopedSource random_{seeded_};
};

TEST_F(GalleryAndJumperScenarioTest, BothAreBoughtInRirazAndOpenedFromTheirIcons) {
    GameData saved;
    saved.money = 700;
    WriteSave(GameDataToJson(saved));
    Launch();
    SitDown();
    Tap("ScreenCanvas/Desktop/Icons/RirazIcon");
    Run("frames 1");
    Tap("ScreenCanvas/RirazWindow/Content/Shelf/Cards/LairoCard/BuyButton");
    Tap("ScreenCanvas/RirazWindow/Content/Shelf/Cards/CLGOCard/BuyButton");
    EXPECT_EQ(DumpSection("vitals")["money"].GetInt(), 0) << "200 and 500";
    const GameData bought = Saved();
    EXPECT_TRUE(bought.gamesBought.at(1) && bought.gamesBought.at(2)) << "saved at once";
    Tap("ScreenCanvas/RirazWindow/TitleBar/CloseButton");
    for (const auto& [icon, window] :
         {std::pair{"DesktopIcon6", "LairoWindow"}, std::pair{"DesktopIcon7", "CLGOWindow"}}) {
        Tap(std::string("ScreenCanvas/Desktop/Icons/") + icon);
        EXPECT_EQ(Windows(), std::vector<std::string>{window});
        EXPECT_TRUE(Game(window)["active"].GetBool());
        Tap("ScreenCanvas/" + std::string(window) + "/TitleBar/CloseButton");
    }
}

TEST_F(GalleryAndJumperScenarioTest, ARecordedRunOfEachFromASaveThatOwnsItMakesItsGameFile) {
    const struct {
        int slot;
        int appID;
        const char* key;
        int gameNum;
    } games[] = {{2, 7, "CLGO", 2}, {1, 6, "Lairo", 1}};
    for (const auto& game : games) {
        SCOPED_TRACE(game.key);
        GameData owner;
        owner.gamesBought[game.slot] = true;
        WriteSave(GameDataToJson(owner));
        Launch();
        SitDown();
        Tap(kRecordButton);
        Tap("ScreenCanvas/Desktop/Icons/DesktopIcon" + std::to_string(game.appID));
        const std::string window = std::string(game.key) + "Window";
        Tap("ScreenCanvas/" + window + "/Content/StartGamePanel/Box/StartButton");
        ASSERT_TRUE(Running(window));
        if (game.gameNum == 2)
            PlayTheShooter();
        else
            PlayTheJumper();
        ASSERT_FALSE(Running(window)) << "the run has ended";
        const int score = EndScore();
        EXPECT_GT(score, 0);
        Tap("ScreenCanvas/InfoPanel/CloseButton");
        Tap("ScreenCanvas/" + window + "/TitleBar/CloseButton");
        Tap(kRecordButton);
        const GameData recorded = Saved();
        ASSERT_EQ(recorded.gameFiles.size(), 1u);
        EXPECT_EQ(recorded.gameFiles[0].gameNum, game.gameNum);
        EXPECT_EQ(recorded.gameFiles[0].gameScore, score);
        Quit();
    }
}

}  // namespace
