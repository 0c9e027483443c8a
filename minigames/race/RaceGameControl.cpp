/*
 * Paces a race run: enemy spawning, the speeds read by the moving pieces, and the engine and crash
 * sounds around the base class's start, game over and reset. Update counts the timer up to the
 * interval in force, and each spawn works out the next base interval from the score. The
 * accelerator is sampled last, so it affects spacing from the following step on.
 */
#include "minigames/race/RaceGameControl.h"

#include <algorithm>

#include "core/control/IPlayerSeat.h"
#include "core/control/InputManager.h"
#include "minigames/race/HeroCarControl.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace {

// An empty cue is ignored, and one already playing is not restarted.
void PlayIfSilent(const AudioManager::Cue& cue) {
    if (cue && !cue->isPlaying()) cue->Play();
}

void StopIfPlaying(const AudioManager::Cue& cue) {
    if (cue && cue->isPlaying()) cue->Stop();
}

}  // namespace

void RaceGameControl::Awake() {
    if (!audioManager) audioManager = scene().FindObjectOfType<AudioManager>();
    playerSeat_ = scene().FindObjectOfType<IPlayerSeat>();
}

void RaceGameControl::Start() {
    if (!heroCarControl) engine::LogError(gameObject().name + ": the race has no hero car");
    if (!enemySpawnPos || !enemyCarPrefab)
        engine::LogError(gameObject().name + ": the race has no enemy cars");
    WriteScore();
}

void RaceGameControl::OnEnable() {
    SetControlsWhileSeated(playerSeat_, Control::Show, Control::Show);
    // A run frozen by hiding the window goes on with its engine sound.
    if (gameStarted && audioManager) PlayIfSilent(audioManager->carVroomAudio);
}

void RaceGameControl::OnDisable() {
    SetControlsWhileSeated(playerSeat_, Control::Hide, Control::Hide);
    if (audioManager) StopIfPlaying(audioManager->carVroomAudio);
}

void RaceGameControl::StartGame() {
    MiniGameFrame::StartGame();
    if (!audioManager || !audioManager->carVroomAudio) return;
    audioManager->carVroomAudio->loop = true;  // the engine runs as long as the run
    PlayIfSilent(audioManager->carVroomAudio);
}

void RaceGameControl::GameOver() {
    if (audioManager) {
        StopIfPlaying(audioManager->carVroomAudio);
        PlayIfSilent(audioManager->carCrashAudio);
    }
    MiniGameFrame::GameOver();
}

void RaceGameControl::Reset() {
    MiniGameFrame::Reset();
    if (heroCarControl) heroCarControl->Reset();
    // Follows the base reset so that the label shows the cleared score.
    WriteScore();
    if (enemySpawnPos) DestroyChildren(*enemySpawnPos);
}

void RaceGameControl::Update() {
    KeepControlsOnSitting(playerSeat_, Control::Show, Control::Show);
    if (!gameStarted) return;
    // temp starts at 0, so the first step of the first run spawns at once. Holding the accelerator
    // shortens the shortest base interval from 0.5 s to 0.2 s.
    generateInterval = isAccelerating ? temp - 0.3f : temp;
    timer += engine::Time::deltaTime;
    if (timer >= generateInterval) {
        RaiseDifficulty();
        GenerateEnemy();
        timer = 0.0f;
    }
    WriteScore();
    isAccelerating = AcceleratorHeld();
}

void RaceGameControl::RaiseDifficulty() {
    // At 70 points: 2 - 0.75 = 1.25 s.
    generateInterval = temp = 2.0f - std::min(score * 0.010714286f, 1.5f);
}

void RaceGameControl::GenerateEnemy() {
    InstantiateEnemy();
    if (engine::Random::Range(0, 5) == 0) Invoke(&RaceGameControl::InstantiateEnemy, kSecondSpawnDelay);
}

void RaceGameControl::InstantiateEnemy() {
    if (!enemySpawnPos || !enemyCarPrefab) return;
    // Being a child of the spawn point puts the car within reach of Reset's DestroyChildren and
    // makes its local position an offset from that point.
    engine::GameObject& car = scene().Instantiate(*enemyCarPrefab, &enemySpawnPos->transform());
    const float y = engine::Random::Range(-kSpawnHalfSpread, kSpawnHalfSpread);
    car.transform().localPosition = {0.0f, y, 0.0f};
    // Comes last, so a copy of a switched-off prefab starts already in place.
    car.SetActive(true);
}

float RaceGameControl::EnemySpeed() const {
    // At 100 points with the accelerator held: 3.5 + 1.4 + 1.5 = 6.4. The score's share stops
    // growing at 250 points.
    return 3.5f + std::min(score * 0.014f, 3.5f) + (isAccelerating ? 1.5f : 0.0f);
}

float RaceGameControl::RoadSpeed() const {
    // The score's share stops growing at 100 points, giving 3, or 3.5 with the accelerator.
    return 1.0f + std::min(score * 0.02f, 2.0f) + (isAccelerating ? 0.5f : 0.0f);
}

bool RaceGameControl::AcceleratorHeld() {
    return engine::Input::GetKey(engine::KeyCode::Space) || InputManager::spaceIsPressed;
}
