// The score-only game's play field, in its window's content: sky lanterns rising over night hills under a
// moon, the score top left, the "结束游戏" button top right, and the start panel over all of it between
// runs. The window's close button also closes the game (CloseWindow resets it).
#include <array>

#include "minigames/finallantacy/FinalLantacyGameControl.h"
#include "scene/AppTable.h"
#include "scene/Desktop.h"
#include "scene/GameWindowParts.h"
#include "scene/UiFactory.h"

namespace desktop {

using engine::GameObject;

namespace {

constexpr glm::vec4 kSky{0.10f, 0.08f, 0.22f, 1.0f};
constexpr glm::vec4 kMoon{1.0f, 0.95f, 0.78f, 1.0f};
constexpr glm::vec4 kFarHill{0.17f, 0.13f, 0.32f, 1.0f};
constexpr glm::vec4 kNearHill{0.08f, 0.06f, 0.15f, 1.0f};
// Mostly transparent, so that the sky shows through the halo.
constexpr glm::vec4 kGlow{1.0f, 0.80f, 0.40f, 0.30f};
constexpr glm::vec4 kPaperLantern{1.0f, 0.58f, 0.24f, 1.0f};
constexpr glm::vec4 kLanternCap{0.42f, 0.16f, 0.12f, 1.0f};
constexpr glm::vec4 kFlame{1.0f, 0.92f, 0.55f, 1.0f};
constexpr glm::vec4 kStar{1.0f, 1.0f, 1.0f, 0.8f};

struct Lantern {
    glm::vec2 position;  // from the play field's bottom-left corner
    float size;          // the paper's width; its height is 1.3 times that
};
constexpr std::array kLanterns{
    Lantern{{260, 420}, 90},  Lantern{{520, 560}, 60},  Lantern{{760, 330}, 110},  Lantern{{1080, 600}, 54},
    Lantern{{1290, 420}, 84}, Lantern{{1490, 230}, 66}, Lantern{{1700, 300}, 100},
};
constexpr std::array<glm::vec2, 9> kStars{{{140, 700},
                                           {420, 660},
                                           {660, 720},
                                           {900, 690},
                                           {1180, 730},
                                           {1420, 680},
                                           {1640, 720},
                                           {1000, 500},
                                           {340, 560}}};

GameObject& Circle(GameObject& parent, const std::string& name, glm::vec2 at, float size, glm::vec4 colour,
                   glm::vec2 anchor = {0, 0}) {
    return Picture(parent, name, {anchor, at, {size, size}}, "joystick_handle", colour);
}

GameObject& Shape(GameObject& parent, const std::string& name, const ui::Placement& at, glm::vec4 colour) {
    GameObject& shape = ui::MakePanel(parent, name, at, colour);
    shape.GetComponent<engine::Image>()->raycastTarget = false;
    return shape;
}

// A lantern: its glow, the paper body, a dark cap and the flame showing through the bottom.
void BuildLantern(GameObject& sky, int index, const Lantern& lantern) {
    // A lantern of size 90 is 117 high, with a glow 216 across, a cap 63 wide and about 19 high,
    // and a flame 27 across set about 9 above the bottom.
    const float height = lantern.size * 1.3f;
    // The holder has the paper's size and every piece is anchored to it, so moving the holder
    // moves the whole lantern. The pieces are made from back to front: the glow has to come before
    // the paper and the flame after it.
    GameObject& holder = ui::MakeRect(sky, "Lantern" + std::to_string(index),
                                      {{0, 0}, lantern.position, {lantern.size, height}});
    Circle(holder, "Glow", {0, 0}, lantern.size * 2.4f, kGlow, {0.5f, 0.5f});
    Shape(holder, "Paper", {{0.5f, 0.5f}, {0, 0}, {lantern.size, height}}, kPaperLantern);
    Shape(holder, "Cap", {{0.5f, 1}, {0, 0}, {lantern.size * 0.7f, height * 0.16f}}, kLanternCap);
    Circle(holder, "Flame", {0, height * 0.08f}, lantern.size * 0.3f, kFlame, {0.5f, 0});
}

// Paints from back to front, since later children cover earlier ones: stars, moon, far hill, near
// hill, ground and finally the lanterns. A new piece of scenery belongs at the step that matches
// its depth.
void BuildSky(GameObject& content) {
    GameObject& sky = ui::MakePanel(content, "PlayField", {}, kSky);
    sky.GetComponent<engine::RectTransform>()->Stretch();
    for (size_t i = 0; i < kStars.size(); ++i) Circle(sky, "Star" + std::to_string(i), kStars[i], 10, kStar);
    // Counted from the top right corner; 560 inwards keeps it clear of the end button, which takes
    // 30 to 360 from the same edge.
    Circle(sky, "Moon", {-560, -50}, 140, kMoon, {1, 1});
    // The hills are anchored at fractions of the field's width, 0.3 and 0.8, and overlap. The far
    // one is higher, 230 against 160, so it still shows behind the near one.
    Shape(sky, "FarHill", {{0.3f, 0}, {0, 0}, {1300, 230}}, kFarHill);
    Shape(sky, "NearHill", {{0.8f, 0}, {0, 0}, {1100, 160}}, kNearHill);
    // Along the bottom edge, over the hills' rounded lower corners.
    auto* ground = ui::MakePanel(sky, "Ground", {{0.5f, 0}, {0, 0}, {0, 50}}, kNearHill, "")
                       .GetComponent<engine::RectTransform>();
    // The placement gave a width of 0; with the anchors spread over the bottom edge that means the
    // field's full width, at a height of 50.
    ground->anchorMin = {0, 0};
    ground->anchorMax = {1, 0};
    GameObject& lanterns = ui::MakeRect(sky, "Lanterns", {});
    lanterns.GetComponent<engine::RectTransform>()->Stretch();
    for (size_t i = 0; i < kLanterns.size(); ++i) BuildLantern(lanterns, static_cast<int>(i), kLanterns[i]);
}

}  // namespace

void BuildFinalLantacyContent(GameObject& window, GameObject& content, const AppEntry& app,
                              const std::vector<App>&) {
    auto& control = window.AddComponent<FinalLantacyGameControl>();
    BuildSky(content);
    control.scoreText = &BuildScoreBox(content, {{0, 1}, {30, -30}, {300, 110}});  // level with the button
    ui::MakeButton(content, "GameOverButton", "结束游戏", {{1, 1}, {-30, -30}, {330, kTouch}},
                   palette::kAccent)
        .AddListener(control, &MiniGameFrame::GameOver);
    control.startGamePanel = &BuildStartPanel(
        content, control, {"最终幻灯", {{"放飞天灯，照亮夜空", 44, 195}}, {900, 520}}, app.colour);
    BindCloseButton(window, control);
}

}  // namespace desktop
