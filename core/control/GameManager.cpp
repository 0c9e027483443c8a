/*
 * Runs the Escape key, the quit panels, game over, restart and the saves on leaving. Awake gathers
 * the collaborators once, and the other methods skip those that are absent. isGameOver and the
 * quit panel together decide the movement lock, which SetLocked passes to every lock found.
 */
#include "core/control/GameManager.h"

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/CheckedLookup.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

void GameManager::Awake() {
    if (interactButton) interactButton->SetActive(true);
    if (joystick) joystick->SetActive(true);
    dataPersistenceManager = scene().FindObjectOfType<DataPersistenceManager>();
    playerSeat = scene().FindObjectOfType<IPlayerSeat>();
    // Gathered once: a lock that joins the scene later is not reached by SetLocked.
    movementLocks = scene().FindObjectsOfType<IMovementLock>();
    audioManager = scene().FindObjectOfType<AudioManager>();
}

void GameManager::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // While seated, Escape toggles only this panel and leaves the movement locks alone.
    if (playerSeat && playerSeat->IsSeated()) {
        if (quitLindowsPanel) quitLindowsPanel->SetActive(!quitLindowsPanel->activeSelf());
        return;
    }
    if (!quitGamePanel) return;
    quitGamePanel->SetActive(!quitGamePanel->activeSelf());
    SetLocked(quitGamePanel->activeSelf() || isGameOver);  // closing it must not undo a game over
}

void GameManager::SetLocked(bool locked) {
    for (IMovementLock* lock : movementLocks) lock->SetMovementLocked(locked);
}

// Computed afresh from the panels and the seat at each call, so no stored look state can go stale.
bool GameManager::ShouldLockLook() const {
    const auto shown = [](const engine::Ref<engine::GameObject>& panel) {
        return panel && panel->activeSelf();
    };
    const bool seated = playerSeat && playerSeat->IsSeated();
    return seated || isGameOver || shown(quitGamePanel) || shown(quitLindowsPanel);
}

void GameManager::CancelQuit() {
    if (quitGamePanel) quitGamePanel->SetActive(false);
    // After a game over this passes true, so cancelling does not free the player.
    SetLocked(isGameOver);
}

void GameManager::GameOver(const std::string& text) {
    // The first call wins: a later one changes neither the text nor replays the sound.
    if (isGameOver) return;
    if (gameOverPanel) {
        gameOverPanel->SetActive(true);
        if (engine::GameObject* first = engine::ChildOrLog(*gameOverPanel, 0, "GameManager"))
            if (auto* label = first->GetComponent<engine::Text>()) label->text = text;
    }
    SetLocked(true);
    if (audioManager && audioManager->failAudio) audioManager->failAudio->Play();
    isGameOver = true;
}

void GameManager::QuitGame() { engine::Application::current().Quit(); }

void GameManager::Restart() {
    // The data is cleared before scene 0 is loaded, so that the new start does not find the old
    // progress.
    if (dataPersistenceManager) dataPersistenceManager->ClearAllData();
    engine::Application::current().LoadScene(0);
}

void GameManager::OnApplicationQuit() {
    if (dataPersistenceManager) dataPersistenceManager->SaveGame();
}

// A phone may end a background app without a quit, so going to the background saves as quitting does.
void GameManager::OnApplicationPause(bool paused) {
    if (paused && dataPersistenceManager) dataPersistenceManager->SaveGame();
}
