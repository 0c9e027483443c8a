#pragma once
// A fighter of the lane battle: the hero, a lane unit, a wild unit or a base. Each frame of a run it
// checks its health (a fallen unit is removed, a fallen wild unit put away until the next reset, a fallen
// base ends the run, the fallen hero waits rebirthInterval seconds at its rebirth place), walks its lane
// (the hero follows the joystick) and, touching a unit of the other side, stops and strikes it at most
// once per attackInterval. A base strikes only its target, the first opposing unit that touched it.
// The hero gains experience for the units it fells, levels up from the tables and heals in the life pool.
//
// Its picture's brightness shows the health left; a hit flashes the unit and its health bar follows.
// The body is moved by the game, never by its own momentum: contacts only keep units apart.
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "core/control/AudioManager.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"

class LotaGameControl;

class LotaUnit : public engine::ComponentOf<LotaUnit> {
public:
    static constexpr const char* kLifePoolTag = "LifePool";
    static constexpr const char* kOursName = "Ours";
    static constexpr const char* kEnemiesName = "Enemies";
    static constexpr const char* kDragonName = "Dragon";
    static constexpr glm::vec3 kRebirthPosition{-1.478f, -1.418f, 0.0f};
    static constexpr float kHeroSpeedFactor = 3.3f;
    static constexpr float kWalkOnDelay = 0.2f;      // after attackInterval without a strike
    static constexpr float kSuperUnitsDelay = 0.2f;  // the dragon's second reward
    static constexpr float kFlashSeconds = 0.12f;
    static constexpr glm::vec4 kHeroGreen{0.25f, 0.85f, 0.35f, 1.0f};
    static constexpr glm::vec4 kFallenGrey{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr int kLevels = 6;

    float maxHealth = 0.0f;
    float currentHealth = 0.0f;
    float attackInterval = 0.5f;  // seconds between strikes
    engine::Ref<engine::Image> unitSprite;
    int attackDamage = 0;
    float timer = 0.0f;  // seconds since the last strike (or heal)
    bool isHero = false;
    engine::Ref<LotaGameControl> lotaGameControl;
    float moveSpeed = 0.15f;  // field units per second
    bool isHealing = false;
    float healInterval = 0.1f;               // seconds per point healed
    engine::Ref<engine::GameObject> status;  // the hero's labels at children 1, 3, 5, 7, 9, 11
    int expProvideAmount = 0;
    int level = 0;  // shown as level + 1
    int currentExp = 0;
    int expNeeded = 0;
    std::array<int, kLevels - 1> expNeedForEachLevel{4, 6, 8, 10, 16};
    std::array<int, kLevels> maxHealthForEachLevel{20, 25, 30, 35, 40, 60};
    std::array<int, kLevels> attackDamageForEachLevel{3, 3, 4, 5, 7, 10};
    bool isMove = true;
    engine::Ref<LotaUnit> target;  // a base's; reads as gone once that unit is destroyed
    int moveType = -1;             // the lane path; -1 stands still
    bool isAlive = true;           // the hero's
    float rebirthTimer = 0.0f;     // seconds since the hero fell
    float rebirthInterval = 10.0f;
    engine::Ref<engine::GameObject> rebirthPanel;  // its second child is the countdown label
    engine::Ref<engine::Joystick> fixedJoystick;  // the scene's: hidden at set-up, a find by type misses it
    engine::Ref<AudioManager> audioManager;
    // The field the hero's centre stays on, in world units.
    glm::vec2 walkMin{-1e9f};
    glm::vec2 walkMax{1e9f};

    // What the unit shows beside its picture: a flash over it after each hit, its health bar.
    engine::Ref<engine::GameObject> hitFlash;
    engine::Ref<engine::Image> healthBar;  // filled left to right
    float flashTimer = 0.0f;

    // Health back to full; the hero also back to level 0, its rebirth place, alive and green.
    void Reset();
    // The dragon's delayed reward; nothing unless a run is in progress.
    void GenerateSuperUnits();
    void UpdateHealth();
    void Move();
    void Heal();
    void UpdateStatus();
    void LevelUp();

    bool IsBase() const;
    // The countdown label's text for the time left, "#0.0" then "s" ("9.5s").
    static std::string CountdownText(float seconds);

    void Awake() override;
    void Update() override;
    void OnCollisionStay2D(engine::Collider2D& other) override;
    void OnCollisionExit2D(engine::Collider2D& other) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    bool RunInProgress() const;
    void Fall();
    void Recolour();
    void RebirthCountdown();
    void Strike(LotaUnit& victim);
    void TakeHit(float damage);
    void ShowHit();
    void SetColour(glm::vec4 colour);
    static glm::vec3 Direction(int moveType, glm::vec3 local);
    static LotaUnit* Opponent(const LotaUnit& self, engine::Collider2D& other);
};
