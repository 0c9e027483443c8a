/*
 * Holds the look lock for as long as the panel is active and passes a typed name to
 * ZodadivoManager. Activation sets the lock, deactivation works out its new value, and ChangeName
 * ends by deactivating the panel.
 */
#include "videosite/EnterNamePanel.h"

#include "core/control/GameManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "player/MouseLook.h"
#include "videosite/ZodadivoManager.h"

void EnterNamePanel::Awake() {
    zodadivoManager = scene().FindObjectOfType<ZodadivoManager>();
    mouseLook = scene().FindObjectOfType<MouseLook>();
    gameManager = scene().FindObjectOfType<GameManager>();
    if (!zodadivoManager) engine::LogError("EnterNamePanel: no ZodadivoManager in the scene, names are not taken");
}

void EnterNamePanel::OnEnable() {
    if (mouseLook) mouseLook->moveLocked = true;
}

void EnterNamePanel::OnDisable() {
    // The lock is recomputed rather than simply cleared, because another reason to hold it may
    // still apply. Without a GameManager the look is unlocked.
    if (mouseLook) mouseLook->moveLocked = gameManager && gameManager->ShouldLockLook();
}

void EnterNamePanel::ChangeName() {
    if (!inputField || inputField->text().empty() || !zodadivoManager) return;
    zodadivoManager->SetName(inputField->text());
    gameObject().SetActive(false);
}
