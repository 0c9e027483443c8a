/*
 * Runs a fighter's frame step and its contacts. Update settles the unit's own health first, then
 * walking, then the hero's rebirth, healing, labels and levels; the collision callbacks stop the
 * unit and strike. A strike only lowers the victim's health: the death is acted on when the
 * victim's own Update reaches UpdateHealth. One timer, zeroed by strikes and heals, paces
 * striking, healing and walking on again.
 */
#include "minigames/lanebattle/LotaUnit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "minigames/lanebattle/LotaGameControl.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

namespace {

void SetLabel(const engine::Ref<engine::GameObject>& parent, int child, const std::string& text) {
    if (auto* label = parent ? engine::ChildComponent<engine::Text>(*parent, child) : nullptr)
        label->text = text;
}

// Six significant digits without trailing zeros: 20 gives "20" and 19.5 gives "19.5", where
// std::to_string would give "20.000000".
std::string General(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

// maxHealth must be set before this runs, since the starting health is copied from it. References
// already filled in are kept. The experience table has no entry for the last level, hence the
// range test.
void LotaUnit::Awake() {
    if (!lotaGameControl) lotaGameControl = scene().FindObjectOfType<LotaGameControl>();
    if (isHero && !audioManager) audioManager = scene().FindObjectOfType<AudioManager>();
    currentHealth = maxHealth;
    if (level >= 0 && level < static_cast<int>(expNeedForEachLevel.size()))
        expNeeded = expNeedForEachLevel[level];
}

// A unit without a game control counts as outside a run, so its Update does nothing.
bool LotaUnit::RunInProgress() const { return lotaGameControl && lotaGameControl->gameStarted; }

bool LotaUnit::IsBase() const { return gameObject().name == kOursName || gameObject().name == kEnemiesName; }

void LotaUnit::Update() {
    if (!RunInProgress()) return;
    UpdateHealth();
    if (!RunInProgress()) return;  // a base fell: the reset has put everything back
    timer += engine::Time::deltaTime;
    // Strike zeroes the timer, so at the default interval a stopped unit walks on after more than
    // 0.7 s without a strike, even if no exit callback has released it.
    if (timer > attackInterval + kWalkOnDelay) isMove = true;
    Move();
    if (isHero) {
        if (!isAlive) RebirthCountdown();
        Heal();
        // Comes before LevelUp, so a new level shows on the labels one frame step later.
        UpdateStatus();
        LevelUp();
    }
    // The second half is true only in the step that takes the timer from above zero to zero or
    // below, so the flash is switched off once.
    if (flashTimer > 0.0f && (flashTimer -= engine::Time::deltaTime) <= 0.0f)
        engine::SetActiveIfAny(hitFlash, false);
}

void LotaUnit::UpdateHealth() {
    if (currentHealth > 0.0f) return Recolour();
    const std::string& name = gameObject().name;
    // The reward comes before the tests below because they return. It is paid twice, three units
    // now and three after the delay if a run is still on.
    if (name == kDragonName) {
        if (lotaGameControl) lotaGameControl->GenerateSuperUnits();
        Invoke(&LotaUnit::GenerateSuperUnits, kSuperUnitsDelay);
    }
    const engine::Transform* parent = transform().parent();
    if (parent && parent->gameObject().name == LotaGameControl::kWildName)
        return gameObject().SetActive(false);
    if (IsBase()) {
        // Must come before GameOver, whose reset switches the bases on again; the other way round
        // the fallen base would be missing from the next run.
        gameObject().SetActive(false);
        if (lotaGameControl) lotaGameControl->GameOver(name == kEnemiesName);
        return;
    }
    // The hero is kept for its rebirth, so this test has to precede Destroy. While its health
    // stays at zero or below, Fall is repeated at every step.
    if (isHero) return Fall();
    scene().Destroy(gameObject());
}

// Held at the rebirth place, grey, for as long as it stays fallen.
void LotaUnit::Fall() {
    transform().localPosition = kRebirthPosition;
    isAlive = false;
    SetColour(kFallenGrey);
    engine::SetActiveIfAny(rebirthPanel, true);
}

// Brightness follows the health left; hue and saturation stay the picture's.
void LotaUnit::Recolour() {
    if (!unitSprite) return;
    // A maximum of zero gives 0 instead of a division by zero.
    const float left = maxHealth > 0.0f ? std::clamp(currentHealth / maxHealth, 0.0f, 1.0f) : 0.0f;
    glm::vec4& colour = unitSprite->color;
    // Scaling all three channels alike sets the value and keeps hue and saturation.
    const float value = std::max({colour.r, colour.g, colour.b});
    // The brightest channel becomes `left`: at half health (0.25, 0.85, 0.35) is scaled by 0.5 /
    // 0.85 to about (0.15, 0.50, 0.21). Black has no ratios to keep, so it becomes a grey of that
    // brightness.
    const glm::vec3 rgb = value > 0.0f ? glm::vec3(colour) * (left / value) : glm::vec3(left);
    colour = glm::vec4(rgb, colour.a);
    if (healthBar) healthBar->fillAmount = left;
}

void LotaUnit::SetColour(glm::vec4 colour) {
    if (unitSprite) unitSprite->color = colour;
}

void LotaUnit::Move() {
    const float step = engine::Time::deltaTime;
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0.0f, 0.0f});
    if (isHero) {
        if (!isAlive || !fixedJoystick) return;
        const glm::vec3 stick{fixedJoystick->Horizontal(), fixedJoystick->Vertical(), 0.0f};
        // The stick is not normalised, so a smaller deflection walks slower. With the default
        // moveSpeed, full deflection along one axis gives 0.15 * 3.3 = 0.495 units per second.
        glm::vec3 at = transform().position() + stick * moveSpeed * kHeroSpeedFactor * step;
        at.x = glm::clamp(at.x, walkMin.x, walkMax.x);
        at.y = glm::clamp(at.y, walkMin.y, walkMax.y);
        transform().SetPosition(at);
        return;
    }
    if (!isMove) return;
    const glm::vec3 direction = Direction(moveType, transform().localPosition);
    // Normalising a zero vector would divide by zero and spoil the position.
    if (direction == glm::vec3(0.0f)) return;
    transform().SetPosition(transform().position() + glm::normalize(direction) * moveSpeed * step);
}

