#pragma once
// The edit of one game file into a raw video, the raw videos not yet uploaded with the counter that names
// the next one, and the Lr window's idle and editing states. It takes part in saving, so it sits on an
// object active at start-up, not in the hidden window.
#include <optional>
#include <vector>

#include "core/save/GameFile.h"
#include "core/save/IDataPersistence.h"
#include "core/save/RawVideo.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

class DataPersistenceManager;
class EditGameControl;
class GameFileManager;

class EditManager : public engine::ComponentOf<EditManager>, public IDataPersistence {
public:
    static constexpr const char* kFileLabel = "录像文件";
    static constexpr const char* kFinishedText = "剪辑完毕！快去Zodadivo弹幕网发布视频吧！";

    // A copy of the game file being edited, none while idle: the list of game files may grow meanwhile.
    std::optional<GameFile> currentFile;
    std::vector<RawVideo> rawVideos;  // in the order of making
    int rawVideoID = 0;               // the next raw video's ID; only grows

    // Scene values (the Lr window's).
    engine::Ref<engine::GameObject> chooseFileButton;
    engine::Ref<engine::GameObject> fileChosenIcon;
    engine::Ref<engine::Text> chosenFileText;
    engine::Ref<engine::GameObject> chooseFilePanel;
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::GameObject> editingTextPanel;
    engine::Ref<engine::GameObject> noVideoSourceText;
    engine::Ref<engine::Text>
        lastEditText;  // "上次剪辑：<percent>%" from an edit's end until the next starts
    engine::Ref<EditGameControl> editGameControl;

    // Found at set-up.
    GameFileManager* gameFileManager = nullptr;
    DataPersistenceManager* dataPersistenceManager = nullptr;

    bool editing() const { return currentFile.has_value(); }

    // Begins the edit of that game file. An ID that no game file has, or any call while an edit runs, is
    // logged and ignored.
    void StartEdit(int fileID);
    // Ends the running edit with its result (a whole percentage): the raw video is made, the game file
    // removed, and only then the game saved, so a save never holds both. Ignored while idle.
    void FinishEdit(float editScore);
    // Appends the raw video of the running edit. Does not save.
    void CreateRawVideo(float editScore);
    // A copy of the first raw video with this ID, or none: holders keep the ID, never a pointer.
    std::optional<RawVideo> FindRawVideoByID(int id) const;
    // Removes the first raw video with this ID, if any. Does not save.
    void RemoveRawVideoByID(int id);

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

    void Awake() override;

private:
    void ShowEditing(bool editing);
    void Save();
};
