/*
 * Flips a recording on and off with one button, keeping the indicator and the button's label in
 * step with isRecording. Stopping also has the GameFileManager make the game file; each scene
 * object is optional and skipped when absent.
 */
#include "laptop/RecordControl.h"

#include "laptop/GameFileManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

void RecordControl::Start() {
    gameFileManager = scene().FindObjectOfType<GameFileManager>();
    if (!gameFileManager)
        engine::LogError("RecordControl: no GameFileManager in the scene, recordings make no files");
}

void RecordControl::ChangeRecordState() {
    if (isRecording)
        StopRecording();
    else
        StartRecording();
}

void RecordControl::StartRecording() {
    isRecording = true;
    if (recordingStatus) recordingStatus->SetActive(true);
    SetLabel(kStopLabel);
}

void RecordControl::StopRecording() {
    // Starting a recording does not clear the manager's running result, so plays reported before
    // that press count towards this file too.
    if (gameFileManager) gameFileManager->CreateNewGameFile();
    isRecording = false;
    if (recordingStatus) recordingStatus->SetActive(false);
    if (infoPanel) infoPanel->SetActive(true);
    if (infoText) infoText->text = kRecordedText;
    SetLabel(kStartLabel);
}

void RecordControl::SetLabel(const char* label) {
    if (recordButtonText) recordButtonText->text = label;
}
