#pragma once
// The real game with the record switch pressed through the event path, the running result read back from
// the dump's `recording` and the game files from the save file on disk.
#include <vector>

#include "core/save/GameDataJson.h"
#include "laptop/Apps.h"
#include "laptop/GameFileManager.h"
#include "laptop/IconDisplay.h"
#include "tests/laptop/DesktopFixture.h"

class RecordingFixture : public DesktopFixture {
protected:
    static constexpr const char* kRecordButton = "ScreenCanvas/Desktop/Taskbar/RecordButton";

    void PressRecord() { Tap(kRecordButton); }
    // The game's icon on the desktop, as the store gives a bought game one (named `iconName`), tapped.
    void OpenGame(int appID, const std::string& iconName) {
        const std::string path = "ScreenCanvas/Desktop/Icons/" + iconName;
        if (!app_->scene().FindIncludingInactive(path)) {
            engine::GameObject& icon = app_->scene().Instantiate(
                Object("DesktopTemplates/DesktopIcon"), &Object("ScreenCanvas/Desktop/Icons").transform());
            icon.name = iconName;
            icon.GetComponent<IconDisplay>()->app = Apps::apps.at(appID);
            Run("frames 1");
        }
        Tap(path);
    }
    // A play of a game ending as each game reports it.
    void ReportPlay(int gameNum, int score) {
        GameFileManager* files = Find<GameFileManager>();
        files->currentGameNum = gameNum;
        files->CurrentScoreChange(score);
    }
    // The game files of the save file as written last.
    std::vector<GameFile> SavedFiles() const {
        const std::optional<GameData> saved = GameDataFromJson(ReadSave());
        return saved ? saved->gameFiles : std::vector<GameFile>{};
    }
    int SavedCounter() const {
        const std::optional<GameData> saved = GameDataFromJson(ReadSave());
        return saved ? saved->gameFileID : -1;
    }
    static std::vector<int> Ids(const std::vector<GameFile>& files) {
        std::vector<int> ids;
        for (const GameFile& file : files) ids.push_back(file.fileID);
        return ids;
    }
};

inline bool operator==(const GameFile& a, const GameFile& b) {
    return a.fileID == b.fileID && a.gameNum == b.gameNum && a.gameScore == b.gameScore;
}
