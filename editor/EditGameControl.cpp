/*
 * Runs one round of the editing game. StartEdit clears the track and spawns the first source; from
 * then on each TrackSource that stops reports its score and calls GenerateSources for the next.
 * Once sixteen have been spawned, that same call ends the round, and EditFinish hands the
 * percentage to EditManager. Update keeps the touch controls in the editor's state meanwhile.
 */
#include "editor/EditGameControl.h"

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "core/control/IPlayerSeat.h"
#include "editor/EditManager.h"
#include "editor/TrackSource.h"
#include "minigames/MiniGameFrame.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Scene.h"

void EditGameControl::Awake() {
    editManager = scene().FindObjectOfType<EditManager>();
    playerSeat = scene().FindObjectOfType<IPlayerSeat>();
    // Checked once here; GenerateSources relies on the result and dereferences templates and spawn
    // points without testing them again.
    trackChecked_ = CheckTrack();
}

engine::Joystick* EditGameControl::joystick() const {
    return joystickGameObject ? joystickGameObject->GetComponent<engine::Joystick>() : nullptr;
}

// Call only while no edit runs: the speed and the type counts are reset by EditFinish, not here.
// Stopped sources stay on the track after a round, which is why the previous ones are destroyed
// first.
void EditGameControl::StartEdit() {
    if (sourcesParent) {
        const std::vector<engine::Transform*> previous = sourcesParent->transform().children();
        for (engine::Transform* child : previous) scene().Destroy(child->gameObject());
    }
    editScore = 0;
    ShowPercentage();
    editing_ = true;
    GenerateSources();
    // GenerateSources may already have ended the edit on an unplayable track; the joystick must
    // then stay hidden.
    if (editing_) SetControls(true, false);
}

void EditGameControl::GenerateSources() {
    // The counts add up to the number of sources spawned so far. An unplayable track ends through
    // the same path with 0%, so EditManager still returns to idle.
    if (std::accumulate(eachTypeCount.begin(), eachTypeCount.end(), 0) >= kSources || !trackChecked_) {
        if (!trackChecked_) engine::LogError("EditGameControl: the track is not playable, the edit ends at once");
        EditFinish();
        return;
    }
    const int type = DrawType();
    // The lane is drawn independently of the type, so a source may start in its own lane or in
    // another one.
    const int lane = engine::Random::Range(0, kTypes);
    engine::GameObject& copy = scene().Instantiate(*trackSources[type], &sourcesParent->transform());
    copy.SetActive(true);
    copy.transform().SetPosition(spawnPos[lane]->transform().position());
    auto* source = copy.GetComponent<TrackSource>();
    source->isActive = true;
    source->moveSpeed = sourceSpeed;
    eachTypeCount[type] += 1;  // by the drawn type: the copy's authored type was checked at set-up
    // The first source moves at 4.0, the second at 4.3 and the sixteenth at 4.0 + 15 × 0.3 = 8.5.
    sourceSpeed += kSpeedStep;
}

// Must come before GenerateSources for the same source: after the last one, that call reports
// editScore as it stands.
void EditGameControl::EarnScore() {
    editScore += 1;
    ShowPercentage();
}

void EditGameControl::EditFinish() {
    sourceSpeed = kFirstSpeed;
    eachTypeCount.fill(0);
    editing_ = false;
    if (editManager)
        editManager->FinishEdit(Percentage(editScore));
    else
        engine::LogError("EditGameControl: no EditManager, the edit's result is lost");
    SetControls(false, false);
}

float EditGameControl::Percentage(int scored) {
    // 0.0625 is 1 / 16 and must change together with kSources. Six scored sources give 37.5, which
    // rounds to the even 38; eleven give 68.75, so 69.
    return std::nearbyint(static_cast<float>(scored) * 100.0f * 0.0625f);
}

bool EditGameControl::CheckTrack() const {
    bool playable = true;
    auto fault = [&playable](const std::string& line) {
        engine::LogError("EditGameControl: " + line);
        playable = false;
    };
    if (!sourcesParent) fault("no container for the sources");
    for (int i = 0; i < kTypes; ++i) {
        const TrackSource* source = trackSources[i] ? trackSources[i]->GetComponent<TrackSource>() : nullptr;
        if (!source)
            fault("source template " + std::to_string(i) + " is missing or has no TrackSource");
        else if (source->sourceType != i)
            fault("source template " + std::to_string(i) + " has type " + std::to_string(source->sourceType));
        if (!spawnPos[i]) fault("spawn point " + std::to_string(i) + " is missing");
    }
    return playable;
}

// Runs only while Lr's window is shown: that is one of the conditions for the edit's touch controls.
// Cost while an edit runs: one walk over the scene's objects for the open game windows.
void EditGameControl::Update() {
    if (editing_ && !GameWindowOpen()) SetControls(true, false);
}

// Redraws until it hits a type with copies left: with counts 4, 4, 3, 4 only type 2 ends the loop.
// It needs at least one such type, which the sum check in GenerateSources guarantees.
int EditGameControl::DrawType() {
    int type = engine::Random::Range(0, kTypes);
    while (eachTypeCount[type] >= kPerType) type = engine::Random::Range(0, kTypes);
    return type;
}

void EditGameControl::ShowPercentage() {
    if (editScoreText) editScoreText->text = std::to_string(static_cast<int>(Percentage(editScore))) + "%";
}

// Standing, the touch controls walk the player: only a seated player's are the editor's to change.
void EditGameControl::SetControls(bool joystickShown, bool interactShown) {
    if (!playerSeat || !playerSeat->IsSeated()) return;
    if (joystickGameObject && joystickGameObject->activeSelf() != joystickShown)
        joystickGameObject->SetActive(joystickShown);
    if (interactButtonGameObject && interactButtonGameObject->activeSelf() != interactShown)
        interactButtonGameObject->SetActive(interactShown);
}

bool EditGameControl::GameWindowOpen() const { return !scene().FindObjectsOfType<MiniGameFrame>().empty(); }
