/*
 * Passes a click on a list item to whoever handles that kind of file. The item stores no ID of its
 * own: it reads the name that ChooseFileContentControl::AddItem gave to the label object.
 */
#include "editor/FileControl.h"

#include <optional>
#include <string>
#include <vector>

#include "editor/EditManager.h"
#include "editor/RawVideoChooser.h"
#include "platform/base/Log.h"
#include "platform/base/ParseNumber.h"
#include "platform/scene/Scene.h"

void FileControl::Awake() {
    editManager = scene().FindObjectOfType<EditManager>();
    const std::vector<RawVideoChooser*> choosers = scene().FindObjectsOfType<RawVideoChooser>();
    rawVideoChooser = choosers.empty() ? nullptr : choosers.front();
}

void FileControl::Start() {
    if (chooseFileButton) chooseFileButton->AddListener(*this, &FileControl::ChooseFile);
}

void FileControl::ChooseFile() {
    const engine::Transform* label = transform().GetChild(1);
    // A label object named "12" yields 12; a missing child or a name that is no number yields
    // none.
    const std::optional<int> id = label ? engine::ParseNumber<int>(label->gameObject().name) : std::nullopt;
    if (!id) {
        engine::LogError(gameObject().name + ": the item names no file, the click is ignored");
        return;
    }
    // A missing receiver ends in the error branch, not with the other receiver: game files and raw
    // videos are numbered separately, so the same number can name one of each.
    if (isVideoFile && rawVideoChooser)
        rawVideoChooser->ChooseRawVideo(*id);
    else if (!isVideoFile && editManager)
        editManager->StartEdit(*id);
    else
        engine::LogError(gameObject().name + ": nobody takes file " + std::to_string(*id) + ", the click is ignored");
}
