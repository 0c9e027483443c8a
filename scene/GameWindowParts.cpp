#include "scene/GameWindowParts.h"

#include "minigames/race/FieldSprite.h"
#include "platform/scene/CheckedLookup.h"
#include "scene/UiFactory.h"

namespace desktop {

using engine::GameObject;

GameObject& BuildStartPanel(GameObject& content, MiniGameFrame& control, const std::string& title,
                            std::initializer_list<std::string> lines, glm::vec4 colour) {
    GameObject& panel = ui::MakeBackdrop(content, "StartGamePanel", palette::kDim);
    const float height = 420.0f + 70.0f * lines.size();
    GameObject& card = ui::MakePanel(panel, "Box", {{0.5f, 0.5f}, {0, 0}, {1000, height}}, palette::kNight);
    ui::MakeLabel(card, "Title", title, {{0.5f, 1}, {0, -50}, {900, 130}}, 104, palette::kGold);
    float y = -190.0f;
    int index = 0;
    for (const std::string& line : lines) {
        ui::MakeLabel(card, "Line" + std::to_string(index++), line, {{0.5f, 1}, {0, y}, {900, 60}}, 40,
                      palette::kWhite);
        y -= 70.0f;
    }
    ui::MakeButton(card, "StartButton", "开始游戏", {{0.5f, 0}, {0, 50}, {420, 140}}, colour)
        .AddListener(control, &MiniGameFrame::StartGame);
    return panel;
}

engine::Text& BuildScoreBox(GameObject& content) {
    GameObject& scoreBox = ui::MakePanel(content, "ScoreBox", {{0, 1}, {30, -20}, {300, 110}}, palette::kDim);
    ui::MakeLabel(scoreBox, "Label", "得分", {{0, 0.5f}, {24, 0}, {110, 80}}, 44, palette::kWhite);
    return ui::MakeLabel(scoreBox, "ScoreText", "0", {{1, 0.5f}, {-24, 0}, {150, 90}}, 64, palette::kGold,
                         engine::TextAnchor::MiddleRight);
}

GameObject& FieldObject(GameObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                        float pixelsPerUnit) {
    GameObject& object = ui::MakeRect(parent, name, {{0.5f, 0.5f}, at * pixelsPerUnit, size * pixelsPerUnit});
    object.transform().localPosition = {at, 0.0f};
    object.AddComponent<FieldSprite>().pixelsPerUnit = pixelsPerUnit;
    return object;
}

void BindCloseButton(GameObject& window, MiniGameFrame& control) {
    if (GameObject* close =
            engine::FindOrLog(window, "TitleBar/CloseButton", "closing " + window.name + "'s game"))
        close->GetComponent<engine::Button>()->AddListener(control, &MiniGameFrame::CloseWindow);
}

GameObject& Picture(GameObject& parent, const std::string& name, const ui::Placement& at,
                    const std::string& sprite) {
    GameObject& picture = ui::MakePanel(parent, name, at, palette::kWhite, sprite);
    auto* image = picture.GetComponent<engine::Image>();
    image->type = engine::Image::Type::Simple;
    image->raycastTarget = false;
    return picture;
}

}  // namespace desktop
