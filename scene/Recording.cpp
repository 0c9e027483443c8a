// The recording: the game files' manager on an object of its own, active from the start so that the
// persistence manager finds it among those taking part in saving, and the record switch on the taskbar
// with the desktop's message panel.
#include "laptop/GameFileManager.h"
#include "laptop/RecordControl.h"
#include "scene/GameScene.h"
#include "scene/NeededPart.h"

RecordingParts BuildRecording(engine::Scene& scene) {
    return {&scene.CreateObject("GameFileManager").AddComponent<GameFileManager>()};
}

void WireRecordSwitch(const LaptopScreenParts& screen) {
    const desktop::RecordSwitchParts& parts = screen.desktop.taskbar.recordSwitch;
    constexpr std::string_view who = "the record switch";
    engine::Button* button = Needed(parts.button, "the taskbar", "RecordButton", who);
    if (!button) return;
    auto& control = button->gameObject().AddComponent<RecordControl>();
    control.recordingStatus =
        Needed(parts.recordingStatus, "the taskbar", "RecordButton/RecordingStatus", who);
    control.recordButtonText = Needed(parts.label, "the taskbar", "RecordButton/Text", who);
    control.infoPanel = Needed(screen.infoPanel, "ScreenCanvas", "InfoPanel", who);
    control.infoText = Needed(screen.infoText, "ScreenCanvas", "InfoPanel/Text", who);
    button->AddListener(control, &RecordControl::ChangeRecordState);
}
