/*
 * Carries one game file at a time through an edit into a raw video. StartEdit takes a copy of the
 * chosen file, switches the window to its editing state and starts the game in EditGameControl;
 * FinishEdit takes the percentage, builds the video from that copy and then drops it. Whether an
 * edit runs is read from currentFile alone, so both check it before anything else. LoadData and
 * SaveData move the list and its counter between this object and the save.
 */
#include "editor/EditManager.h"

#include <algorithm>
#include <string>

#include "core/save/DataPersistenceManager.h"
#include "core/save/IdCounter.h"
#include "editor/EditGameControl.h"
#include "laptop/GameFileManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

void EditManager::Awake() {
    gameFileManager = scene().FindObjectOfType<GameFileManager>();
    dataPersistenceManager = scene().FindObjectOfType<DataPersistenceManager>();
}

void EditManager::StartEdit(int fileID) {
    if (editing()) {
        engine::LogError("EditManager: game file " + std::to_string(fileID) + " chosen while file " +
                         std::to_string(currentFile->fileID) + " is being edited, ignored");
        return;
    }
    // A failed lookup, or no GameFileManager, leaves currentFile empty, so the manager stays idle
    // and accepts the next choice.
    currentFile = gameFileManager ? gameFileManager->FindGameFileByID(fileID) : std::nullopt;
    if (!currentFile) {
        engine::LogError("EditManager: no game file " + std::to_string(fileID) + " to edit, ignored");
        return;
    }
    ShowEditing(true);
    if (chosenFileText) chosenFileText->text = kFileLabel + std::to_string(fileID);
    engine::SetActiveIfAny(chooseFilePanel, false);
    if (editGameControl)
        editGameControl->StartEdit();
    else
        engine::LogError("EditManager: no EditGameControl, the edit of game file " + std::to_string(fileID) +
                         " cannot be played");
}

void EditManager::FinishEdit(float editScore) {
    if (!editing()) {
        engine::LogError("EditManager: an edit finished while none runs, ignored");
        return;
    }
    // Must come before the reset below: both the new video and the removal by ID read currentFile.
    CreateRawVideo(editScore);
    // The cast drops the decimals that std::to_string would write for a float: 12.0 gives "12%",
    // not "12.000000%". The text is set before ShowEditing(false), which shows this label only if
    // it has text.
    if (lastEditText) lastEditText->text = "上次剪辑：" + std::to_string(static_cast<int>(editScore)) + "%";
    if (gameFileManager) gameFileManager->RemoveGameFileByID(currentFile->fileID);
    currentFile.reset();
    Save();
    engine::SetActiveIfAny(infoPanel, true);
    if (infoText) infoText->text = kFinishedText;
    ShowEditing(false);
}

void EditManager::CreateRawVideo(float editScore) {
    // Reads currentFile unchecked, so an edit must be running.
    rawVideos.emplace_back(rawVideoID, currentFile->gameNum, currentFile->gameScore, editScore);
    // Moved on only after the video has taken the present number, which is why Save() names
    // rawVideoID - 1 in its log line.
    AdvanceCounter(rawVideoID, "EditManager", "rawVideoID");
}

std::optional<RawVideo> EditManager::FindRawVideoByID(int id) const {
    auto found = std::find_if(rawVideos.begin(), rawVideos.end(),
                              [id](const RawVideo& video) { return video.rawVideoID == id; });
    if (found == rawVideos.end()) return std::nullopt;
    return *found;
}

void EditManager::RemoveRawVideoByID(int id) {
    auto found = std::find_if(rawVideos.begin(), rawVideos.end(),
                              [id](const RawVideo& video) { return video.rawVideoID == id; });
    if (found != rawVideos.end()) rawVideos.erase(found);
}

void EditManager::LoadData(GameData& data) {
    rawVideos = data.rawVideos;
    // Needs the list loaded first, since the counter is worked out from the IDs in it as well as
    // from the saved number.
    rawVideoID = CounterAbove(data.rawVideoID, rawVideos, &RawVideo::rawVideoID, "EditManager", "rawVideoID",
                              "raw video");
}

void EditManager::SaveData(GameData& data) {
    data.rawVideos = rawVideos;
    data.rawVideoID = rawVideoID;
}

void EditManager::ShowEditing(bool editing) {
    engine::SetActiveIfAny(chooseFileButton, !editing);
    engine::SetActiveIfAny(fileChosenIcon, editing);
    engine::SetActiveIfAny(noVideoSourceText, !editing);
    engine::SetActiveIfAny(editingTextPanel, editing);
    // With no result to show, the label stays hidden even while idle.
    if (lastEditText) lastEditText->gameObject().SetActive(!editing && !lastEditText->text.empty());
}

void EditManager::Save() {
    if (dataPersistenceManager)
        dataPersistenceManager->SaveGame();
    else
        engine::LogError("EditManager: no DataPersistenceManager in the scene, raw video " +
                         std::to_string(rawVideoID - 1) + " is not saved");
}
