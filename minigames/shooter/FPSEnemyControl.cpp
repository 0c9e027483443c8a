/*
 * Accumulates frame time until a shot is due, runs it as a coroutine, and passes shots and hits to
 * CLGOGameControl; without one the figure never fires but can still be hit.
 */
#include "minigames/shooter/FPSEnemyControl.h"

#include "minigames/shooter/CLGOGameControl.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

void FPSEnemyControl::Awake() {
    if (!clgoGameControl) clgoGameControl = scene().FindObjectOfType<CLGOGameControl>();
}

void FPSEnemyControl::OnEnable() {
    shootTimer = 0.0f;
    // Going down mid-shot skips the coroutine's own hiding, so the flash may still be on.
    ShowFlash(false);
}

void FPSEnemyControl::Update() {
    if (!clgoGameControl || !clgoGameControl->gameStarted) return;
    shootTimer += engine::Time::deltaTime;
    if (shootTimer < shootInterval) return;
    StartCoroutine(shoot());
    // Overshoot is dropped: firing at 1.6 with a 1.5 interval loses 0.1.
    shootTimer = 0.0f;
}

engine::Routine FPSEnemyControl::shoot() {
    ShowFlash(true);
    if (clgoGameControl) clgoGameControl->PlayerShot();
    // An interval below this wait would let one shot's end hide the next one's flash.
    co_await engine::WaitForSeconds{kFlashSeconds};
    ShowFlash(false);
}

void FPSEnemyControl::Shot() {
    gameObject().SetActive(false);
    if (hitMark) {
        hitMark->SetActive(false);  // a mark still fading starts again
        hitMark->SetActive(true);
    }
    if (clgoGameControl) clgoGameControl->KilledEnemy();
}

void FPSEnemyControl::ShowFlash(bool shown) {
    if (engine::Transform* flash = transform().GetChild(0)) flash->gameObject().SetActive(shown);
}
