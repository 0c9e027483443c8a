#pragma once
// The panel that the day change shows over the room. Its fade (a TimedFade on the same object, wired by
// the scene) calls UponFade at its end, which re-arms the fainting message and hides the panel.
#include "platform/scene/Component.h"

class PlayerInteract;

class NextDayPanel : public engine::ComponentOf<NextDayPanel> {
public:
    PlayerInteract* playerInteract = nullptr;  // found before the panel's first frame; none is allowed

    void UponFade();

    void Start() override;
};
