/*
 * Gives save tests handlers whose files lie in the fixture's own folder, and a log they can read
 * back. SetUp empties the log, so ErrorLines reports only what happened since. A derived fixture
 * that overrides SetUp or TearDown has to call these versions too, or echo and old lines carry
 * over.
 */
#pragma once
// A handler on a fresh temporary folder, with the log captured quietly.
#include <gtest/gtest.h>

#include "core/save/FileDataHandler.h"
#include "platform/base/Log.h"
#include "platform/storage/Storage.h"
#include "tests/support/TempFolder.h"

namespace test {

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetLogEcho(false);
        engine::ClearLog();
    }
    void TearDown() override { engine::SetLogEcho(true); }

    FileDataHandler Handler(bool scramble, const std::string& name = "save.json") const {
        return FileDataHandler(folder.path(), name, scramble);
    }
    std::string PathOf(const std::string& name) const { return folder.File(name); }
    std::string FileBytes(const std::string& name) const { return engine::Storage::ReadFile(PathOf(name)).value_or("<none>"); }

    static std::vector<std::string> ErrorLines() {
        std::vector<std::string> lines;
        for (const engine::LogLine& line : engine::LogLines()) {
            if (line.level == engine::LogLevel::Error) lines.push_back(line.text);
        }
        return lines;
    }

    static GameData RecordWithMoney(int money) {
        GameData data;
        data.money = money;
        data.upName = "存档" + std::to_string(money);
        return data;
    }

    TempFolder folder;
};

}  // namespace test
