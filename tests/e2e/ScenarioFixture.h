#pragma once
// The real game for a scenario: taps through the event path, the save file on disk read back as the
// record, the desktop's message panel from the dump.
#include <gtest/gtest.h>

#include <string>

#include "core/save/GameDataJson.h"
#include "tests/support/GameFixture.h"

class ScenarioFixture : public GameFixture {
protected:
    GameData Saved() const {
        std::string error;
        std::optional<GameData> data = GameDataFromJson(ReadSave(), &error);
        EXPECT_TRUE(data) << error;
        return data.value_or(GameData{});
    }
    void Tap(const std::string& path) { Run("tap " + path); }
    std::string Message() const { return DumpSection("panels")["infoPanel"]["text"].GetString(); }
};
