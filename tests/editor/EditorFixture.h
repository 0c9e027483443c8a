#pragma once
// The real game with Lr's window opened seated through the event path, its editor read back from the
// dump's `editor`, and edits played with the console's joystick.
#include <functional>
#include <string>
#include <vector>

#include "editor/EditManager.h"
#include "editor/TrackSource.h"
#include "tests/laptop/RecordingFixture.h"

class EditorFixture : public RecordingFixture {
protected:
    static constexpr const char* kContent = "ScreenCanvas/LrWindow/Content/";

    // Game files of (game number, score), made as the record switch makes them.
    void MakeFiles(const std::vector<std::pair<int, int>>& plays) {
        for (const auto& [gameNum, score] : plays) {
            ReportPlay(gameNum, score);
            Find<GameFileManager>()->CreateNewGameFile();
        }
    }
    void OpenLr() {
        Run("sit");
        Tap(std::string(kIcons) + "LrIcon");
    }
    void ChooseFirstFile() {
        Tap(std::string(kContent) + "ChooseFileButton");
        Tap(std::string(kContent) + "ChooseFilePanel/Box/List/Content/FileIcon");
    }
    rapidjson::Document Editor() const { return DumpSection("editor"); }
    bool Editing() const { return std::string(Editor()["state"].GetString()) == "editing"; }

    std::vector<TrackSource*> Sources() const {
        std::vector<TrackSource*> sources;
        for (engine::Transform* child : Object(std::string(kContent) + "Track/Sources").transform().children())
            if (!child->gameObject().destroyRequested())
                sources.push_back(child->gameObject().GetComponent<TrackSource>());
        return sources;
    }
    TrackSource* ActiveSource() const {
        for (TrackSource* source : Sources())
            if (source->isActive) return source;
        return nullptr;
    }
    void Stick(float x, float y) { Run("joystick " + std::to_string(x) + " " + std::to_string(y)); }

    // Plays the running edit to its end, steering each source into the lane `laneFor` gives its type and
    // hurrying it once there. Returns false if the edit did not end within a minute of game time.
    bool PlayEdit(const std::function<int(int type)>& laneFor) {
        for (int frame = 0; frame < 3600 && Editing(); ++frame) {
            if (const TrackSource* source = ActiveSource()) {
                const int lane = TrackSource::LaneOf(source->height());
                const int target = laneFor(source->sourceType);
                Stick(lane == target ? -1.0f : 0.0f, lane > target ? 1.0f : lane < target ? -1.0f : 0.0f);
            }
            Run("frames 1");
        }
        Stick(0, 0);
        return !Editing();
    }
};

inline bool operator==(const RawVideo& a, const RawVideo& b) {
    return a.rawVideoID == b.rawVideoID && a.gameNum == b.gameNum && a.gameScore == b.gameScore &&
           a.editScore == b.editScore;
}
