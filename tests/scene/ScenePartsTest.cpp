// A part missing from the scene is an error line naming it, and the game goes on without what needed
// it: in the wiring between places, and in the components that read their widgets by child index.
#include <gtest/gtest.h>

#include <cctype>

#include "core/control/GameManager.h"
#include "laptop/GamePanelSwitch.h"
#include "laptop/IconDisplay.h"
#include "platform/base/Log.h"
#include "player/PlayerMovement.h"
#include "tests/support/GameFixture.h"

namespace {

// Runs the game with parts of its scene missing and checks both the error lines and what still
// works. The first test builds the full scene, clears a few handles between building and
// connecting, then plays on by scripted input. The second kind gets an empty scene for each case:
// the case's own function builds a bare object, drives it to the missing child, and the test
// compares the errors logged with the one expected. Both rest on the shared log, which the second
// kind empties before each case.
class ScenePartsTest : public GameFixture {
protected:
    bool Active(const std::string& path) const { return Object(path).activeInHierarchy(); }
};

TEST_F(ScenePartsTest, WiringAgainstAbsentPartsLogsEachAndTheGamePlaysOn) {
    LaunchScene([](engine::Scene& scene) {
        SceneParts parts = BuildPlaces(scene, PlainSave());
        // Only the handles are cleared, after BuildPlaces and before ConnectPlaces reads them. The
        // objects stay in the scene, so the taps further down can still reach the unwired buttons
        // by path.
        parts.hud.joystick = nullptr;
        parts.hud.cancelQuitButton = nullptr;
        parts.laptopScreen.quitButton = nullptr;
        parts.room.watchScreenPos = nullptr;
        ConnectPlaces(scene, parts);
    });
    // Four cleared handles give five lines, because the joystick has two users and each reports it
    // for itself.
    for (const char* line :
         {"Scene: HUDCanvas has no Joystick, game control goes without it",
          "Scene: HUDCanvas has no Joystick, the player's movement goes without it",
          "Scene: HUDCanvas has no QuitGamePanel/Box/CancelButton, its click goes without it",
          "Scene: ScreenCanvas has no QuitLindowsPanel/Box/QuitButton, its click goes without it",
          "Scene: the room has no WatchScreenPos, the seated view goes without it"})
        EXPECT_TRUE(HasLogLine(line)) << line;

    // The back key still offers to quit; the unwired cancel button does nothing.
    Run("key down escape");
    Run("frames 1");
    Run("key up escape");
    Run("tap HUDCanvas/QuitGamePanel/Box/CancelButton");
    EXPECT_TRUE(Active("HUDCanvas/QuitGamePanel"));
    // The call stands in for the dead cancel button, before the steps at the desk.
    Find<GameManager>()->CancelQuit();

    Run("sit");
    Run("wait 1");
    // Sitting down works even though the position for the seated view is absent.
    EXPECT_TRUE(Find<PlayerMovement>()->isSeated);
    Run("tap ScreenCanvas/Desktop/Taskbar/StartButton");
    Run("tap ScreenCanvas/QuitLindowsPanel/Box/QuitButton");
    // The quit button was tapped without a listener, so no quit may have been requested. The
    // cancel button in the same box kept its wiring and is used next.
    EXPECT_FALSE(app_->quitRequested());
    Run("tap ScreenCanvas/QuitLindowsPanel/Box/CancelButton");
    Run("tap ScreenCanvas/Desktop/Icons/SettingsIcon");  // the desktop works around the missing part
    EXPECT_TRUE(Active("ScreenCanvas/SettingsWindow"));
}

// Bare objects that lack the child a component reads by index.
struct MissingChild {
    // Doubles as the test's name once the generator at the end has turned it into an identifier,
    // so two cases must not reduce to the same letters and digits.
    const char* what;
    // Builds the objects in an empty scene and runs them up to the read that fails; it may hold
    // checks of its own.
    std::function<void(engine::Scene&)> use;
    // The whole text of the expected line, compared for equality and not as a fragment.
    const char* line;
};

class MissingChildTest : public ::testing::TestWithParam<MissingChild> {
protected:
    // The log outlives a single test, so errors left by an earlier one would break the exact
    // comparison. Echo is off because the error here is expected.
    MissingChildTest() {
        engine::SetLogEcho(false);
        engine::ClearLog();
    }
    ~MissingChildTest() override { engine::SetLogEcho(true); }
};

TEST_P(MissingChildTest, IsOneErrorLineAndNoCrash) {
    engine::Scene scene;
    GetParam().use(scene);
    // Comparing the full list catches a missing line, a wrong one and a second one alike; lines of
    // other levels are ignored.
    std::vector<std::string> errors;
    for (const engine::LogLine& line : engine::LogLines())
        if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    EXPECT_EQ(errors, std::vector<std::string>{GetParam().line});
}

INSTANTIATE_TEST_SUITE_P(
    Components, MissingChildTest,
    ::testing::Values(MissingChild{"an icon without its picture",
                                   [](engine::Scene& scene) {
                                       scene.CreateObject("BareIcon").AddComponent<IconDisplay>();
                                       scene.Start();
                                   },
                                   "IconDisplay: no child 0 under \"BareIcon\""},
                      MissingChild{"a game-over panel without its text",
                                   [](engine::Scene& scene) {
                                       auto& game =
                                           scene.CreateObject("GameManager").AddComponent<GameManager>();
                                       // The panel has no children, so the text lookup fails, yet
                                       // GameOver must still show the panel.
                                       game.gameOverPanel = &scene.CreateObject("GameOverPanel");
                                       scene.Start();
                                       game.GameOver("你饿死啦！");
                                       EXPECT_TRUE(game.gameOverPanel->activeSelf());
                                   },
                                   "GameManager: no child 0 under \"GameOverPanel\""},
                      MissingChild{"a game window whose game is past the games",
                                   [](engine::Scene& scene) {
                                       engine::GameObject& games = scene.CreateObject("Games");
                                       // The single game is child 0, so index 3 set below lies
                                       // past the end.
                                       engine::GameObject& only =
                                           scene.CreateObject("OnlyGame", &games.transform());
                                       engine::GameObject& window = scene.CreateObject("Window");
                                       // The window is off while its fields are set and the scene
                                       // starts, so the switch first acts on the SetActive(true)
                                       // below.
                                       window.SetActive(false);
                                       auto& gameSwitch = window.AddComponent<GamePanelSwitch>();
                                       gameSwitch.gamesParent = &games;
                                       gameSwitch.GamePanelIndex = 3;
                                       scene.Start();
                                       window.SetActive(true);
                                       // The game at another index is off although index 3 gave
                                       // nothing to show.
                                       EXPECT_FALSE(only.activeSelf());
                                       // Closing must not log the missing child again, or the list
                                       // would hold two lines.
                                       window.SetActive(false);
                                   },
                                   "GamePanelSwitch: no child 3 under \"Games\""},
                      MissingChild{"a player body without its model",
                                   [](engine::Scene& scene) {
                                       scene.CreateObject("Player").AddComponent<PlayerMovement>();
                                       scene.Start();
                                   },
                                   "PlayerMovement: no child 0 under \"Player\""}),
    [](const ::testing::TestParamInfo<MissingChild>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names.
        std::string name;  // "an icon without" becomes "AnIconWithout"
        bool wordStart = true;
        for (const char* c = info.param.what; *c; ++c) {
            // The cast matters because isalnum and toupper are undefined for negative char values.
            // Other characters are dropped, and only a space starts a new capital: "a game-over
            // panel" becomes "AGameoverPanel".
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            wordStart = *c == ' ';
        }
        return name;
    });

}  // namespace
