#pragma once
// What every game window builds the same way: the start panel over the play field between runs, the
// score box, play-field objects placed in field units, pictures, and the title bar's close button bound
// to the game's CloseWindow.
#include <string>
#include <vector>

#include "minigames/MiniGameFrame.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "scene/UiFactory.h"

namespace desktop {

// A line of the start card under its title ("Line<i>").
struct StartLine {
    std::string text;
    float fontSize = 40;
    // Of its box, down from the card's top edge; 0: 70 below the line before (the first at 190).
    float top = 0;
};

struct StartCard {
    std::string title;
    std::vector<StartLine> lines;
    glm::vec2 size{1000, 0};  // height 0: fitted to the lines
};

// A dimmed backdrop taking every press ("StartGamePanel"), with the card "Box": the game's title, its
// lines and the start button "开始游戏" ("StartGamePanel/Box/StartButton").
engine::GameObject& BuildStartPanel(engine::GameObject& content, MiniGameFrame& control,
                                    const StartCard& card, glm::vec4 colour);

// At the play field's top left, unless the field needs that corner.
inline constexpr ui::Placement kScoreBoxPlace{{0, 1}, {30, -20}, {300, 110}};
// "ScoreBox" with "得分" and the score label "ScoreText", which is returned.
engine::Text& BuildScoreBox(engine::GameObject& parent, const ui::Placement& at = kScoreBoxPlace);

// An object of a play field: its Transform at `at` in field units, its rectangle (`size` field units)
// following it at `pixelsPerUnit` canvas units per unit.
engine::GameObject& FieldObject(engine::GameObject& parent, const std::string& name, glm::vec2 at,
                                glm::vec2 size, float pixelsPerUnit);
void BindCloseButton(engine::GameObject& window, MiniGameFrame& control);
// A picture of the field or its dressing, drawn whole and taking no presses; without a sprite, a
// rectangle of `colour`.
engine::GameObject& Picture(engine::GameObject& parent, const std::string& name, const ui::Placement& at,
                            const std::string& sprite, glm::vec4 colour = palette::kWhite);

}  // namespace desktop
