#pragma once
// The record switch on the taskbar: the first press starts a recording (indicator shown, label
// "停止录制"), the next makes a game file of what was played meanwhile, shows the message that it can be
// edited in Lr and turns the label back to "开始录制". Recording is off at every start.
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

class GameFileManager;

class RecordControl : public engine::ComponentOf<RecordControl> {
public:
    static constexpr const char* kStartLabel = "开始录制";
    static constexpr const char* kStopLabel = "停止录制";
    static constexpr const char* kRecordedText = "视频录制完毕，可以去软件Lr剪辑里剪辑了。";

    bool isRecording = false;

    // Scene values.
    engine::Ref<engine::GameObject> recordingStatus;  // shown while recording
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::Text> recordButtonText;

    // Found before the first frame.
    GameFileManager* gameFileManager = nullptr;

    // The record button's handler.
    void ChangeRecordState();

    void Start() override;

private:
    void StartRecording();
    void StopRecording();
    void SetLabel(const char* label);
};