// Types 0 to 2 lead up and right, 3 to 5 down and left. The turn depends only on the present local
// position, so no progress is stored: type 2 goes right at x = 0 and up from x = 1.376 on. Other
// types, -1 included, give zero and stand still.
glm::vec3 LotaUnit::Direction(int moveType, glm::vec3 local) {
    switch (moveType) {
        case 0:
            return local.y < 1.189f ? glm::vec3(1, 15, 0) : glm::vec3(1, 0, 0);
        case 1:
            return {1, 0.9f, 0};
        case 2:
            return local.x < 1.376f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        case 3:
            return local.x > -1.246f ? glm::vec3(-1, 0, 0) : glm::vec3(-1, -25, 0);
        case 4:
            return {-1, -0.9f, 0};
        case 5:
            return local.y > -1.311f ? glm::vec3(0, -1, 0) : glm::vec3(-1, 0, 0);
        default:
            return glm::vec3(0.0f);
    }
}

void LotaUnit::RebirthCountdown() {
    rebirthTimer += engine::Time::deltaTime;
    if (rebirthPanel)
        if (engine::Transform* label = rebirthPanel->transform().GetChild(1))
            engine::SetLabelText(&label->gameObject(), CountdownText(rebirthInterval - rebirthTimer));
    if (rebirthTimer < rebirthInterval) return;
    rebirthTimer = 0.0f;
    isAlive = true;
    engine::SetActiveIfAny(rebirthPanel, false);
    SetColour(kHeroGreen);
    // Without full health the next UpdateHealth would call Fall again.
    currentHealth = maxHealth;
}

std::string LotaUnit::CountdownText(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1fs", seconds);
    return text;
}

// Adds one point per interval and stops at the maximum, so 19.5 of 20 becomes 20. The timer is
// shared with Strike, so a heal also restarts the wait for the next strike.
void LotaUnit::Heal() {
    if (timer < healInterval || !isHealing || !isAlive) return;
    currentHealth = std::min(maxHealth, currentHealth + 1.0f);
    timer = 0.0f;
}

void LotaUnit::UpdateStatus() {
    SetLabel(status, 1, "Lv." + std::to_string(level + 1));
    SetLabel(status, 3, std::to_string(currentExp));
    SetLabel(status, 5, std::to_string(expNeeded));
    SetLabel(status, 7, std::to_string(attackDamage));
    SetLabel(status, 9, General(currentHealth));
    SetLabel(status, 11, General(maxHealth));
}

