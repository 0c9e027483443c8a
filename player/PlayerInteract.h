#pragma once
// The player's use of the room, on the player's body: every frame a ray from the main camera looks for an
// interactable object within reach, the prompt label names it and says how to use it, and the interact
// button (or the space key) uses it. A press of the button while nothing is in reach is kept until the
// ray meets something, so a player may press first and turn to the object after. It also makes the
// player faint when stamina runs out, whether or not the player can move.
#include <optional>

#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class AudioManager;
class DataPersistenceManager;
class DayChange;
class InfoPanelManager;
class LaptopCharger;
class PlayerMovement;
class PlayerStatus;

class PlayerInteract : public engine::ComponentOf<PlayerInteract> {
public:
    static constexpr int kBikeStamina = 50;      // spent by one use of the bike
    static constexpr float kSleepBelow = 30.0f;  // stamina at most this lets the player sleep
    static constexpr int kBedStamina = 100;
    static constexpr int kSimpleBedStamina = 60;
    static constexpr int kSimpleBedHunger = 2;     // cost of a night on the makeshift bed
    static constexpr float kFallWarningAt = 2.0f;  // stamina at or below: the fainting message
    static constexpr float kFaintAt = 1.0f;        // stamina at or below: the player faints
    static constexpr int kFaintStamina = 50;
    static constexpr int kFaintHunger = 3;
    static constexpr float kLyingSeconds = 2.0f;
    static constexpr int kLyingPlaceChild = 1;  // of a bed
    static constexpr const char* kNotEnoughStamina = "体力不够！";
    static constexpr const char* kTooRestedToSleep = "体力低于30才可以睡觉";
    static constexpr const char* kFallen = "你体力不支，累倒了！";

    // Scene values.
    float rayCastDistance = 1.7f;        // reach of the ray, world units
    engine::Ref<engine::Text> infoText;  // the prompt; its object is shown while the ray meets something
    engine::LayerMask interactable = 0;  // the layers the ray can meet
    engine::Ref<engine::GameObject> cyclePanel;  // shown when the bike has been used; it hides itself
    // The interact button's picture: dimmed while standing in frames whose ray meets nothing (its colour
    // only: it still takes presses). Seated it is a game's button and never dimmed.
    engine::Ref<engine::Image> interactButtonImage;

    // The fainting message has been shown and not yet re-armed (by the next-day panel's fade).
    bool hasFallen = false;

    // Found at set-up; each one missing leaves out what it does.
    PlayerMovement* playerMovement = nullptr;
    PlayerStatus* playerStatus = nullptr;
    AudioManager* audioManager = nullptr;
    LaptopCharger* powerController = nullptr;
    DayChange* zodadivoManager = nullptr;
    DataPersistenceManager* dataPersistenceManager = nullptr;
    InfoPanelManager* infoPanelManager = nullptr;

    // The ray, the prompt, then Interact with what the ray met. Frame step only.
    void OnRayCast();
    // Uses the object of `hit` by its tag, in a frame in which the space key went down or the interact
    // button's flag (InputManager::pointerDown) is set; the flag is cleared after any use, known tag or not.
    void Interact(engine::Transform& hit);
    // Lays the player on the bed's lying place (child 1) for kLyingSeconds, its body out of the collision
    // world, then puts it back where it stood, facing the world's forward direction.
    engine::Routine sleep(engine::Transform& hit);

    void Start() override;
    void Update() override;

private:
    void ShowPrompt(bool shown);
    void DimInteractButton(bool dimmed);
    std::optional<glm::vec4> buttonColour_;  // as authored, taken on the first dimming
    void Pedal();
    void Sleep(engine::Transform& bed, int stamina, int hunger);
    void CheckFainting();
    void Message(const char* text);
    void Save();
};
