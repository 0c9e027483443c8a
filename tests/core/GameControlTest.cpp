// Game control, messages, cues and button flags, in the real scene through the real event path.
#include <gtest/gtest.h>

#include "core/control/AudioManager.h"
#include "core/control/GameManager.h"
#include "core/control/InfoPanelManager.h"
#include "core/control/InputManager.h"
#include "core/save/DataPersistenceManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "player/MouseLook.h"
#include "player/PlayerMovement.h"
#include "tests/support/GameFixture.h"

namespace {

// Launches the game for each test and drives it with console lines, or by calling a manager
// directly where no input would reach it. The three pointers refer to objects of the launched
// scene, so after a reload they have to be looked up again with Find.
class GameControlTest : public GameFixture {
protected:
    void SetUp() override {
        Launch();
        movement = Find<PlayerMovement>();
        look = Find<MouseLook>();
        game = Find<GameManager>();
        // A fatal failure in SetUp keeps the test body from running with null pointers.
        ASSERT_TRUE(movement && look && game);
    }
    // The key is held for one frame and released for another, so that calling this twice gives two
    // separate presses.
    void PressBack() {
        Run("key down escape");
        Run("frames 1");
        Run("key up escape");
        Run("frames 1");
    }
    bool Active(const std::string& path) const { return Object(path).activeInHierarchy(); }
    // The cue is chosen by member pointer, as in Cue(&AudioManager::failAudio), and its play count
    // is read from the manager in the current scene.
    int Cue(AudioManager::Cue AudioManager::*cue) const { return (Find<AudioManager>()->*cue)->playCount(); }

