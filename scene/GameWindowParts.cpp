/*
 * Assembles the pieces that game windows share and ties their buttons to the game's MiniGameFrame:
 * the start button calls StartGame, the title bar's close button CloseWindow. The builders keep
 * nothing themselves; they return the panel, label or object, and the caller stores what its
 * controller needs, such as the start panel and the score text.
 */
#include "scene/GameWindowParts.h"

#include "minigames/race/FieldSprite.h"
#include "platform/scene/CheckedLookup.h"
#include "scene/UiFactory.h"

namespace desktop {

using engine::GameObject;

namespace {

constexpr float kFirstLineTop = 190.0f;
constexpr float kLineStep = 70.0f;

}  // namespace

GameObject& BuildStartPanel(GameObject& content, MiniGameFrame& control, const StartCard& look,
                            glm::vec4 colour) {
    GameObject& panel = ui::MakeBackdrop(content, "StartGamePanel", palette::kDim);
    glm::vec2 size = look.size;
    // Three lines give 420 + 3 * 70 = 630.
    if (size.y <= 0.0f) size.y = 420.0f + kLineStep * look.lines.size();
    GameObject& card = ui::MakePanel(panel, "Box", {{0.5f, 0.5f}, {0, 0}, size}, palette::kNight);
    ui::MakeLabel(card, "Title", look.title, {{0.5f, 1}, {0, -50}, {900, 130}}, 104, palette::kGold);
    // Starts one step early, so that a first line without its own top lands at 190.
    float top = kFirstLineTop - kLineStep;
    for (size_t i = 0; i < look.lines.size(); ++i) {
        const StartLine& line = look.lines[i];
        // An explicit top also moves the lines after it: tops of 0, 300 and 0 give 190, 300 and
        // 370.
        top = line.top > 0.0f ? line.top : top + kLineStep;
        ui::MakeLabel(card, "Line" + std::to_string(i), line.text, {{0.5f, 1}, {0, -top}, {900, 60}},
                      line.fontSize, palette::kWhite);
    }
    ui::MakeButton(card, "StartButton", "开始游戏", {{0.5f, 0}, {0, 50}, {420, 140}}, colour)
        .AddListener(control, &MiniGameFrame::StartGame);
    return panel;
}

engine::Text& BuildScoreBox(GameObject& parent, const ui::Placement& at) {
    GameObject& scoreBox = ui::MakePanel(parent, "ScoreBox", at, palette::kDim);
    ui::MakeLabel(scoreBox, "Label", "得分", {{0, 0.5f}, {24, 0}, {110, 80}}, 44, palette::kWhite);
    return ui::MakeLabel(scoreBox, "ScoreText", "0", {{1, 0.5f}, {-24, 0}, {150, 90}}, 64, palette::kGold,
                         engine::TextAnchor::MiddleRight);
}

GameObject& FieldObject(GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                        float pixelsPerUnit) {
    // The same place is set twice, in canvas units for the rectangle and in field units for the
    // Transform: x = 2 at 100 pixels per unit is 200 and 2.
    GameObject& object = ui::MakeRect(parent, name, {{0.5f, 0.5f}, at * pixelsPerUnit, size * pixelsPerUnit});
    object.transform().localPosition = {at, 0.0f};
    object.AddComponent<FieldSprite>().pixelsPerUnit = pixelsPerUnit;
    return object;
}

// Needs the title bar to exist already, as it does when BuildAppWindow calls a content builder.
// The listener joins those the title bar added; if the button isn't found, nothing is bound.
void BindCloseButton(GameObject& window, MiniGameFrame& control) {
    if (GameObject* close =
            engine::FindOrLog(window, "TitleBar/CloseButton", "closing " + window.name + "'s game"))
        close->GetComponent<engine::Button>()->AddListener(control, &MiniGameFrame::CloseWindow);
}

GameObject& Picture(GameObject& parent, const std::string& name, const ui::Placement& at,
                    const std::string& sprite, glm::vec4 colour) {
    GameObject& picture = ui::MakePanel(parent, name, at, colour, sprite);
    auto* image = picture.GetComponent<engine::Image>();
    image->type = engine::Image::Type::Simple;
    image->raycastTarget = false;
    return picture;
}

}  // namespace desktop
