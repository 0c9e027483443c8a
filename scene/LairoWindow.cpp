// The platform jumper's field, in its window's content, in field units at scale 1 (kPixels canvas units
// each, the content showing 9.2 × 3.8 around the field's origin): the sky, the water below the floor
// line, four starting platforms under "Platforms", the three platform templates, the generate point
// beyond the right edge, the hero, the score top left, the charge gauge top right and the start panel
// over all of it between runs. The window's close button also closes the game.
//
// The scene has one 2D world and one gravity, shared with the other games: the field sits kWorldLift
// above them so that its bodies meet nobody else's, and the hero's mass and gravity scale set how far an
// impulse carries it (see kHeroMass).
#include <array>

#include "minigames/jumper/ChargeGauge.h"
#include "minigames/jumper/LairoGameControl.h"
#include "minigames/jumper/LarioHeroControl.h"
#include "minigames/jumper/PlatformControl.h"
#include "minigames/race/FieldSprite.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/ui/Animator.h"
#include "platform/ui/RectMask.h"
#include "scene/AppTable.h"
#include "scene/GameWindowParts.h"
#include "scene/UiFactory.h"

namespace desktop {

using engine::GameObject;

namespace {

constexpr float kPixels = 200.0f;
constexpr float kWorldLift = 40.0f;
constexpr int kGroundLayer = 9;  // the platforms' tops; nothing else in the scene stands on it

struct PlatformKind {
    const char* sprite;
    float width;
};
// In template order (LairoGameControl::kStartingTemplates lays out the start).
constexpr std::array<PlatformKind, 3> kPlatformKinds{
    {{"lairo_grass", 1.3f}, {"lairo_plank", 1.0f}, {"lairo_stone", 0.7f}}};
constexpr float kPlatformHeight = 0.45f;  // drawn; the collider is the top kTopThickness of it
constexpr float kTopThickness = 0.3f;
// The platforms' Transforms are the centres of their colliders.
constexpr std::array<glm::vec2, 4> kStartingPlatforms{
    {{-3.2f, -0.9f}, {-0.9f, -0.7f}, {1.4f, -1.0f}, {3.7f, -0.6f}}};
// With a pitch of 2.3 between platforms, a platform made here when the one left behind passes x -4
// ends its scroll about one pitch beyond the last.
constexpr glm::vec2 kGeneratePos{5.2f, -0.8f};
constexpr float kHeroSize = 0.5f;
// Reach on level ground is 9 k² / (g s m²) for a charge k: with g = 9.81, a full charge (2.05) lands
// about three pitches on (6.9), the jump taking 0.63 s; the reach grows with the square of the charge,
// so a tap (0.4) is a hop of 0.26, and about 1.2 reaches the next platform.
constexpr float kHeroMass = 0.4f;
constexpr float kHeroGravityScale = 3.5f;
// Rough, so that a landing hero stops within a few hundredths of a second instead of sliding off the far
// edge (friction sqrt(4 x 2) = 2.8 between hero and platform).
constexpr float kHeroFriction = 4.0f;
constexpr float kPlatformFriction = 2.0f;

GameObject& BuildPlatform(GameObject& parent, const std::string& name, int kind, glm::vec2 at) {
    const PlatformKind& k = kPlatformKinds[kind];
    GameObject& platform = FieldObject(parent, name, at, {k.width, kTopThickness}, kPixels);
    platform.layer = kGroundLayer;
    Picture(platform, "Look", {{0.5f, 1}, {0, 0}, glm::vec2(k.width, kPlatformHeight) * kPixels}, k.sprite);
    auto& top = platform.AddComponent<engine::BoxCollider2D>();
    top.size = {k.width, kTopThickness};
    top.friction = kPlatformFriction;
    platform.AddComponent<PlatformControl>();
    return platform;
}

void AddAnimator(GameObject& look) {
    using Test = engine::Animator::Condition::Test;
    look.AddComponent<engine::Animator>().states = {
        {"Stand",
         {"lairo_hero_stand", "lairo_hero_stand", "lairo_hero_stand", "lairo_hero_blink"},
         3.0f,
         {{"idle", Test::IsTrue}}},
        {"Rise", {"lairo_hero_rise"}, 0.0f, {{"verticalSpeed", Test::Above, 0.0f}}},
        {"Fall", {"lairo_hero_fall"}, 0.0f, {}},
    };
}

LarioHeroControl& BuildHero(GameObject& field, LairoGameControl& control, GameObject& platforms) {
    const glm::vec2 foot = kStartingPlatforms[0] + glm::vec2(0.0f, kTopThickness / 2);
    GameObject& hero =
        FieldObject(field, "Hero", foot + glm::vec2(0.0f, kHeroSize / 2), glm::vec2(kHeroSize), kPixels);
    hero.GetComponent<FieldSprite>()->size = glm::vec2(kHeroSize);  // drawn shrinking while it charges
    // The first child: its look, whose animator the hero drives; the second: the point below its feet.
    GameObject& look = Picture(hero, "Look", {}, "lairo_hero_stand");
    look.GetComponent<engine::RectTransform>()->Stretch();
    AddAnimator(look);
    GameObject& feet = ui::MakeRect(hero, "GroundCheck", {});
    feet.transform().localPosition = {0.0f, -kHeroSize / 2 - 0.02f, 0.0f};
    auto& body = hero.AddComponent<engine::Rigidbody2D>();
    body.SetMass(kHeroMass);
    body.SetGravityScale(kHeroGravityScale);
    body.SetFixedRotation(true);
    auto& box = hero.AddComponent<engine::BoxCollider2D>();
    box.size = glm::vec2(kHeroSize);
    box.friction = kHeroFriction;
    auto& heroControl = hero.AddComponent<LarioHeroControl>();
    heroControl.platforms = &platforms;
    heroControl.ground = engine::LayerBit(kGroundLayer);
    heroControl.lairoGameControl = &control;
    return heroControl;
}

// "蓄力" and the bar of the charge, top right.
void BuildChargeGauge(GameObject& content, LarioHeroControl& hero) {
    GameObject& box = ui::MakePanel(content, "ChargeBox", {{1, 1}, {-30, -20}, {520, 110}}, palette::kDim);
    ui::MakeLabel(box, "Label", "蓄力", {{0, 0.5f}, {24, 0}, {110, 80}}, 44, palette::kWhite);
    auto& gauge = box.AddComponent<ChargeGauge>();
    gauge.hero = &hero;
    gauge.bar = &ui::MakeStatusBar(box, "Bar", {{1, 0.5f}, {-24, 0}, {340, 48}}, palette::kGold);
}

}  // namespace

void BuildLairoContent(GameObject& window, GameObject& content, const AppEntry& app,
                       const std::vector<App>&) {
    auto& control = window.AddComponent<LairoGameControl>();
    content.AddComponent<engine::RectMask>();
    Picture(content, "Sky", {}, "lairo_sky").GetComponent<engine::RectTransform>()->Stretch();
    GameObject& water = Picture(content, "Water", {{0.5f, 0}, {0, 0}, {1840, 150}}, "lairo_water");
    water.GetComponent<engine::RectTransform>()->anchorMin.x = 0;
    water.GetComponent<engine::RectTransform>()->anchorMax.x = 1;

    GameObject& field = ui::MakeRect(content, "Field", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
    field.transform().localPosition = {0.0f, kWorldLift, 0.0f};
    GameObject& platforms = ui::MakeRect(field, "Platforms", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
    for (int i = 0; i < LairoGameControl::kStartingPlatforms; ++i)
        BuildPlatform(platforms, "Platform" + std::to_string(i), LairoGameControl::kStartingTemplates[i],
                      kStartingPlatforms[i]);
    control.platformParent = &platforms;
    GameObject& templates = ui::MakeRect(field, "Templates", {});
    templates.SetActive(false);
    for (int kind = 0; kind < 3; ++kind)
        control.platformPrefabs.push_back(&BuildPlatform(templates, "Platform", kind, {0, 0}));
    control.platformGeneratePos = &FieldObject(field, "PlatformGeneratePos", kGeneratePos, {0, 0}, kPixels);
    control.larioHeroControl = &BuildHero(field, control, platforms);

    control.scoreText = &BuildScoreBox(content);
    BuildChargeGauge(content, *control.larioHeroControl);
    control.startGamePanel = &BuildStartPanel(
        content, control,
        {"莱罗大冒险", {{"按住互动键或空格蓄力，松开起跳"}, {"每跳过一个平台得 7 分，掉进水里即结束"}}},
        app.colour);
    BindCloseButton(window, control);
}

}  // namespace desktop
