/*
 * Shows a message in one of two panels; both public methods share Show and the sound looked up in
 * Awake.
 */
#include "core/control/InfoPanelManager.h"

#include "platform/scene/Scene.h"

void InfoPanelManager::Awake() { audioManager = scene().FindObjectOfType<AudioManager>(); }

// Panel and label are checked separately, so a missing one does not stop the other being set.
void InfoPanelManager::Show(engine::GameObject* panel, engine::Text* label, const std::string& info) {
    if (panel) panel->SetActive(true);
    if (label) label->text = info;
}

void InfoPanelManager::PopInfo(const std::string& info) {
    Show(infoPanel.Get(), infoText.Get(), info);
    if (audioManager && audioManager->popInfoAudio) audioManager->popInfoAudio->Play();
}

void InfoPanelManager::PopInGameInfo(const std::string& info) {
    Show(ingameInfoPanel.Get(), ingameInfoText.Get(), info);
    if (audioManager && audioManager->popInfoAudio) audioManager->popInfoAudio->Play();
}
