/*
 * Clears the fainting latch on the player found in Start, then deactivates the panel's own object.
 */
#include "player/NextDayPanel.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "player/PlayerInteract.h"

void NextDayPanel::Start() { playerInteract = scene().FindObjectOfType<PlayerInteract>(); }

void NextDayPanel::UponFade() {
    if (playerInteract) playerInteract->hasFallen = false;
    gameObject().SetActive(false);
}
