#pragma once
// The lane battle, game number 0: two bases at opposite corners of a top-down field, three lanes between
// them. Every generateUnitInterval seconds each side sends one unit down each lane; the player's hero
// walks on the joystick and fights beside the allies. The run ends when a base falls: 200 points when the
// enemy base ("Enemies") falls, 80 when the player's ("Ours") does.
//
// The field is the window's first child (the battlefield); the controller takes its parts by child
// index: 1 allied lane units, 2 enemy lane units, 3 the hero, 4 the bases' holder (bases at its children
// 1 and 2), 5 the wild units ("Wild"), 6 and 7 the allied and enemy spawn points (children 0 to 2 each,
// one per lane). Units are field units at scale 1, so world and local distances agree.
#include <vector>

#include "minigames/MiniGameFrame.h"
#include "platform/scene/GameObject.h"

class IPlayerSeat;
class LotaUnit;

class LotaGameControl : public engine::ComponentOf<LotaGameControl, MiniGameFrame> {
public:
    static constexpr int kGameNumber = 0;
    static constexpr int kLanes = 3;
    static constexpr float kVictoryScore = 200.0f;
    static constexpr float kDefeatScore = 80.0f;
    static constexpr std::string_view kVictoryText = "游戏胜利！得分：";
    static constexpr std::string_view kDefeatText = "游戏失败！得分：";
    static constexpr const char* kAllyTag = "Ally";
    static constexpr const char* kEnemyTag = "Enemy";
    static constexpr const char* kWildName = "Wild";

    // Battlefield children by role.
    enum Child { kAllyParent = 1, kEnemyParent, kHero, kBaseHolder, kWildParent, kAllySpawns, kEnemySpawns };

    float generateUnitInterval = 7.0f;  // seconds between waves
    float timer = 0.0f;                 // seconds since the last wave
    engine::Ref<engine::GameObject> allyGeneratePos;
    engine::Ref<engine::GameObject> enemyGeneratePos;
    engine::Ref<engine::GameObject> allyParent;
    engine::Ref<engine::GameObject> enemyParent;
    engine::Ref<engine::GameObject> wildParent;
    engine::Ref<engine::GameObject> allyUnitPrefab;      // tagged "Ally"
    engine::Ref<engine::GameObject> enemyUnitPrafab;     // tagged "Enemy"
    std::vector<engine::Ref<engine::GameObject>> bases;  // reactivated at every reset

    engine::Ref<engine::Text> waveText;  // seconds to the next wave, written each frame step of a run

    // Taken from the battlefield at set-up.
    engine::Ref<LotaUnit> hero;
    std::vector<engine::Ref<LotaUnit>> baseUnits;

    int GameNumber() const override { return kGameNumber; }

    // Starts the run; the first wave comes at once.
    void StartGame() override;
    // Records the run as won (200) or lost (80), shows its message, then Reset.
    void GameOver(bool hasWon);
    // Idle again: lane units gone, bases, wild units, the hero and the bases restored, the wave timer 0.
    void Reset() override;
    // One wave: an allied and an enemy unit on each lane.
    void GenerateUnits();
    // Three extra allied units, one per lane (the dragon's reward).
    void GenerateSuperUnits();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void TakeBattlefield();
    void SpawnUnit(const engine::Ref<engine::GameObject>& prefab,
                   const engine::Ref<engine::GameObject>& spawns,
                   const engine::Ref<engine::GameObject>& parent, int lane, int moveType);
    void WriteWaveCountdown();

    IPlayerSeat* playerSeat_ = nullptr;
};
