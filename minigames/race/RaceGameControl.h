#pragma once
// The car race, game number 3: the hero car dodges enemy cars that enter from the right over a road
// scrolling to the left. Every enemy car that leaves at the left scores 2; touching one ends the run.
// The accelerator (the interact button or the space key) makes the road and the cars faster and the cars
// come more often; so does the score. Units are the play field's: its objects sit at scale 1, so that
// world and local distances agree. Speeds in units per second, intervals in seconds.
#include "core/control/AudioManager.h"
#include "minigames/MiniGameFrame.h"
#include "platform/scene/GameObject.h"

class HeroCarControl;
class IPlayerSeat;

class RaceGameControl : public engine::ComponentOf<RaceGameControl, MiniGameFrame> {
public:
    static constexpr int kGameNumber = 3;
    static constexpr float kScorePerCar = 2.0f;
    static constexpr float kSpawnHalfSpread = 1.03f;  // enemy cars enter within this of the spawn point's y
    static constexpr float kSecondSpawnDelay = 0.5f;

    // Scene values.
    engine::Ref<engine::GameObject> enemySpawnPos;  // every enemy car is made as a child of its Transform
    engine::Ref<engine::GameObject> enemyCarPrefab;
    engine::Ref<HeroCarControl> heroCarControl;

    float generateInterval = 2.0f;  // the spawn interval in force this frame
    float timer = 0.0f;             // since the last spawn, counted only during runs; kept over a game over
    float temp = 0.0f;              // the base interval worked out at the last spawn
    bool isAccelerating = false;    // sampled at the end of each frame step of a run
    engine::Ref<AudioManager> audioManager;

    int GameNumber() const override { return kGameNumber; }

    void StartGame() override;
    // Plays the crash, records the run and resets; a touch outside a run still records game 3 with 0.
    void GameOver() override;
    // Hero back, score 0 (and its label), every enemy car gone from the spawn point at once.
    void Reset() override;
    // The base interval from the score: 2 s at 0 falling linearly to 0.5 s at 140 and above.
    void RaiseDifficulty();
    // One enemy car now and, one time in five, another after kSecondSpawnDelay.
    void GenerateEnemy();
    void InstantiateEnemy();

    // The speeds this frame of the enemy cars and of the road pieces.
    float EnemySpeed() const;
    float RoadSpeed() const;
    static bool AcceleratorHeld();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    IPlayerSeat* playerSeat_ = nullptr;
};
