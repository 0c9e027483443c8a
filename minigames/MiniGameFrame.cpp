/*
 * Carries the run cycle that the mini-games share: starting, ending, reporting the score and
 * setting the touch controls. A run's end goes through RecordRun and ShowMessage to the managers,
 * and then Reset clears the state for the next run. A missing manager costs an error line but does
 * not stop the reset.
 */
#include "minigames/MiniGameFrame.h"

#include <cmath>
#include <limits>

#include "core/control/IPlayerSeat.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

void MiniGameFrame::StartGame() {
    if (startGamePanel) startGamePanel->SetActive(false);
    gameStarted = true;
}

// Detaching is what moves the loop on: the destroy is carried out later, so without SetParent the
// same child would stay at index 0 and the loop would not end.
void MiniGameFrame::DestroyChildren(engine::GameObject& parent) {
    while (engine::Transform* child = parent.transform().GetChild(0)) {
        child->SetParent(nullptr);
        scene().Destroy(child->gameObject());
    }
}

void MiniGameFrame::WriteScore() {
    if (scoreText) scoreText->text = std::to_string(WholeScore(score));
}

void MiniGameFrame::GameOver() {
    // Recording and message both read `score`, so they come before Reset sets it to 0.
    RecordRun();
    ShowMessage(ScoreMessage(kGameOverText, score));
    Reset();
}

void MiniGameFrame::Reset() {
    score = 0.0f;
    gameStarted = false;
    if (startGamePanel) startGamePanel->SetActive(true);
}

void MiniGameFrame::CloseWindow() {
    // Reset is virtual, so a game's own clean-up runs here, while the window is still active.
    Reset();
    gameObject().SetActive(false);
}

// Casting a NaN or an out-of-range float to int is undefined, so those cases are settled before
// the cast. 14.9 gives 14, and 3e9 gives 2147483647.
int MiniGameFrame::WholeScore(float score) {
    if (std::isnan(score)) return 0;
    // Bounds exactly representable as floats, so the comparison and the cast are both exact.
    constexpr float kAbove = 2147483648.0f;
    if (score >= kAbove) return std::numeric_limits<int>::max();
    if (score <= -kAbove) return std::numeric_limits<int>::min();
    return static_cast<int>(score);
}

std::string MiniGameFrame::ScoreMessage(std::string_view prefix, float score) {
    return std::string(prefix) + std::to_string(WholeScore(score));
}

void MiniGameFrame::RecordRun() {
    if (!gameFileManager) {
        engine::LogError(gameObject().name + ": no GameFileManager, the run of game " +
                         std::to_string(GameNumber()) + " is not recorded");
        return;
    }
    // The game number goes in first, so that it is in place when the score arrives.
    gameFileManager->currentGameNum = GameNumber();
    gameFileManager->CurrentScoreChange(WholeScore(score));
}

void MiniGameFrame::ShowMessage(const std::string& text) {
    if (infoPanelManager)
        infoPanelManager->PopInfo(text);
    else
        engine::LogError(gameObject().name + ": no InfoPanelManager to show \"" + text + "\"");
}

void MiniGameFrame::SetControlsWhileSeated(const IPlayerSeat* seat, Control joystick,
                                           Control interactButton) {
    if (!seat || !seat->IsSeated()) return;
    Apply(joystickGameObject, joystick);
    Apply(interactButtonGameObject, interactButton);
}

void MiniGameFrame::KeepControlsOnSitting(const IPlayerSeat* seat, Control joystick, Control interactButton) {
    // Acts on the change from standing to seated, not on every seated frame. `wasSeated_` starts
    // false, so a player already seated at the first call counts as newly seated.
    const bool seated = seat && seat->IsSeated();
    if (seated && !wasSeated_) SetControlsWhileSeated(seat, joystick, interactButton);
    wasSeated_ = seated;
}

void MiniGameFrame::Apply(const engine::Ref<engine::GameObject>& control, Control wanted) {
    if (control && wanted != Control::Leave) control->SetActive(wanted == Control::Show);
}