// Gains at most one level per call and drops surplus experience: 5 points where 4 are needed leave
// 0, not 1. Current health is not raised with the maximum. At the last level expNeeded stays at
// 16, as the table ends one entry earlier.
void LotaUnit::LevelUp() {
    const int next = level + 1;
    if (next >= static_cast<int>(maxHealthForEachLevel.size()) ||
        next >= static_cast<int>(attackDamageForEachLevel.size()) || currentExp < expNeeded)
        return;
    level = next;
    currentExp = 0;
    maxHealth = static_cast<float>(maxHealthForEachLevel[level]);
    attackDamage = attackDamageForEachLevel[level];
    if (level < static_cast<int>(expNeedForEachLevel.size())) expNeeded = expNeedForEachLevel[level];
}

void LotaUnit::Reset() {
    if (isHero) {
        level = 0;
        maxHealth = static_cast<float>(maxHealthForEachLevel[0]);
        attackDamage = attackDamageForEachLevel[0];
        expNeeded = expNeedForEachLevel[0];
        currentExp = 0;
        transform().localPosition = kRebirthPosition;
        isAlive = true;
        // A fall in the last run must not shorten the next one's wait.
        rebirthTimer = 0.0f;
        // Needed before Recolour, which only scales the colour it finds: the grey of a fall would
        // stay grey.
        SetColour(kHeroGreen);
        engine::SetActiveIfAny(rebirthPanel, false);
    }
    // Follows the hero's return to level 0, so it refills to that level's 20 and not to a higher
    // level's maximum.
    currentHealth = maxHealth;
    Recolour();
    flashTimer = 0.0f;
    engine::SetActiveIfAny(hitFlash, false);
}

void LotaUnit::GenerateSuperUnits() {
    // Delayed calls outlive a reset: one due after the run ended must not leave units in the next.
    if (RunInProgress()) lotaGameControl->GenerateSuperUnits();
}

// The unit on the other side of a contact when the two are of opposing sides, else nullptr.
LotaUnit* LotaUnit::Opponent(const LotaUnit& self, engine::Collider2D& other) {
    const std::string& mine = self.gameObject().tag;
    const std::string& theirs = other.tag();
    const bool opposing = (mine == LotaGameControl::kAllyTag && theirs == LotaGameControl::kEnemyTag) ||
                          (mine == LotaGameControl::kEnemyTag && theirs == LotaGameControl::kAllyTag);
    // Units of the same side, or with any other tag, give nullptr, so callers must test the
    // result.
    return opposing ? other.gameObject().GetComponent<LotaUnit>() : nullptr;
}

void LotaUnit::OnCollisionStay2D(engine::Collider2D& other) {
    LotaUnit* opponent = Opponent(*this, other);
    if (!opponent) return;
    // The first contact only picks the target; later ones strike it, whichever unit reported the
    // contact. Once the target is destroyed it reads as empty and the next contact picks another.
    if (IsBase()) {
        if (!target)
            target = opponent;
        else if (timer >= attackInterval)
            Strike(*target);
        return;
    }
    // Stops the unit on touch, even while it must still wait to strike.
    isMove = false;
    if (timer < attackInterval) return;
    Strike(*opponent);
    if (isHero && audioManager && audioManager->swordSplashAudio &&
        !audioManager->swordSplashAudio->isPlaying())
        audioManager->swordSplashAudio->Play();
}

// The victim is not removed here, so its health and reward can still be read after the hit. A
// victim with 2 health struck for 3 is at -1, and a hero striker gains its expProvideAmount.
void LotaUnit::Strike(LotaUnit& victim) {
    victim.TakeHit(static_cast<float>(attackDamage));
    if (isHero && victim.currentHealth <= 0.0f) currentExp += victim.expProvideAmount;
    timer = 0.0f;
}

void LotaUnit::TakeHit(float damage) {
    currentHealth -= damage;
    ShowHit();
}

void LotaUnit::ShowHit() {
    engine::SetActiveIfAny(hitFlash, true);
    flashTimer = kFlashSeconds;
}

void LotaUnit::OnCollisionExit2D(engine::Collider2D& other) {
    LotaUnit* opponent = Opponent(*this, other);
    if (!opponent) return;
    // If another opponent is still touching, its next stay callback stops the unit again.
    isMove = true;
    if (IsBase() && target.Get() == opponent) target = nullptr;
}

// Any allied unit gets the flag, but Update calls Heal for the hero alone.
void LotaUnit::OnTriggerEnter2D(engine::Collider2D& other) {
    if (gameObject().tag == LotaGameControl::kAllyTag && other.tag() == kLifePoolTag) isHealing = true;
}

void LotaUnit::OnTriggerExit2D(engine::Collider2D& other) {
    if (gameObject().tag == LotaGameControl::kAllyTag && other.tag() == kLifePoolTag) isHealing = false;
}
