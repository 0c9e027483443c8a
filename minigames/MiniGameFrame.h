#pragma once
// The frame of every mini-game controller, on its game window. A run begins at StartGame (the start
// panel's control), ends at GameOver, which hands the game number and the score to the recording
// (GameFileManager, whether recording or not) and shows "游戏结束！得分：<score>"; Reset returns to idle
// (start panel shown, score 0) and CloseWindow resets and hides the window. A window hidden any other way
// freezes its run.
//
// Each game adds its play and its own clean-up by overriding, and in its activation and deactivation steps
// sets the touch controls it plays with through SetControlsWhileSeated: the joystick and the interact
// button are the room's, so a game changes them only while the player sits at the laptop.
#include <string>
#include <string_view>

#include "core/control/InfoPanelManager.h"
#include "laptop/GameFileManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

class IPlayerSeat;

class MiniGameFrame : public engine::Component {
public:
    static constexpr std::string_view kGameOverText = "游戏结束！得分：";

    // Scene values.
    engine::Ref<engine::Text> scoreText;
    engine::Ref<GameFileManager> gameFileManager;
    engine::Ref<InfoPanelManager> infoPanelManager;
    engine::Ref<engine::GameObject> startGamePanel;  // covers the play field between runs
    bool gameStarted = false;                        // from StartGame until the run ends
    float score = 0.0f;                              // only whole amounts are added
    engine::Ref<engine::GameObject> joystickGameObject;
    engine::Ref<engine::GameObject> interactButtonGameObject;

    // The number that recordings carry: 0 lane battle, 1 platform jumper, 2 shooter, 3 car race,
    // 4 score-only game.
    virtual int GameNumber() const = 0;

    virtual void StartGame();
    // Records the run, shows the game-over message, then Reset.
    virtual void GameOver();
    virtual void Reset();
    void CloseWindow();

    // The score as a whole number: truncated toward zero, held within the 32-bit range.
    static int WholeScore(float score);
    // `prefix` followed by the score in the general number format ("游戏结束！得分：14").
    static std::string ScoreMessage(std::string_view prefix, float score);

protected:
    enum class Control { Leave, Show, Hide };

    // Steps 1 and 2 of a game over: the game number into the recording, the score if it beats its best.
    void RecordRun();
    void ShowMessage(const std::string& text);
    // Sets each touch control as asked while `seat` reports the player seated; standing, the controls
    // are the room's and stay as they are. A missing seat counts as standing.
    void SetControlsWhileSeated(const IPlayerSeat* seat, Control joystick, Control interactButton);
    // For a game shown while the player stands up and sits down again: sitting hides the room's controls,
    // so each frame that finds the player newly seated sets them as asked again. Call from Update.
    void KeepControlsOnSitting(const IPlayerSeat* seat, Control joystick, Control interactButton);
    // Destroys every child of `parent` and detaches it at once, so that from this moment on the parent
    // has none (a destroy alone is carried out later).
    void DestroyChildren(engine::GameObject& parent);
    // The score as a whole number into `scoreText`, if there is one.
    void WriteScore();

private:
    bool wasSeated_ = false;
    static void Apply(const engine::Ref<engine::GameObject>& control, Control wanted);
};
