/*
 * Switches the children of gamesParent along with the window: showing it activates the one at
 * GamePanelIndex and deactivates the rest, hiding it deactivates that one.
 */
#include "laptop/GamePanelSwitch.h"

#include "platform/scene/CheckedLookup.h"

void GamePanelSwitch::OnEnable() {
    if (!gamesParent) return;
    const engine::Transform& games = gamesParent->transform();
    // An index outside the children matches none of them, so all are turned off.
    for (int i = 0; i < games.childCount(); ++i) games.GetChild(i)->gameObject().SetActive(i == GamePanelIndex);
    engine::ChildOrLog(*gamesParent, GamePanelIndex, "GamePanelSwitch");  // reported once, on showing
}

void GamePanelSwitch::OnDisable() {
    if (!gamesParent) return;
    const engine::Transform* own = gamesParent->transform().GetChild(GamePanelIndex);
    if (own && own->gameObject().activeSelf()) own->gameObject().SetActive(false);
}
