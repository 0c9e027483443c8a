#pragma once
// The shooter, game number 2: a shooting gallery whose enemy figures (the children of `enemyParent`, a
// fixed pool) pop up one at a time at their places; each figure that is up fires at the player every
// 1.5 s and every shot costs a life. Touching a figure takes it down for 2 points. The figures pop up
// more often as the score grows, without a floor: from 206 points on, one every frame step. The run ends
// when the lives run out. Played by touch alone: seated, the joystick and the interact button are hidden.
#include <string>
#include <vector>

#include "core/control/AudioManager.h"
#include "minigames/MiniGameFrame.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"

class IPlayerSeat;

class CLGOGameControl : public engine::ComponentOf<CLGOGameControl, MiniGameFrame> {
public:
    static constexpr int kGameNumber = 2;
    static constexpr float kScorePerEnemy = 2.0f;
    static constexpr float kGunFireSeconds = 0.2f;

    // Scene values.
    engine::Ref<engine::Text> lifeText;
    engine::Ref<engine::GameObject>
        enemyParent;  // its children are the enemy figures, each down until it pops up
    int lifeCount = 0;
    int maxLife = 5;
    float enemySpawnInterval = 1.5f;  // worked out again every frame step of a run
    float generateEnemyTimer = 0.0f;  // since the last pop-up, counted only during runs; kept over a reset
    engine::Ref<engine::Image> gun;
    std::vector<std::string> gunState;  // sprites: 0 at rest, 1 firing
    engine::Ref<AudioManager> audioManager;
    engine::Ref<engine::GameObject> playerHitFlash;  // shown at each shot taken; it fades and hides itself

    int GameNumber() const override { return kGameNumber; }

    void Reset() override;
    // Pops up one figure drawn from the whole pool; one already up stays as it is.
    void GenerateEnemy();
    // The player is hit: a life less, and the game over at none left.
    void PlayerShot();
    void KilledEnemy();
    engine::Routine gunShoot();
    // The figures up now, by index in the pool.
    std::vector<int> FiguresUp() const;
    // 1.5 s at 0 points, falling by 1.1 s every 150 points, without a floor.
    static float SpawnInterval(float score);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowGun(size_t state);
    void WriteLabels();

    IPlayerSeat* playerSeat_ = nullptr;
};
