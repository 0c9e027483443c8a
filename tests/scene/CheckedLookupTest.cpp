// Lookups that may miss: found objects come back, hidden ones included; each miss is one error line
// naming the path or index, the object it was looked for under, and who asked.
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/scene/CheckedLookup.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {

class CheckedLookupTest : public ::testing::Test {
protected:
    CheckedLookupTest() {
        SetLogEcho(false);
        ClearLog();
        panel.SetActive(false);
    }
    ~CheckedLookupTest() override { SetLogEcho(true); }
    std::vector<std::string> Errors() const {
        std::vector<std::string> lines;
        for (const LogLine& line : LogLines())
            if (line.level == LogLevel::Error) lines.push_back(line.text);
        return lines;
    }

    Scene scene;
    GameObject& canvas = scene.CreateObject("Canvas");
    GameObject& panel = scene.CreateObject("Panel", &canvas.transform());
    GameObject& button = scene.CreateObject("OK", &panel.transform());
};

TEST_F(CheckedLookupTest, FoundObjectsComeBackQuietlyHiddenOnesIncluded) {
    EXPECT_EQ(FindOrLog(canvas, "Panel/OK", "Test"), &button);
    EXPECT_EQ(ChildOrLog(canvas, 0, "Test"), &panel);
    EXPECT_EQ(ChildOrLog(panel, 0, "Test"), &button);
    EXPECT_EQ(ChildPathOrLog(canvas, {0, 0}, "Test"), &button);
    EXPECT_EQ(ChildPathOrLog(canvas, {}, "Test"), &canvas);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(CheckedLookupTest, EachMissIsOneLineNamingWhatIsMissingWhereAndWhoAsked) {
    EXPECT_EQ(FindOrLog(canvas, "Panel/Cancel", "Dialog"), nullptr);
    EXPECT_EQ(FindOrLog(canvas, "OK", "Dialog"), nullptr);  // a path starts at the object's own children
    EXPECT_EQ(ChildOrLog(panel, 1, "Dialog"), nullptr);
    EXPECT_EQ(ChildOrLog(panel, -1, "Dialog"), nullptr);
    EXPECT_EQ(ChildOrLog(button, 0, "Dialog"), nullptr);
    EXPECT_EQ(ChildPathOrLog(canvas, {0, 0, 2}, "Dialog"), nullptr);  // named up to the missing child
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Dialog: no \"Panel/Cancel\" under \"Canvas\"",
                            "Dialog: no \"OK\" under \"Canvas\"",
                            "Dialog: no child 1 under \"Panel\"",
                            "Dialog: no child -1 under \"Panel\"",
                            "Dialog: no child 0 under \"OK\"",
                            "Dialog: no child 0/0/2 under \"Canvas\"",
                        }));
}

}  // namespace
