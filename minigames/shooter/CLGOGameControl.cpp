/*
 * Keeps the shooter's score, lives and pop-up timing. During a run Update counts time towards
 * enemySpawnInterval, raises a figure when it is reached and then works the interval out again
 * from the score. KilledEnemy feeds that score, while PlayerShot uses up the lives and ends the
 * run. Reset puts figures, lives, gun picture and labels back together.
 */
#include "minigames/shooter/CLGOGameControl.h"

#include "core/control/IPlayerSeat.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

void CLGOGameControl::Awake() {
    if (!audioManager) audioManager = scene().FindObjectOfType<AudioManager>();
    playerSeat_ = scene().FindObjectOfType<IPlayerSeat>();
    // Done here so that the labels written in Start already show full lives.
    lifeCount = maxLife;
}

void CLGOGameControl::Start() {
    if (!enemyParent || enemyParent->transform().childCount() == 0)
        engine::LogError(gameObject().name + ": the shooter has no enemy figure, none will pop up");
    if (gunState.size() < 2) engine::LogError(gameObject().name + ": the shooter's gun needs two pictures");
    ShowGun(0);
    WriteLabels();
}

void CLGOGameControl::OnEnable() { SetControlsWhileSeated(playerSeat_, Control::Hide, Control::Hide); }

void CLGOGameControl::Update() {
    if (!gameStarted) return;
    generateEnemyTimer += engine::Time::deltaTime;
    WriteLabels();
    if (generateEnemyTimer >= enemySpawnInterval) {
        GenerateEnemy();
        generateEnemyTimer = 0.0f;
    }
    enemySpawnInterval = SpawnInterval(score);
}

// At 75 points: 1.5 - 0.55 = 0.95 s. At 206 it is about -0.01, which the timer has always reached.
float CLGOGameControl::SpawnInterval(float score) { return 1.5f - score / 150.0f * 1.1f; }

void CLGOGameControl::GenerateEnemy() {
    if (!enemyParent) return;
    const int count = enemyParent->transform().childCount();
    // An empty pool has no valid index to draw.
    if (count == 0) return;
    enemyParent->transform().GetChild(engine::Random::Range(0, count))->gameObject().SetActive(true);
}

void CLGOGameControl::PlayerShot() {
    --lifeCount;
    if (audioManager && audioManager->playerShotAudio && !audioManager->playerShotAudio->isPlaying())
        audioManager->playerShotAudio->Play();
    if (playerHitFlash) {
        playerHitFlash->SetActive(false);  // a second shot starts the flash again
        playerHitFlash->SetActive(true);
    }
    WriteLabels();
    // Comes last because the game over resets the run and refills the lives. With 5 lives the
    // fifth shot gets here.
    if (lifeCount <= 0) GameOver();
}

void CLGOGameControl::KilledEnemy() {
    score += kScorePerEnemy;
    // A coroutine, so the caller goes on while the firing picture stays up. The score label
    // follows at the next Update.
    StartCoroutine(gunShoot());
}

engine::Routine CLGOGameControl::gunShoot() {
    ShowGun(1);
    if (audioManager && audioManager->shootAudio) audioManager->shootAudio->Play();
    co_await engine::WaitForSeconds{kGunFireSeconds};
    ShowGun(0);
}

void CLGOGameControl::Reset() {
    // A run can end while the gun still shows its firing picture.
    ShowGun(0);
    MiniGameFrame::Reset();
    lifeCount = maxLife;
    if (enemyParent)
        for (engine::Transform* figure : enemyParent->transform().children())
            figure->gameObject().SetActive(false);
    if (playerHitFlash) playerHitFlash->SetActive(false);
    // Written after the score and lives are restored, or the labels would keep the old run's
    // values until the next Update of a run.
    WriteLabels();
}

std::vector<int> CLGOGameControl::FiguresUp() const {
    std::vector<int> up;
    if (!enemyParent) return up;
    const auto& figures = enemyParent->transform().children();
    for (size_t i = 0; i < figures.size(); ++i)
        if (figures[i]->gameObject().activeSelf()) up.push_back(static_cast<int>(i));
    return up;
}

void CLGOGameControl::ShowGun(size_t state) {
    // A state without a picture leaves the present one in place.
    if (gun && state < gunState.size()) gun->sprite = gunState[state];
}

void CLGOGameControl::WriteLabels() {
    WriteScore();
    if (lifeText) lifeText->text = ":" + std::to_string(lifeCount);
}
