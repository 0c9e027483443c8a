/*
 * Rebuilds a list of clickable items from a manager's files whenever the object is enabled. The
 * old items are destroyed, one template copy is made and labelled per file, and the content height
 * is set from the number of copies that succeeded. The ID travels in the name of each item's label
 * object, where FileControl::ChooseFile reads it back on a click.
 */
#include "editor/ChooseFileContentControl.h"

#include <string>
#include <vector>

#include "editor/EditManager.h"
#include "laptop/GameFileManager.h"
#include "platform/base/Log.h"
#include "platform/scene/CheckedLookup.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void ChooseFileContentControl::Awake() {
    gameFileManager = scene().FindObjectOfType<GameFileManager>();
    editManager = scene().FindObjectOfType<EditManager>();
}

void ChooseFileContentControl::OnEnable() {
    if (isVideoFile)
        CreateVideoFileList();
    else
        CreateGameFileList();
}

// Items go at the end of the frame they are destroyed in: the hint follows what remains.
void ChooseFileContentControl::Update() {
    if (chooseVideoTip) chooseVideoTip->SetActive(transform().childCount() == 0);
}

void ChooseFileContentControl::CreateGameFileList() {
    // Clearing comes before the early return, so a list that has become empty also drops its old
    // items.
    ClearItems();
    if (!gameFileManager || gameFileManager->gameFiles.empty()) return;
    listed_ = 0;
    for (const GameFile& file : gameFileManager->gameFiles) {
        engine::GameObject* item = AddItem(fileIconPrefab, EditManager::kFileLabel, file.fileID);
        if (!item) continue;
        // The score is optional: an item without a Text at child 3 is still listed and counted.
        if (auto* score = engine::ChildComponent<engine::Text>(*item, 3))
            score->text = std::to_string(file.gameScore) + "分";
        ++listed_;
    }
    UpdateHeight();
}

void ChooseFileContentControl::CreateVideoFileList() {
    ClearItems();
    if (!editManager || editManager->rawVideos.empty()) return;
    listed_ = 0;
    // Counts the items really made, so one that AddItem gives up on adds nothing to the height.
    for (const RawVideo& video : editManager->rawVideos)
        if (AddItem(videoFilePrefab, kVideoLabel, video.rawVideoID)) ++listed_;
    UpdateHeight();
}

void ChooseFileContentControl::UpdateHeight() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Integer division rounded up: 4 items give 7 / 4 = 1 row and a height of 90, 5 items give 8 /
    // 4 = 2 rows and 170.
    const int rows = (listed_ + kPerRow - 1) / kPerRow;
    rect->sizeDelta = {0.0f, rows * kRowHeight + kMargin};
}

void ChooseFileContentControl::ClearItems() {
    // Loops over a copy of the child list, so the walk does not depend on when destroyed items
    // leave it.
    const std::vector<engine::Transform*> items = transform().children();
    for (engine::Transform* item : items) scene().Destroy(item->gameObject());
}

engine::GameObject* ChooseFileContentControl::AddItem(const engine::Ref<engine::GameObject>& prefab,
                                                      const char* label, int id) {
    if (!prefab) {
        engine::LogError(gameObject().name + ": no item template, " + label + std::to_string(id) + " is not listed");
        return nullptr;
    }
    engine::GameObject& item = scene().Instantiate(*prefab, &transform());
    item.SetActive(true);
    engine::GameObject* labelObject = engine::ChildOrLog(item, 1, "a list item's label");
    auto* text = labelObject ? labelObject->GetComponent<engine::Text>() : nullptr;
    if (!text) {
        // Without a label the item could show no ID and pass none on, so the half-made copy is
        // removed again.
        scene().Destroy(item);
        return nullptr;
    }
    text->text = label + std::to_string(id);
    // Digits alone, without the label's text in front, because FileControl parses this name as a
    // whole number.
    labelObject->name = std::to_string(id);
    return &item;
}
