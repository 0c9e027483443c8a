/*
 * Builds the jumper's field, scores it and rebuilds it after each run. Awake checks the scene's
 * parts and notes where the starting platforms stand; Reset makes them again at those places.
 * During a run, a platform that leaves calls GeneratePlatform, which adds the points and makes its
 * successor. `poolsComplete_` guards the making of platforms throughout.
 */
#include "minigames/jumper/LairoGameControl.h"

#include "core/control/IPlayerSeat.h"
#include "core/control/InputManager.h"
#include "minigames/jumper/LarioHeroControl.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Scene.h"

void LairoGameControl::Awake() {
    gameStarted = false;
    playerSeat_ = scene().FindObjectOfType<IPlayerSeat>();
    CheckPools();
    // With fewer than four children, GetChild below could return null. The positions then stay
    // zero, and Reset does not use them.
    if (!poolsComplete_) return;
    for (int i = 0; i < kStartingPlatforms; ++i)
        initialPlatformPositions[i] = platformParent->transform().GetChild(i)->position();
}

void LairoGameControl::CheckPools() {
    const std::string who = gameObject().name + ": the jumper ";
    int templates = 0;
    // Both bounds matter: a short list is not read past its end, and entries beyond the third are
    // ignored. An empty entry counts as missing.
    for (size_t i = 0; i < platformPrefabs.size() && i < kTemplates; ++i)
        templates += platformPrefabs[i] ? 1 : 0;
    const int starting = platformParent ? platformParent->transform().childCount() : 0;
    if (templates < kTemplates)
        engine::LogError(who + "has " + std::to_string(templates) + " of its 3 platform templates");
    if (starting < kStartingPlatforms)
        engine::LogError(who + "has " + std::to_string(starting) + " of its 4 starting platforms");
    if (!larioHeroControl) engine::LogError(who + "has no hero");
    if (!platformGeneratePos) engine::LogError(who + "has no point where new platforms are made");
    // Decided after the separate checks, so each missing part gets its own error line.
    // MakePlatform dereferences its references without checks and relies on this flag.
    poolsComplete_ =
        templates == kTemplates && starting >= kStartingPlatforms && larioHeroControl && platformGeneratePos;
}

void LairoGameControl::OnEnable() { SetControlsWhileSeated(playerSeat_, Control::Hide, Control::Show); }

void LairoGameControl::OnDisable() { SetControlsWhileSeated(playerSeat_, Control::Hide, Control::Hide); }

void LairoGameControl::Update() {
    KeepControlsOnSitting(playerSeat_, Control::Hide, Control::Show);
    WriteScore();
}

void LairoGameControl::StartGame() {
    MiniGameFrame::StartGame();
    InputManager::pointerUp = false;
    InputManager::pointerDown = false;
}

void LairoGameControl::Reset() {
    MiniGameFrame::Reset();
    if (poolsComplete_) {
        // The old platforms are detached at once, so the parent holds just the four new ones when
        // the hero next scrolls its children.
        DestroyChildren(*platformParent);
        for (int i = 0; i < kStartingPlatforms; ++i)
            MakePlatform(kStartingTemplates[i], initialPlatformPositions[i]);
    }
    // Done even without a field: the hero checks the floor line outside a run too, and if left
    // below it would call GameOver again on the next frame.
    if (larioHeroControl) larioHeroControl->Reset();
    WriteScore();
}

void LairoGameControl::GeneratePlatform() {
    // The points count even when no platform can be made.
    score += kScorePerPlatform;
    if (!poolsComplete_) return;
    const int prefab = engine::Random::Range(0, kTemplates);
    const float rise = engine::Random::Range(-kHeightSpread, kHeightSpread);
    MakePlatform(prefab, platformGeneratePos->transform().position() + glm::vec3(0.0f, rise, 0.0f));
}

void LairoGameControl::MakePlatform(int prefab, glm::vec3 at) {
    engine::GameObject& platform =
        scene().Instantiate(*platformPrefabs[prefab], &platformParent->transform());
    // The copy is placed before it is switched on. Position is in world space, so the parent's own
    // place does not shift it.
    platform.transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    platform.transform().SetPosition(at);
    platform.SetActive(true);
}