    GameManager* game = nullptr;
    PlayerMovement* movement = nullptr;
    MouseLook* look = nullptr;
};

TEST_F(GameControlTest, StartShowsTheOnScreenControlsAndNoPanel) {
    EXPECT_TRUE(Active("HUDCanvas/Joystick"));
    EXPECT_TRUE(Active("HUDCanvas/InteractButton"));
    for (const char* panel :
         {"HUDCanvas/QuitGamePanel", "HUDCanvas/GameOverPanel", "HUDCanvas/IngameInfoPanel",
          "ScreenCanvas/InfoPanel", "ScreenCanvas/QuitLindowsPanel"})
        EXPECT_FALSE(Active(panel)) << panel;
}

TEST_F(GameControlTest, BackKeyWhileWalkingTogglesTheQuitPanelAndTheLocks) {
    PressBack();
    EXPECT_TRUE(Active("HUDCanvas/QuitGamePanel"));
    EXPECT_FALSE(movement->canMove);
    EXPECT_TRUE(look->moveLocked);
    PressBack();
    EXPECT_FALSE(Active("HUDCanvas/QuitGamePanel"));
    EXPECT_TRUE(movement->canMove);
    EXPECT_FALSE(look->moveLocked);

    // Opens the panel a third time, because the cancel button is a second way out and has to undo
    // the same locks as the back key.
    PressBack();
    Run("tap HUDCanvas/QuitGamePanel/Box/CancelButton");
    EXPECT_FALSE(Active("HUDCanvas/QuitGamePanel"));
    EXPECT_TRUE(movement->canMove);
    EXPECT_FALSE(look->moveLocked);
}

TEST_F(GameControlTest, BackKeyWhileSeatedOnlyTogglesTheDesktopQuitPanel) {
    // The seated state is set by hand. With canMove already false, a close that gave movement
    // back, as the walking panel does, would be noticed.
    movement->isSeated = true;
    movement->canMove = false;
    PressBack();
    EXPECT_TRUE(Active("ScreenCanvas/QuitLindowsPanel"));
    EXPECT_FALSE(Active("HUDCanvas/QuitGamePanel"));
    EXPECT_FALSE(look->moveLocked);
    EXPECT_FALSE(movement->canMove) << "movement is left alone";
    PressBack();
    EXPECT_FALSE(Active("ScreenCanvas/QuitLindowsPanel"));
    PressBack();
    Run("tap ScreenCanvas/QuitLindowsPanel/Box/CancelButton");
    EXPECT_FALSE(Active("ScreenCanvas/QuitLindowsPanel"));
}

TEST_F(GameControlTest, OnlyTheFirstGameOverCounts) {
    game->GameOver("你饿死啦！");
    // The second call must change neither the text nor the cue count.
    game->GameOver("笔记本没电关机了...UP主生涯就这样结束了吗...");
    EXPECT_TRUE(Active("HUDCanvas/GameOverPanel"));
    EXPECT_EQ(Object("HUDCanvas/GameOverPanel/Text").GetComponent<engine::Text>()->text, "你饿死啦！");
    EXPECT_EQ(Cue(&AudioManager::failAudio), 1);
    EXPECT_FALSE(movement->canMove);
    EXPECT_TRUE(look->moveLocked);
}

TEST_F(GameControlTest, ClosingTheQuitPanelAfterAGameOverKeepsThePlayerStill) {
    game->GameOver("你饿死啦！");
    // Each pass opens the panel again, since the pass before closed it. The locks must hold both
    // ways, although without a game over the same closing would release them.
    for (const bool byCancel : {false, true}) {
        const char* how = byCancel ? "its cancel" : "the back key again";
        PressBack();
        ASSERT_TRUE(Active("HUDCanvas/QuitGamePanel")) << how;
        if (byCancel)
            game->CancelQuit();  // its button lies under the game-over panel
        else
            PressBack();
        EXPECT_FALSE(Active("HUDCanvas/QuitGamePanel")) << how;
        EXPECT_FALSE(movement->canMove) << how;
        EXPECT_TRUE(look->moveLocked) << how;
    }
}

TEST_F(GameControlTest, MessagesShowTheirPanelReplaceTheTextAndPlayTheCue) {
    // Two messages go to one panel and one to the other. The replaced message still played its
    // cue, which makes three.
    auto* info = Find<InfoPanelManager>();
    info->PopInfo("金钱不足！");
    info->PopInfo("需先购买冰箱！");
    info->PopInGameInfo("体力不够！");
    EXPECT_TRUE(Active("ScreenCanvas/InfoPanel"));
    EXPECT_EQ(Object("ScreenCanvas/InfoPanel/Text").GetComponent<engine::Text>()->text, "需先购买冰箱！");
    EXPECT_TRUE(Active("HUDCanvas/IngameInfoPanel"));
    EXPECT_EQ(Object("HUDCanvas/IngameInfoPanel/Text").GetComponent<engine::Text>()->text, "体力不够！");
    EXPECT_EQ(Cue(&AudioManager::popInfoAudio), 3);
    Run("tap HUDCanvas/IngameInfoPanel/CloseButton");
    EXPECT_FALSE(Active("HUDCanvas/IngameInfoPanel"));
}

TEST_F(GameControlTest, HeadlessCuePlaysForItsClipsLength) {
    engine::AudioSource& cue = *Find<AudioManager>()->hungryAudio;
    ASSERT_GT(cue.clipLength(), 0.1) << "the synthesised cue sounds are in the packaged data";
    cue.Play();
    EXPECT_TRUE(cue.isPlaying());
    // The cast drops the part frame, and the checks stand two frames either side of the end to
    // absorb rounding. For a clip of 30 whole frames they fall at 28, still playing, and at 32,
    // finished.
    const int frames = static_cast<int>(cue.clipLength() / kFrame);
    Run("frames " + std::to_string(frames - 2));
    EXPECT_TRUE(cue.isPlaying());
    Run("frames 4");
    EXPECT_FALSE(cue.isPlaying());
    cue.Play();
    cue.Stop();
    EXPECT_FALSE(cue.isPlaying());
}

TEST_F(GameControlTest, InteractButtonSetsBothPointerFlagsUntilAReaderClearsThem) {
    // The flags are static and outlive a scene, so an earlier test could have left them set. They
    // are cleared again at the end for the next one.
    InputManager::pointerDown = InputManager::pointerUp = false;
    Run("tap HUDCanvas/InteractButton");
    // Five frames pass and both flags still stand: they do not expire with the frame of the tap.
    Run("frames 5");
    EXPECT_TRUE(InputManager::pointerDown);
    EXPECT_TRUE(InputManager::pointerUp);
    InputManager::pointerDown = InputManager::pointerUp = false;
}

TEST_F(GameControlTest, PanelsCoverTheControlsBeneathThem) {
    InputManager::pointerDown = false;
    game->GameOver("你饿死啦！");
    Run("tap HUDCanvas/InteractButton");
    EXPECT_FALSE(InputManager::pointerDown) << "the game-over backdrop takes the press";
}

TEST_F(GameControlTest, RestartDeletesTheSaveAndReloadsAFreshGame) {
    // There must be a save on disk first, or its absence after the restart would prove nothing.
    Run("save");
    ASSERT_FALSE(ReadSave().empty());
    game->GameOver("你饿死啦！");
    Run("tap HUDCanvas/GameOverPanel/RestartButton");
    EXPECT_TRUE(ReadSave().empty()) << "the file is gone before the scene reloads";
    Run("frames 1");
    // Looked up afresh because `game` still points into the scene that was replaced.
    EXPECT_FALSE(Find<GameManager>()->isGameOver) << "a new scene with a new manager";
    EXPECT_FALSE(Active("HUDCanvas/GameOverPanel"));
    EXPECT_EQ(DataPersistenceManager::instance()->CollectState()->money, 10);
    EXPECT_FALSE(HasLogLine("More than one DataPersistenceManager"));
}

TEST_F(GameControlTest, QuitButtonQuitsAndQuittingSaves) {
    PressBack();
    Run("tap HUDCanvas/QuitGamePanel/Box/QuitButton");
    // The button only records the request, and Quit() then carries out the shutdown that writes
    // the save.
    EXPECT_TRUE(app_->quitRequested());
    Quit();
    // rfind from position 0 tests whether the text starts with a brace. It also fails for a
    // missing save, which reads as empty.
    EXPECT_EQ(ReadSave().rfind("{", 0), 0u);
}

}  // namespace
