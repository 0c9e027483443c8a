#pragma once
// The panel on which the player names the channel, opened while the name is still "nullName". Looking
// around is off while it shows; on closing, the look is locked again if the player's state calls for it
// (seated, game over, a quit panel open), so that the site's drags never turn a seated player's camera.
#include "platform/scene/Component.h"
#include "platform/ui/InputField.h"

class GameManager;
class MouseLook;
class ZodadivoManager;

class EnterNamePanel : public engine::ComponentOf<EnterNamePanel> {
public:
    engine::Ref<engine::InputField> inputField;  // scene value: the name input

    // Found at set-up; any may be missing (logged).
    ZodadivoManager* zodadivoManager = nullptr;
    MouseLook* mouseLook = nullptr;
    GameManager* gameManager = nullptr;

    // The confirm button: a non-empty name is set (and saved) and the panel closes; the empty one does
    // nothing.
    void ChangeName();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
