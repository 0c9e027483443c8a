/*
 * Compares isSeated with each control every frame and switches only those that differ; without a
 * PlayerMovement the controls are hidden.
 */
#include "player/SeatedControls.h"

#include "player/PlayerMovement.h"

void SeatedControls::Awake() { playerMovement = GetComponent<PlayerMovement>(); }

void SeatedControls::Update() {
    const bool seated = playerMovement && playerMovement->isSeated;
    for (const auto& control : shownWhileSeated)
        if (control && control->activeSelf() != seated) control->SetActive(seated);
}
