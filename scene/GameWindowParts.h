#pragma once
// What every game window builds the same way: the start panel over the play field between runs, the
// score box at the top left, play-field objects placed in field units, and the title bar's close
// button bound to the game's CloseWindow.
#include <initializer_list>
#include <string>

#include "minigames/MiniGameFrame.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "scene/UiFactory.h"

namespace desktop {

// A dimmed backdrop taking every press, with a card: the game's title, one line for each of `lines` and
// the start button "开始游戏" ("StartGamePanel/Box/StartButton").
engine::GameObject& BuildStartPanel(engine::GameObject& content, MiniGameFrame& control,
                                    const std::string& title, std::initializer_list<std::string> lines,
                                    glm::vec4 colour);
// "ScoreBox" with "得分" and the score label "ScoreText", which is returned.
engine::Text& BuildScoreBox(engine::GameObject& content);
// An object of a play field: its Transform at `at` in field units, its rectangle (`size` field units)
// following it at `pixelsPerUnit` canvas units per unit.
engine::GameObject& FieldObject(engine::GameObject& parent, const std::string& name, glm::vec2 at,
                                glm::vec2 size, float pixelsPerUnit);
void BindCloseButton(engine::GameObject& window, MiniGameFrame& control);
// A picture of the field or its dressing, drawn whole and taking no presses.
engine::GameObject& Picture(engine::GameObject& parent, const std::string& name, const ui::Placement& at,
                            const std::string& sprite);

}  // namespace desktop
