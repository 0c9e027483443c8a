// The naming panel in the real game: it opens over the site while the channel has no name, takes only a
// name, saves it, and on closing leaves looking locked exactly when the player's state calls for it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "core/control/GameManager.h"
#include "core/save/GameDataJson.h"
#include "tests/support/GameFixture.h"

namespace {

constexpr const char* kPanel = "ScreenCanvas/ZodadivoWindow/Content/EnterNamePanel";

class NamePanelTest : public GameFixture {
protected:
    // A fresh channel, seated with the site open: the panel shows.
    void OpenSite() {
        Launch();
        Run("sit");
        Run("tap ScreenCanvas/Desktop/Icons/ZodadivoIcon");
    }
    bool PanelShown() const { return DumpSection("site")["namePanel"]["active"].GetBool(); }
    bool LookLocked() const { return DumpSection("player")["moveLocked"].GetBool(); }
    void Confirm(const std::string& name) {
        if (!name.empty()) Run("type " + std::string(kPanel) + "/Box/NameInput " + name);
        Run("tap " + std::string(kPanel) + "/Box/ConfirmButton");
    }
};

TEST_F(NamePanelTest, OnlyANameClosesThePanelAndTheNameIsSaved) {
    OpenSite();
    ASSERT_TRUE(PanelShown());
    EXPECT_TRUE(LookLocked());
    Confirm("");
    EXPECT_TRUE(PanelShown()) << "an empty name does nothing";
    EXPECT_EQ(std::string(DumpSection("site")["name"].GetString()), "nullName");

    Confirm("小窝UP");
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(GameDataFromJson(ReadSave()).value().upName, "小窝UP") << "saved at once";
    EXPECT_EQ(Object("ScreenCanvas/ZodadivoWindow/Content/TopBar/UpName").GetComponent<engine::Text>()->text,
              "小窝UP");
    Quit();
    OpenSite();
    EXPECT_FALSE(PanelShown()) << "a named channel is not asked again";
}

// The panel opened seated; standing up (the window stays open) and what follows set the player's state
// before the name closes it.
TEST_F(NamePanelTest, ClosingLocksLookingExactlyWhenThePlayersStateCallsForIt) {
    const struct {
        const char* state;
        std::function<void()> reach;
        bool locked;
    } cases[] = {
        {"seated", [] {}, true},
        {"free", [this] { Run("stand"); }, false},
        {"game over",
         [this] {
             Run("stand");
             Find<GameManager>()->GameOver("你饿死了！");
         },
         true},
        {"quit panel",
         [this] {
             Run("stand");
             Run("key down escape");
             Run("frames 1");
             ASSERT_TRUE(DumpSection("quitPanels")["quitGamePanel"].GetBool());
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        OpenSite();
        ASSERT_TRUE(PanelShown());
        c.reach();
        Confirm("小窝UP");
        EXPECT_FALSE(PanelShown());
        EXPECT_EQ(LookLocked(), c.locked);
        Quit();
        std::remove(SavePath().c_str());
    }
}

}  // namespace
