#pragma once
// The list of game files or of raw videos, as a modal panel over its parent: a title, a close button, the
// hint shown while it is empty and a scrolling list four items to a row, rebuilt at every opening. Lr shows
// both lists; the video site's upload page shows a second list of raw videos in its own colours.
#include <glm/vec4.hpp>

#include "platform/scene/GameObject.h"

namespace desktop {

// What differs between the lists: texts, colours and the box's height (the panel fills its parent).
struct FileListLook {
    const char* name;  // the panel's object name
    const char* title;
    const char* emptyHint;
    bool isVideoFile;  // raw videos, else game files
    float boxHeight;   // layout units, at least 300
    glm::vec4 box;
    glm::vec4 ink;  // the title and the hint
    glm::vec4 itemFace;
    glm::vec4 itemInk;
    glm::vec4 icon;   // the item's icon
    glm::vec4 score;  // the score label and the divider of a game file's item
    glm::vec4 closeButton;
};

// Builds the panel, hidden, under `parent`, and its item template under `templates` (an inactive holder).
engine::GameObject& BuildFileListPanel(engine::GameObject& parent, const FileListLook& look,
                                       engine::GameObject& templates);

}  // namespace desktop
