// The lane battle's battlefield, the window's content, laid out in field units at scale 1 (kPixels canvas
// units each) around its centre: the ground with its three lanes (child 0), the allied and enemy lane
// units (1, 2), the hero (3), the bases with the life pool (4), the wild units and the dragon (5), the
// allied and enemy spawn points (6, 7); then the hero's status on the right, the score and the next wave on
// the left, the rebirth panel over the field, the unit templates and the start panel over all of it.
// What stands still (the ground, the bases, the wild units) draws beneath what walks over it, whatever the
// child order: the lane units, and the hero over them.
// The window's close button also closes the game (CloseWindow resets it).
#include "minigames/lanebattle/LotaGameControl.h"
#include "minigames/lanebattle/LotaUnit.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/RectMask.h"
#include "scene/AppTable.h"
#include "scene/Desktop.h"
#include "scene/GameWindowParts.h"
#include "scene/UiFactory.h"

namespace desktop {

using engine::GameObject;

namespace {

constexpr float kPixels =
    225.0f;  // canvas units per field unit: the field's 3.3 fit the content's 765 of height
constexpr float kFieldHalf = 1.65f;   // the ground spans ±kFieldHalf
constexpr float kHeroReach = 1.56f;   // the hero's centre stays within ±kHeroReach
constexpr float kUnitRadius = 0.08f;  // of a fighter's body
constexpr float kUnitPicture = 0.24f;
constexpr float kHeroPicture = 0.3f;

constexpr glm::vec4 kAllyBlue{0.36f, 0.62f, 1.0f, 1.0f};
constexpr glm::vec4 kEnemyRed{1.0f, 0.38f, 0.32f, 1.0f};
constexpr glm::vec4 kAllyBar{0.35f, 0.75f, 1.0f, 1.0f};
constexpr glm::vec4 kEnemyBar{1.0f, 0.30f, 0.25f, 1.0f};
constexpr glm::vec4 kHeroBar{0.40f, 0.95f, 0.45f, 1.0f};
constexpr glm::vec4 kBarBack{0.08f, 0.06f, 0.10f, 0.8f};

// The spawn points of each side's three lanes, by lane: the edge lane, the diagonal, the other edge.
constexpr glm::vec2 kAllySpawns[] = {{-1.32f, -0.92f}, {-0.95f, -0.95f}, {-0.92f, -1.32f}};
constexpr glm::vec2 kEnemySpawns[] = {{0.92f, 1.2f}, {0.95f, 0.85f}, {1.38f, 0.82f}};
constexpr glm::vec2 kOursAt{-1.18f, -1.18f};
constexpr glm::vec2 kEnemiesAt{1.2f, 1.1f};
constexpr glm::vec2 kBaseSize{0.34f, 0.34f};
constexpr glm::vec2 kLifePoolAt{-1.45f, -1.42f};
constexpr float kLifePoolRadius = 0.26f;

// What a fighter is worth and what it can take.
struct Fighter {
    float health;
    int damage;
    int experience;
};
constexpr Fighter kLaneAlly{10, 2, 2};
constexpr Fighter kLaneEnemy{12, 2, 2};  // a little tougher: a battle left alone is lost in a few minutes
constexpr Fighter kBase{60, 4, 0};
constexpr Fighter kWolf{16, 1, 4};
constexpr Fighter kDragon{60, 3, 12};

// A picture in field units, centred `at` from its parent's centre; it takes no touches.
GameObject& FieldPicture(GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                         glm::vec4 colour, const std::string& sprite) {
    return Picture(parent, name, {{0.5f, 0.5f}, at * kPixels, size * kPixels}, sprite, colour);
}

// A health bar above the picture, filled left to right.
engine::Image& HealthBar(GameObject& unit, float width, float above, glm::vec4 colour) {
    GameObject& back = FieldPicture(unit, "HealthBar", {0, above}, {width, 0.035f}, kBarBack, "");
    GameObject& fill = FieldPicture(back, "Fill", {0, 0}, {width - 0.012f, 0.024f}, colour, "");
    auto* image = fill.GetComponent<engine::Image>();
    image->type = engine::Image::Type::Filled;
    return *image;
}

// A fighter: its picture (child 0, the unit's sprite), a hit flash over it (child 1) and its health bar.
LotaUnit& MakeFighter(GameObject& object, const std::string& sprite, float picture, glm::vec4 tint,
                      glm::vec4 bar, const Fighter& values, LotaGameControl& control) {
    auto& unit = object.AddComponent<LotaUnit>();
    unit.unitSprite =
        FieldPicture(object, "Body", {0, 0}, {picture, picture}, tint, sprite).GetComponent<engine::Image>();
    GameObject& flash =
        FieldPicture(object, "HitFlash", {0, 0}, glm::vec2(picture * 0.9f), palette::kWhite, "lota_hit");
    flash.SetActive(false);
    unit.hitFlash = &flash;
    unit.healthBar = &HealthBar(object, std::max(picture * 0.8f, 0.18f), picture * 0.5f + 0.02f, bar);
    unit.maxHealth = unit.currentHealth = values.health;
    unit.attackDamage = values.damage;
    unit.expProvideAmount = values.experience;
    unit.lotaGameControl = &control;
    return unit;
}

// A body that the game moves, not gravity (the field is seen from above), with a round shape.
void AddBody(GameObject& object, float radius) {
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0.0f);
    body.SetFixedRotation(true);
    object.AddComponent<engine::CircleCollider2D>().radius = radius;
}

GameObject& BuildLaneUnitTemplate(GameObject& templates, const std::string& name, const char* tag,
                                  glm::vec4 tint, glm::vec4 bar, const Fighter& values,
                                  LotaGameControl& control) {
    GameObject& object = FieldObject(templates, name, {0, 0}, glm::vec2(kUnitPicture), kPixels);
    object.tag = tag;
    MakeFighter(object, "lota_soldier", kUnitPicture, tint, bar, values, control);
    AddBody(object, kUnitRadius);
    return object;
}

// The ground, with the life pool's water drawn on it, under every fighter.
GameObject& BuildGround(GameObject& field) {
    GameObject& ground =
        FieldPicture(field, "Ground", {0, 0}, glm::vec2(kFieldHalf * 2), palette::kWhite, "lota_field");
    FieldPicture(ground, "LifePoolWater", kLifePoolAt, glm::vec2(kLifePoolRadius * 2.2f), palette::kWhite,
                 "lota_pool");
    return ground;
}

LotaUnit& BuildHero(GameObject& field, LotaGameControl& control) {
    GameObject& object =
        FieldObject(field, "Hero", glm::vec2(LotaUnit::kRebirthPosition), glm::vec2(kHeroPicture), kPixels);
    object.tag = LotaGameControl::kAllyTag;
    LotaUnit& hero =
        MakeFighter(object, "lota_hero", kHeroPicture, LotaUnit::kHeroGreen, kHeroBar, {20, 3, 0}, control);
    hero.isHero = true;
    hero.walkMin = glm::vec2(-kHeroReach);
    hero.walkMax = glm::vec2(kHeroReach);
    AddBody(object, kUnitRadius * 1.2f);
    return hero;
}

// A base stands still: a box without a body, which the units' bodies touch.
GameObject& BuildBase(GameObject& holder, const char* name, const char* tag, glm::vec2 at, glm::vec4 tint,
                      glm::vec4 bar, LotaGameControl& control) {
    GameObject& base = FieldObject(holder, name, at, kBaseSize, kPixels);
    base.tag = tag;
    MakeFighter(base, "lota_tower", kBaseSize.x * 1.35f, tint, bar, kBase, control);
    base.AddComponent<engine::BoxCollider2D>().size = kBaseSize;
    return base;
}

GameObject& BuildBases(GameObject& field, LotaGameControl& control) {
    GameObject& holder = ui::MakeRect(field, "Bases", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
    GameObject& pool = FieldObject(holder, "LifePool", kLifePoolAt, glm::vec2(kLifePoolRadius * 2), kPixels);
    pool.tag = LotaUnit::kLifePoolTag;
    auto& water = pool.AddComponent<engine::CircleCollider2D>();
    water.radius = kLifePoolRadius;
    water.isTrigger = true;
    control.bases = {&BuildBase(holder, LotaUnit::kOursName, LotaGameControl::kAllyTag, kOursAt, kAllyBlue,
                                kAllyBar, control),
                     &BuildBase(holder, LotaUnit::kEnemiesName, LotaGameControl::kEnemyTag, kEnemiesAt,
                                kEnemyRed, kEnemyBar, control)};
    return holder;
}

// Wild units stand off the lanes and fight for the enemy side: the hero's to hunt.
GameObject& BuildWild(GameObject& field, LotaGameControl& control) {
    GameObject& wild = ui::MakeRect(field, LotaGameControl::kWildName, {{0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto add = [&](const std::string& name, glm::vec2 at, const std::string& sprite, float picture,
                   const Fighter& values) {
        GameObject& object = FieldObject(wild, name, at, glm::vec2(picture), kPixels);
        object.tag = LotaGameControl::kEnemyTag;
        MakeFighter(object, sprite, picture, palette::kWhite, kEnemyBar, values, control);
        object.AddComponent<engine::CircleCollider2D>().radius = picture * 0.4f;
    };
    add("Wolf0", {-0.55f, 0.45f}, "lota_wolf", 0.26f, kWolf);
    add("Wolf1", {0.25f, -0.7f}, "lota_wolf", 0.26f, kWolf);
    add(LotaUnit::kDragonName, {0.7f, -0.35f}, "lota_dragon", 0.42f, kDragon);
    return wild;
}

void BuildSpawns(GameObject& field, const std::string& name, const glm::vec2 (&points)[3]) {
    GameObject& spawns = ui::MakeRect(field, name, {{0.5f, 0.5f}, {0, 0}, {0, 0}});
    for (int lane = 0; lane < 3; ++lane)
        FieldObject(spawns, "Lane" + std::to_string(lane), points[lane], {0, 0}, kPixels);
}

// Six rows of caption and value: the values at the odd children 1 to 11, as the hero writes them.
GameObject& BuildStatus(GameObject& content) {
    GameObject& panel =
        ui::MakePanel(content, "HeroPanel", {{1, 1}, {-24, -24}, {400, 560}}, palette::kNight);
    ui::MakeLabel(panel, "Title", "英雄", {{0.5f, 1}, {0, -20}, {360, 70}}, 52, palette::kGold);
    GameObject& rows = ui::MakeRect(panel, "Status", {{0.5f, 1}, {0, -110}, {360, 420}});
    const char* captions[] = {"等级", "经验", "升级所需", "攻击", "生命", "生命上限"};
    const char* values[] = {"Lv.1", "0", "4", "3", "20", "20"};
    for (int row = 0; row < 6; ++row) {
        const float y = -row * 70.0f - 35.0f;
        ui::MakeLabel(rows, "Caption" + std::to_string(row), captions[row], {{0, 1}, {0, y}, {200, 64}}, 40,
                      palette::kWhite, engine::TextAnchor::MiddleLeft);
        ui::MakeLabel(rows, "Value" + std::to_string(row), values[row], {{1, 1}, {0, y}, {160, 64}}, 44,
                      palette::kGold, engine::TextAnchor::MiddleRight);
    }
    return rows;
}

// Seated, the raised joystick covers the content's lower left at the 5:3 screen, where this panel stands:
// all it shows keeps to its upper 300 units, two legends to a row.
void BuildScoreAndWave(GameObject& content, LotaGameControl& control) {
    GameObject& panel =
        ui::MakePanel(content, "BattlePanel", {{0, 1}, {24, -24}, {400, 300}}, palette::kNight);
    ui::MakeLabel(panel, "ScoreLabel", "得分", {{0, 1}, {30, -16}, {160, 60}}, 44, palette::kWhite,
                  engine::TextAnchor::MiddleLeft);
    control.scoreText = &ui::MakeLabel(panel, "ScoreText", "0", {{1, 1}, {-30, -11}, {180, 70}}, 56,
                                       palette::kGold, engine::TextAnchor::MiddleRight);
    ui::MakeLabel(panel, "WaveLabel", "下一波", {{0, 1}, {30, -80}, {180, 60}}, 44, palette::kWhite,
                  engine::TextAnchor::MiddleLeft);
    control.waveText = &ui::MakeLabel(panel, "WaveText", "7s", {{1, 1}, {-30, -75}, {180, 70}}, 52,
                                      palette::kGold, engine::TextAnchor::MiddleRight);
    // A mark of the side's colour and its caption, the row's top `top` below the panel's.
    auto legend = [&](const std::string& name, const std::string& text, glm::vec4 colour, float left,
                      float top, float width) {
        ui::MakePanel(panel, name + "Mark", {{0, 1}, {left, -top - 7}, {32, 32}}, colour, "joystick_handle")
            .GetComponent<engine::Image>()
            ->type = engine::Image::Type::Simple;
        ui::MakeLabel(panel, name, text, {{0, 1}, {left + 38, -top}, {width, 46}}, 32, palette::kWhite,
                      engine::TextAnchor::MiddleLeft);
    };
    legend("AllyLegend", "我方士兵", kAllyBlue, 28, 146, 136);
    legend("EnemyLegend", "敌方士兵", kEnemyRed, 212, 146, 136);
    legend("HeroLegend", "英雄（摇杆）", LotaUnit::kHeroGreen, 28, 194, 300);
    ui::MakeLabel(panel, "Hint", "击败巨龙，援军出发！", {{0.5f, 1}, {0, -244}, {360, 40}}, 30,
                  palette::kGold);
}

GameObject& BuildRebirthPanel(GameObject& content) {
    GameObject& panel =
        ui::MakePanel(content, "RebirthPanel", {{0.5f, 0.5f}, {0, 0}, {520, 220}}, palette::kNight);
    ui::MakeLabel(panel, "Title", "英雄阵亡，复活倒计时", {{0.5f, 1}, {0, -50}, {480, 70}}, 42,
                  palette::kWhite);
    ui::MakeLabel(panel, "Countdown", "10.0s", {{0.5f, 0}, {0, 50}, {480, 100}}, 80, palette::kGold);
    panel.GetComponent<engine::Image>()->raycastTarget = false;
    panel.SetActive(false);
    return panel;
}

}  // namespace

void BuildLotaContent(GameObject& window, GameObject& content, const AppEntry& app, const std::vector<App>&) {
    auto& control = window.AddComponent<LotaGameControl>();
    content.AddComponent<engine::RectMask>();
    GameObject& ground = BuildGround(content);
    ui::MakeRect(content, "AllyUnits", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
    ui::MakeRect(content, "EnemyUnits", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
    LotaUnit& hero = BuildHero(content, control);
    control.hero = &hero;  // for the wiring, before the controller takes its field at set-up
    GameObject& bases = BuildBases(content, control);
    GameObject& wild = BuildWild(content, control);
    content.AddComponent<engine::DrawOrder>().beneath = {&ground, &bases, &wild};
    BuildSpawns(content, "AllySpawns", kAllySpawns);
    BuildSpawns(content, "EnemySpawns", kEnemySpawns);
    hero.status = &BuildStatus(content);
    BuildScoreAndWave(content, control);
    hero.rebirthPanel = &BuildRebirthPanel(content);
    GameObject& templates = ui::MakeRect(content, "Templates", {});
    templates.SetActive(false);
    control.allyUnitPrefab = &BuildLaneUnitTemplate(templates, "AllyUnit", LotaGameControl::kAllyTag,
                                                    kAllyBlue, kAllyBar, kLaneAlly, control);
    control.enemyUnitPrafab = &BuildLaneUnitTemplate(templates, "EnemyUnit", LotaGameControl::kEnemyTag,
                                                     kEnemyRed, kEnemyBar, kLaneEnemy, control);
    control.startGamePanel = &BuildStartPanel(content, control,
                                              {"洛塔对决",
                                               {{"摇杆移动英雄，贴近敌人自动攻击", 42},
                                                {"每7秒三路出兵，摧毁敌方基地即胜利", 38},
                                                {"回到左下角的生命泉可以回血", 38, 320}},
                                               {1040, 600}},
                                              app.colour);
    BindCloseButton(window, control);
}

}  // namespace desktop
