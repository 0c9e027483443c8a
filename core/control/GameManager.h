#pragma once
// Game control: game over, the quit panels on the back key, quit, restart, and the save at quit.
#include <string>
#include <vector>

#include "core/control/AudioManager.h"
#include "core/control/IMovementLock.h"
#include "core/control/IPlayerSeat.h"
#include "core/save/DataPersistenceManager.h"
#include "platform/scene/Component.h"

class GameManager : public engine::ComponentOf<GameManager> {
public:
    // Scene values.
    engine::Ref<engine::GameObject> joystick;
    engine::Ref<engine::GameObject> interactButton;
    engine::Ref<engine::GameObject> quitGamePanel;
    engine::Ref<engine::GameObject> quitLindowsPanel;
    engine::Ref<engine::GameObject> gameOverPanel;  // its first child carries the game-over label

    bool isGameOver = false;

    // Only the first game over counts.
    void GameOver(const std::string& text);
    void CancelQuit();
    void QuitGame();
    void Restart();
    // Whether the player's state holds looking still: seated at the laptop, after a game over or with a
    // quit panel open. A panel that locked the look for itself hands it back to this on closing.
    bool ShouldLockLook() const;

    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetLocked(bool locked);

    DataPersistenceManager* dataPersistenceManager = nullptr;
    IPlayerSeat* playerSeat = nullptr;
    std::vector<IMovementLock*> movementLocks;  // the player's walking and looking
    AudioManager* audioManager = nullptr;
};
