#pragma once
// The player's use of the room, on the player's body: every frame a ray from the main camera looks for an
// interactable object within reach, the prompt label names it and says how to use it, and the interact
// button (or the space key) uses it. A press of the button while nothing is in reach is kept until the
// ray meets something, so a player may press first and turn to the object after.
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

class PlayerMovement;

class PlayerInteract : public engine::ComponentOf<PlayerInteract> {
public:
    // Scene values.
    float rayCastDistance = 1.7f;        // reach of the ray, world units
    engine::Ref<engine::Text> infoText;  // the prompt; its object is shown while the ray meets something
    engine::LayerMask interactable = 0;  // the layers the ray can meet

    // Found at set-up.
    PlayerMovement* playerMovement = nullptr;

    // The ray, the prompt, then Interact with what the ray met. Frame step only.
    void OnRayCast();
    // Uses the object of `hit` by its tag, in a frame in which the space key went down or the interact
    // button's flag (InputManager::pointerDown) is set; the flag is cleared after any use, known tag or not.
    void Interact(engine::Transform& hit);

    void Start() override;
    void Update() override;

private:
    void ShowPrompt(bool shown);
};
