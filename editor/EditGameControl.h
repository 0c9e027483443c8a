#pragma once
// The editing game in the Lr window: sixteen sources, four of each of four types in a random order, come
// one at a time along four lanes; each stopped in its type's lane scores, and the edit's result is the
// scored share in whole percent. While an edit runs, the player seated, Lr's window shown and no game
// window open, the joystick steers the sources and the interact button is hidden; standing, the touch
// controls are the room's and the editor leaves them alone.
#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"

class EditManager;
class IPlayerSeat;

class EditGameControl : public engine::ComponentOf<EditGameControl> {
public:
    static constexpr int kTypes = 4;
    static constexpr int kPerType = 4;
    static constexpr int kSources = kTypes * kPerType;
    static constexpr float kFirstSpeed = 4.0f;   // track units per second
    static constexpr float kSpeedStep = 0.3f;    // added for each later source

    // Scene values. Template i carries a TrackSource of type i; the spawn points sit on the four lanes.
    std::array<engine::Ref<engine::GameObject>, kTypes> trackSources;
    std::array<engine::Ref<engine::GameObject>, kTypes> spawnPos;
    engine::Ref<engine::GameObject> sourcesParent;
    engine::Ref<engine::Text> editScoreText;
    engine::Ref<engine::GameObject> joystickGameObject;
    engine::Ref<engine::GameObject> interactButtonGameObject;
    float endWallFront = 0.0f;  // track units: where the end wall's right side stands
    float endLineX = 0.0f;      // track units: a source whose centre passes it stops there

    float sourceSpeed = kFirstSpeed;
    std::array<int, kTypes> eachTypeCount{};
    int editScore = 0;

    // Found at set-up.
    EditManager* editManager = nullptr;
    IPlayerSeat* playerSeat = nullptr;

    bool editing() const { return editing_; }
    engine::Joystick* joystick() const;

    void StartEdit();
    // Spawns the next source, or ends the edit once all sixteen have been spawned.
    void GenerateSources();
    void EarnScore();
    void EditFinish();

    // N(s × 100 / 16): the whole percentage of s scored sources, halves to even (12.5 gives 12).
    static float Percentage(int scored);
    // Whether the authored templates and spawn points make a playable track; each fault is logged.
    bool CheckTrack() const;

    void Awake() override;
    void Update() override;

private:
    int DrawType();
    void ShowPercentage();
    void SetControls(bool joystickShown, bool interactShown);
    bool GameWindowOpen() const;

    bool editing_ = false;
    bool trackChecked_ = false;
};
