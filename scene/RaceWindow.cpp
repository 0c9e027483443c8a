// The car race's play field, in its window's content, laid out in field units at scale 1 (kPixels canvas
// units each): the road (two wrapping pieces with grass, kerbed verges, asphalt and dashed lane lines),
// the enemy spawn point just beyond the right edge, the hero car, the enemy car template, the score top
// left and the start panel over all of it between runs. The content clips what lies beyond its edges.
// The window's close button also closes the game (CloseWindow resets it).
#include "minigames/race/EnemyCarControl.h"
#include "minigames/race/HeroCarControl.h"
#include "minigames/race/RaceGameControl.h"
#include "minigames/race/RoadMapMove.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/ui/RectMask.h"
#include "scene/AppTable.h"
#include "scene/Desktop.h"
#include "scene/GameWindowParts.h"
#include "scene/UiFactory.h"

namespace desktop {

using engine::GameObject;

namespace {

constexpr float kPixels = 268.0f;  // canvas units per field unit: the 1840-unit-wide content shows 6.87
constexpr glm::vec2 kCarSize{0.9f, 0.45f};
constexpr float kRoadHalfHeight = 1.28f;  // the cars' centres stay within ±1.03
constexpr float kLaneLines[] = {-0.43f, 0.43f};
constexpr float kVisibleHalfWidth = 1840.0f / kPixels / 2.0f;
// Just beyond the right edge, so that a car enters from outside; it has gone at the left when it has
// driven 7.8 from there.
constexpr float kSpawnX = kVisibleHalfWidth + kCarSize.x / 2.0f;
constexpr float kHeroStartX = -2.2f;

constexpr glm::vec4 kGrass{0.33f, 0.62f, 0.30f, 1.0f};
constexpr glm::vec4 kKerbRed{0.86f, 0.22f, 0.20f, 1.0f};
constexpr glm::vec4 kKerbWhite{0.96f, 0.96f, 0.94f, 1.0f};
constexpr glm::vec4 kAsphalt{0.24f, 0.25f, 0.28f, 1.0f};
constexpr glm::vec4 kLine{0.97f, 0.93f, 0.80f, 1.0f};
constexpr glm::vec4 kTree{0.18f, 0.45f, 0.22f, 1.0f};
constexpr glm::vec4 kHeroBody{0.95f, 0.35f, 0.20f, 1.0f};
constexpr glm::vec4 kEnemyBody{0.22f, 0.50f, 0.92f, 1.0f};
constexpr glm::vec4 kGlass{0.70f, 0.88f, 0.98f, 1.0f};
constexpr glm::vec4 kTyre{0.10f, 0.10f, 0.12f, 1.0f};
constexpr glm::vec4 kHeadlight{1.0f, 0.95f, 0.60f, 1.0f};
constexpr glm::vec4 kTailLight{0.90f, 0.10f, 0.10f, 1.0f};

// A shape in field units, centred `at` from its parent's centre.
GameObject& Shape(GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size, glm::vec4 colour,
                  const std::string& sprite = "panel") {
    GameObject& shape =
        ui::MakePanel(parent, name, {{0.5f, 0.5f}, at * kPixels, size * kPixels}, colour, sprite);
    shape.GetComponent<engine::Image>()->raycastTarget = false;
    if (sprite != "panel") shape.GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
    return shape;
}

// A verge: a kerb of red and white blocks, then grass with bushes.
void BuildVerge(GameObject& piece, float side) {
    const float width = RoadMapMove::kWrapX;
    const float kerbY = side * (kRoadHalfHeight + 0.04f);
    for (int i = 0; i < 24; ++i)
        Shape(piece, "Kerb" + std::to_string(i), {-width / 2 + (i + 0.5f) * width / 24, kerbY},
              {width / 24, 0.08f}, i % 2 ? kKerbWhite : kKerbRed, "");
    for (int i = 0; i < 5; ++i)
        Shape(piece, "Bush" + std::to_string(i),
              {-width / 2 + 0.9f + i * 1.9f, side * (kRoadHalfHeight + 0.2f)}, {0.26f, 0.2f}, kTree,
              "joystick_handle");
}

GameObject& BuildRoadPiece(GameObject& road, int index, RaceGameControl& control) {
    const float width = RoadMapMove::kWrapX;
    GameObject& piece =
        FieldObject(road, "RoadPiece" + std::to_string(index), {index * width, 0}, {width, 3}, kPixels);
    piece.AddComponent<RoadMapMove>().raceGameControl = &control;
    Shape(piece, "Grass", {0, 0}, {width + 0.02f, 3.0f}, kGrass, "");
    Shape(piece, "Asphalt", {0, 0}, {width + 0.02f, kRoadHalfHeight * 2}, kAsphalt, "");
    BuildVerge(piece, 1);
    BuildVerge(piece, -1);
    for (float lane : kLaneLines)
        for (int i = 0; i < 8; ++i)
            Shape(piece, "Dash" + std::to_string(i), {-width / 2 + (i + 0.25f) * width / 8, lane},
                  {0.6f, 0.05f}, kLine, "");
    return piece;
}

// A car seen from above, its nose toward `facing` (+1 right, -1 left).
void BuildCarBody(GameObject& car, glm::vec4 body, float facing) {
    for (float x : {-0.28f, 0.28f})
        for (float y : {-0.21f, 0.21f}) Shape(car, "Wheel", {x, y}, {0.2f, 0.08f}, kTyre, "");
    Shape(car, "Body", {0, 0}, kCarSize - glm::vec2(0, 0.04f), body);
    Shape(car, "Cabin", {-facing * 0.05f, 0}, {0.4f, 0.32f}, body * glm::vec4(0.7f, 0.7f, 0.7f, 1.0f));
    Shape(car, "Windscreen", {facing * 0.13f, 0}, {0.08f, 0.28f}, kGlass, "");
    Shape(car, "RearWindow", {-facing * 0.23f, 0}, {0.05f, 0.26f}, kGlass, "");
    for (float y : {-0.13f, 0.13f}) {
        Shape(car, "Headlight", {facing * 0.42f, y}, {0.04f, 0.08f}, kHeadlight, "");
        Shape(car, "TailLight", {-facing * 0.43f, y}, {0.03f, 0.08f}, kTailLight, "");
    }
}

void AddCollider(GameObject& car, bool trigger) {
    auto& box = car.AddComponent<engine::BoxCollider2D>();
    box.size = kCarSize * glm::vec2(0.92f, 0.85f);
    box.isTrigger = trigger;
}

HeroCarControl& BuildHeroCar(GameObject& content, RaceGameControl& control) {
    GameObject& car = FieldObject(content, "HeroCar", {kHeroStartX, 0}, kCarSize, kPixels);
    BuildCarBody(car, kHeroBody, 1);
    // A body so that the enemy cars' triggers touch it; the game moves it, nothing pushes or drops it.
    auto& body = car.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0.0f);
    body.SetFixedRotation(true);
    AddCollider(car, false);
    auto& hero = car.AddComponent<HeroCarControl>();
    hero.raceGameControl = &control;
    const glm::vec2 reach =
        glm::vec2(kVisibleHalfWidth, RaceGameControl::kSpawnHalfSpread) - glm::vec2(kCarSize.x / 2, 0.0f);
    hero.roadMin = -reach;
    hero.roadMax = reach;
    return hero;
}

GameObject& BuildEnemyTemplate(GameObject& content) {
    GameObject& templates = ui::MakeRect(content, "Templates", {});
    templates.SetActive(false);
    GameObject& car = FieldObject(templates, "EnemyCar", {0, 0}, kCarSize, kPixels);
    car.tag = HeroCarControl::kEnemyTag;
    BuildCarBody(car, kEnemyBody, -1);
    AddCollider(car, true);
    car.AddComponent<EnemyCarControl>();
    return car;
}

}  // namespace

