/*
 * Runs the lane battle: finds the battlefield's parts by child index, sends waves of units down
 * the lanes and settles the result. StartGame sends the first wave, and Update sends the next ones
 * and writes the countdown. GameOver with the result shows and records the score, then Reset
 * clears the spawned units and restores the standing ones. Parts that were not found stay empty
 * and are skipped where they are used.
 */
#include "minigames/lanebattle/LotaGameControl.h"

#include <cmath>

#include "core/control/IPlayerSeat.h"
#include "minigames/lanebattle/LotaUnit.h"
#include "platform/base/Log.h"
#include "platform/scene/CheckedLookup.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

void LotaGameControl::Awake() {
    playerSeat_ = scene().FindObjectOfType<IPlayerSeat>();
    TakeBattlefield();
}

// A missing part is one error line and stays empty: the game then skips what needed it.
void LotaGameControl::TakeBattlefield() {
    const std::string who = gameObject().name + "'s lane battle";
    engine::GameObject* field = engine::ChildOrLog(gameObject(), 0, who);
    if (!field) return;
    auto child = [&](int index) { return engine::ChildOrLog(*field, index, who); };
    allyParent = child(kAllyParent);
    enemyParent = child(kEnemyParent);
    wildParent = child(kWildParent);
    allyGeneratePos = child(kAllySpawns);
    enemyGeneratePos = child(kEnemySpawns);
    if (engine::GameObject* heroObject = child(kHero)) hero = heroObject->GetComponent<LotaUnit>();
    if (!hero) engine::LogError(who + ": no hero at battlefield child 3");
    // Emptied first, so that taking the battlefield again does not list a base twice. The bases
    // are the holder's children 1 and 2.
    baseUnits.clear();
    if (engine::GameObject* holder = child(kBaseHolder))
        for (int index : {1, 2})
            if (engine::GameObject* base = engine::ChildOrLog(*holder, index, who))
                if (LotaUnit* unit = base->GetComponent<LotaUnit>()) baseUnits.emplace_back(unit);
    // This just reports the shortage: SpawnUnit skips a lane without a point, and the other lanes
    // still get their units.
    for (const auto* spawns : {&allyGeneratePos, &enemyGeneratePos})
        if (*spawns && (*spawns)->transform().childCount() < kLanes)
            engine::LogError(who + ": " + (*spawns)->name + " has fewer than three spawn points");
    if (!allyUnitPrefab || !enemyUnitPrafab) engine::LogError(who + ": no unit templates");
}

void LotaGameControl::Start() { WriteScore(); }

void LotaGameControl::OnEnable() { SetControlsWhileSeated(playerSeat_, Control::Show, Control::Hide); }

// Takes away the joystick shown for the play; Leave keeps the interact button as it is.
void LotaGameControl::OnDisable() { SetControlsWhileSeated(playerSeat_, Control::Hide, Control::Leave); }

void LotaGameControl::StartGame() {
    MiniGameFrame::StartGame();
    // The first wave comes at once; otherwise the lanes would stay empty until the timer reached
    // the interval.
    GenerateUnits();
}

void LotaGameControl::Update() {
    KeepControlsOnSitting(playerSeat_, Control::Show, Control::Hide);
    // The wave timer stands still between runs.
    if (!gameStarted) return;
    timer += engine::Time::deltaTime;
    if (timer >= generateUnitInterval) {
        GenerateUnits();
        // Set to zero, not reduced by the interval, so the overshoot is dropped and a long frame
        // brings one wave, not several.
        timer = 0.0f;
    }
    WriteWaveCountdown();
}

// Rounded up, so with an interval of 10 a timer at 0.1 shows "10s" and one at 9.5 shows "1s".
// Update restarts the timer before this call, so a positive interval does not show "0s".
void LotaGameControl::WriteWaveCountdown() {
    if (waveText)
        waveText->text = std::to_string(static_cast<int>(std::ceil(generateUnitInterval - timer))) + "s";
}

// `moveType` carries both side and lane: allies get 0 to 2 and enemies 3 to 5, so lane 1 gives 1
// and 4.
void LotaGameControl::GenerateUnits() {
    for (int lane = 0; lane < kLanes; ++lane) {
        SpawnUnit(allyUnitPrefab, allyGeneratePos, allyParent, lane, lane);
        SpawnUnit(enemyUnitPrafab, enemyGeneratePos, enemyParent, lane, lane + kLanes);
    }
}

// An extra wave for the allies alone, from the same template and spawn points as a regular one.
// The timer is not touched, so the next regular wave keeps its time.
void LotaGameControl::GenerateSuperUnits() {
    for (int lane = 0; lane < kLanes; ++lane)
        SpawnUnit(allyUnitPrefab, allyGeneratePos, allyParent, lane, lane);
}

void LotaGameControl::SpawnUnit(const engine::Ref<engine::GameObject>& prefab,
                                const engine::Ref<engine::GameObject>& spawns,
                                const engine::Ref<engine::GameObject>& parent, int lane, int moveType) {
    if (!prefab || !spawns || !parent) return;
    const engine::Transform* point = spawns->transform().GetChild(lane);
    if (!point) return;
    engine::GameObject& unit = scene().Instantiate(*prefab, &parent->transform());
    unit.transform().SetPosition(point->position());
    // Position and `moveType` are set before the unit is switched on, so it has its lane by then.
    if (auto* fighter = unit.GetComponent<LotaUnit>()) fighter->moveType = moveType;
    unit.SetActive(true);
}

// Takes the result, unlike the frame's GameOver, and sets a fixed score instead of adding to one.
// The score has to be set before the message and the recording, which read it, and Reset comes
// last because it clears it.
void LotaGameControl::GameOver(bool hasWon) {
    score = hasWon ? kVictoryScore : kDefeatScore;
    ShowMessage(ScoreMessage(hasWon ? kVictoryText : kDefeatText, score));
    RecordRun();
    Reset();
}

void LotaGameControl::Reset() {
    MiniGameFrame::Reset();
    timer = 0.0f;
    // The bases are switched on before their units are reset further down.
    for (const auto& base : bases) engine::SetActiveIfAny(base, true);
    // Spawned units are destroyed, while the wild units, the hero and the bases are kept and reset
    // in place for the next run.
    if (allyParent) DestroyChildren(*allyParent);
    if (enemyParent) DestroyChildren(*enemyParent);
    if (wildParent)
        for (engine::Transform* wild : wildParent->transform().children()) {
            // Switched on whatever its state, so a wild unit that was inactive is back for the
            // next run.
            wild->gameObject().SetActive(true);
            if (auto* unit = wild->gameObject().GetComponent<LotaUnit>()) unit->Reset();
        }
    if (hero) hero->Reset();
    for (const auto& base : baseUnits)
        if (base) base->Reset();
}
