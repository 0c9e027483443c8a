#include "laptop/GamePanelSwitch.h"

#include "platform/scene/GameObject.h"

void GamePanelSwitch::OnEnable() {
    if (!gamesParent) return;
    const engine::Transform& games = gamesParent->transform();
    for (int i = 0; i < games.childCount(); ++i) games.GetChild(i)->gameObject().SetActive(i == GamePanelIndex);
}

void GamePanelSwitch::OnDisable() {
    if (!gamesParent) return;
    const engine::Transform* own = gamesParent->transform().GetChild(GamePanelIndex);
    if (own && own->gameObject().activeSelf()) own->gameObject().SetActive(false);
}
