/*
 * Launches the game for each test and parses a fresh console dump at every query, so results
 * follow the latest state. Input goes the other way, as "tap" commands given an object's path.
 */
#pragma once
// The real game with the desktop's state read back from the console's dump, as a script would see it.
#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "tests/support/GameFixture.h"

class DesktopFixture : public GameFixture {
protected:
    void SetUp() override { Launch(); }

    rapidjson::Document Dump() const {
        rapidjson::Document dump;
        dump.Parse(console_->Dump().c_str());
        return dump;
    }
    std::vector<std::string> Windows() const {
        std::vector<std::string> names;
        // The document needs a name: a temporary would be destroyed before the loop reads the
        // array inside it. Taskbar does the same.
        const rapidjson::Document dump = Dump();
        for (const auto& name : dump["windows"].GetArray()) names.emplace_back(name.GetString());
        return names;
    }
    std::vector<int> Taskbar() const {
        std::vector<int> ids;
        const rapidjson::Document dump = Dump();
        for (const auto& id : dump["taskbar"].GetArray()) ids.push_back(id.GetInt());
        return ids;
    }
    void Tap(const std::string& path) { Run("tap " + path); }

    static constexpr const char* kIcons = "ScreenCanvas/Desktop/Icons/";
    static constexpr const char* kTaskbarApps = "ScreenCanvas/Desktop/Taskbar/Apps/";
};
