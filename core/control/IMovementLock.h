#pragma once
// Something game control holds still while a panel or the game over is up: the player's walking and its
// looking around. The game manager finds every one in the scene at set-up, so that game control need not
// know the player.
class IMovementLock {
public:
    virtual ~IMovementLock() = default;
    // Locked: no walking and no looking around until unlocked.
    virtual void SetMovementLocked(bool locked) = 0;
};
