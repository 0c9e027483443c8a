#pragma once
// A scrolling list of game files (the editor's) or of raw videos (the video site's), rebuilt from the
// managers at every activation of its content object, four items per row in rows of 80 layout units.
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

class EditManager;
class GameFileManager;

class ChooseFileContentControl : public engine::ComponentOf<ChooseFileContentControl> {
public:
    static constexpr int kPerRow = 4;
    static constexpr float kRowHeight = 80.0f;
    static constexpr float kMargin = 10.0f;
    static constexpr const char* kVideoLabel = "视频文件";

    // Scene values. Each template: a label at child 1 (its object name carries the ID), a score label at
    // child 3 (game files only) and a FileControl on its root.
    engine::Ref<engine::GameObject> chooseVideoTip;  // shown while the list is empty
    engine::Ref<engine::GameObject> fileIconPrefab;
    engine::Ref<engine::GameObject> videoFilePrefab;
    bool isVideoFile = false;

    // Found at set-up.
    GameFileManager* gameFileManager = nullptr;
    EditManager* editManager = nullptr;

    void CreateGameFileList();
    void CreateVideoFileList();
    // Height ceil(n / 4) × 80 + 10 for the n items listed; the width stays the container's.
    void UpdateHeight();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ClearItems();
    // A copy of `prefab` under the content, its child 1 labelled `label` + id and named id; nullptr (logged)
    // when the template is missing or lacks the label.
    engine::GameObject* AddItem(const engine::Ref<engine::GameObject>& prefab, const char* label, int id);

    int listed_ = 0;
};
