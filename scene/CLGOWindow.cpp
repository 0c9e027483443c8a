// The shooter's gallery, in its window's content (1840 x 766 canvas units): the ruined house at dusk,
// six enemy figures at its windows, its door and behind its cover (each a touch target of 180 x 250,
// at least 20 apart), the crate and sandbags in front of the lower two, the hit marks, the red of a shot
// taken, the player's gun at the bottom right, the score top left, the lives top right and the start
// panel over all of it between runs. The window's close button also closes the game.
#include <array>

#include "minigames/shooter/CLGOGameControl.h"
#include "minigames/shooter/FPSEnemyControl.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/TimedFade.h"
#include "scene/AppTable.h"
#include "scene/GameWindowParts.h"
#include "scene/UiFactory.h"

namespace desktop {

using engine::GameObject;

namespace {

constexpr glm::vec2 kFigureSize{180, 250};
// Figures' centres from the content's centre; the backdrop's openings are drawn under them.
constexpr std::array<glm::vec2, 6> kFigurePlaces{
    {{-640, 120}, {-220, 150}, {200, 150}, {700, 130}, {-450, -190}, {40, -200}}};
constexpr float kHitMarkSeconds = 0.35f;
constexpr float kHurtSeconds = 0.45f;

// Shown, it fades out over `seconds` and hides itself.
GameObject& Fading(GameObject& object, float seconds) {
    auto& fade = object.AddComponent<engine::TimedFade>();
    fade.seconds = seconds;
    fade.onFaded.AddListener(object, &GameObject::SetActive, false);
    object.SetActive(false);
    return object;
}

void BuildFigure(GameObject& enemies, GameObject& marks, int index, CLGOGameControl& control) {
    const glm::vec2 at = kFigurePlaces[index];
    const std::string name = "Enemy" + std::to_string(index);
    GameObject& figure =
        ui::MakePanel(enemies, name, {{0.5f, 0.5f}, at, kFigureSize}, palette::kWhite, "clgo_enemy");
    figure.GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
    // The first child: the flash at the rifle's muzzle.
    Picture(figure, "ShotFlash", {{0.5f, 0.5f}, {62, -42}, {110, 110}}, "clgo_flash");
    auto& enemy = figure.AddComponent<FPSEnemyControl>();
    enemy.clgoGameControl = &control;
    enemy.hitMark =
        &Fading(Picture(marks, "HitMark" + std::to_string(index), {{0.5f, 0.5f}, at, {220, 220}}, "clgo_hit"),
                kHitMarkSeconds);
    // Shot as the finger comes down: a gallery answers the touch, not its release.
    figure.AddComponent<engine::Button>().onPress.AddListener(enemy, &FPSEnemyControl::Shot);
    figure.SetActive(false);
}

void BuildLives(GameObject& content, CLGOGameControl& control) {
    GameObject& box = ui::MakePanel(content, "LifeBox", {{1, 1}, {-30, -20}, {260, 110}}, palette::kDim);
    Picture(box, "Heart", {{0, 0.5f}, {24, 0}, {80, 80}}, "clgo_heart");
    control.lifeText = &ui::MakeLabel(box, "LifeText", ":" + std::to_string(control.maxLife),
                                      {{1, 0.5f}, {-24, 0}, {130, 90}}, 64, palette::kWhite,
                                      engine::TextAnchor::MiddleRight);
}

}  // namespace

void BuildCLGOContent(GameObject& window, GameObject& content, const AppEntry& app, const std::vector<App>&) {
    auto& control = window.AddComponent<CLGOGameControl>();
    content.AddComponent<engine::RectMask>();
    Picture(content, "Range", {}, "clgo_range").GetComponent<engine::RectTransform>()->Stretch();
    GameObject& enemies = ui::MakeRect(content, "Enemies", {});
    enemies.GetComponent<engine::RectTransform>()->Stretch();
    GameObject& cover = ui::MakeRect(content, "Cover", {});
    cover.GetComponent<engine::RectTransform>()->Stretch();
    Picture(cover, "Crate", {{0.5f, 0.5f}, {-450, -290}, {300, 150}}, "clgo_crate");
    Picture(cover, "Sandbags", {{0.5f, 0.5f}, {40, -300}, {340, 128}}, "clgo_sandbags");
    GameObject& marks = ui::MakeRect(content, "HitMarks", {});
    marks.GetComponent<engine::RectTransform>()->Stretch();
    for (int i = 0; i < static_cast<int>(kFigurePlaces.size()); ++i) BuildFigure(enemies, marks, i, control);
    control.enemyParent = &enemies;

    GameObject& hurt = Picture(content, "PlayerHitFlash", {}, "clgo_hurt");
    hurt.GetComponent<engine::RectTransform>()->Stretch();
    control.playerHitFlash = &Fading(hurt, kHurtSeconds);
    control.gun =
        Picture(content, "Gun", {{1, 0}, {-140, 0}, {400, 348}}, "clgo_gun").GetComponent<engine::Image>();
    control.gunState = {"clgo_gun", "clgo_gun_fire"};

    control.scoreText = &BuildScoreBox(content);
    BuildLives(content, control);
    control.startGamePanel = &BuildStartPanel(
        content, control,
        {"CLGO全球突击",
         {{"敌人从窗口和掩体后现身，点击敌人将其击倒"}, {"每击倒一个敌人得 2 分，中弹 5 次即结束"}}},
        app.colour);
    BindCloseButton(window, control);
}

}  // namespace desktop
