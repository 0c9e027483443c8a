#pragma once
// The click of one list item: the ID that the item's label object is named with goes to the editor (a
// game file, to edit) or to the video site (a raw video, to upload).
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

class EditManager;
class RawVideoChooser;

class FileControl : public engine::ComponentOf<FileControl> {
public:
    engine::Ref<engine::Button> chooseFileButton;  // the item's own button
    bool isVideoFile = false;

    // Found at set-up.
    EditManager* editManager = nullptr;
    RawVideoChooser* rawVideoChooser = nullptr;  // the video site

    // A name that is no whole number, or a missing manager, is logged and the click ignored.
    void ChooseFile();

    void Awake() override;
    void Start() override;
};
