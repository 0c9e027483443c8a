/*
 * Each frame turns the player's seated flag into two effects: which controls are active, and how
 * high others sit. The standing heights are recorded once in Awake, before any raise changes them.
 */
#include "player/SeatedControls.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"
#include "player/PlayerMovement.h"

void SeatedControls::Awake() {
    playerMovement = GetComponent<PlayerMovement>();
    for (const auto& control : raisedWhileSeated) {
        const auto* rect = control ? control->GetComponent<engine::RectTransform>() : nullptr;
        // A missing control or rect still gets an entry, so that index i means the same control in
        // both lists.
        standingBottoms_.push_back(rect ? rect->anchoredPosition.y : 0.0f);
    }
}

bool SeatedControls::PanelShown() const {
    return std::any_of(hiddenUnder.begin(), hiddenUnder.end(),
                       [](const auto& panel) { return panel && panel->activeInHierarchy(); });
}

void SeatedControls::Raise(bool seated) {
    for (size_t i = 0; i < raisedWhileSeated.size() && i < standingBottoms_.size(); ++i) {
        auto* rect =
            raisedWhileSeated[i] ? raisedWhileSeated[i]->GetComponent<engine::RectTransform>() : nullptr;
        // A control built at 300 stays at 300 when seated; one built at 40 goes up to 215.
        if (rect)
            rect->anchoredPosition.y =
                seated ? std::max(standingBottoms_[i], kSeatedBottom) : standingBottoms_[i];
    }
}

void SeatedControls::Update() {
    const bool seated = playerMovement && playerMovement->isSeated;
    const bool shown = seated && !PanelShown();
    for (const auto& control : shownWhileSeated)
        if (control && control->activeSelf() != shown) control->SetActive(shown);
    Raise(seated);
}