void BuildRaceContent(GameObject& window, GameObject& content, const AppEntry& app, const std::vector<App>&) {
    auto& control = window.AddComponent<RaceGameControl>();
    content.AddComponent<engine::RectMask>();
    GameObject& road = ui::MakeRect(content, "Road", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
    for (int i = 0; i < 2; ++i) BuildRoadPiece(road, i, control);
    GameObject& spawn = FieldObject(content, "EnemySpawnPos", {kSpawnX, 0}, {0, 0}, kPixels);
    control.enemySpawnPos = &spawn;
    control.heroCarControl = &BuildHeroCar(content, control);  // the content's third child
    control.enemyCarPrefab = &BuildEnemyTemplate(content);
    // In the title bar's middle: the road fills the field's height, and a car may drive anywhere on it.
    engine::Transform* titleBar = window.transform().Find("TitleBar");
    control.scoreText =
        &BuildScoreBox(titleBar ? titleBar->gameObject() : content, {{0.5f, 0.5f}, {0, 0}, {300, 104}});
    control.startGamePanel = &BuildStartPanel(
        content, control,
        {"极速狂飙", {{"摇杆转向，按住互动键或空格加速", 42}, {"每躲过一辆车得 2 分，撞车即结束", 38}}},
        app.colour);
    BindCloseButton(window, control);
}

}  // namespace desktop
