// The desktop through the real event path: taps on icons, the taskbar and close buttons, read back
// through the dump's `windows` and `taskbar`.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "laptop/ApplicationsControl.h"
#include "laptop/Apps.h"
#include "laptop/IconDisplay.h"
#include "player/PlayerSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/Storage.h"
#include "tests/laptop/DesktopFixture.h"

namespace {

using Names = std::vector<std::string>;
using Ids = std::vector<int>;

TEST_F(DesktopFixture, StartsWithNoWindowAndAnEmptyTaskbar) {
    EXPECT_EQ(Windows(), Names{});
    EXPECT_EQ(Taskbar(), Ids{});
    EXPECT_TRUE(Object("ScreenCanvas/Desktop").activeSelf());
}

TEST_F(DesktopFixture, OpeningSwitchingAndClosingApps) {
    // Follows three apps through opening, minimising, switching and closing. Minimising takes away
    // only the window, while closing takes the app off the taskbar as well.
    Tap(std::string(kIcons) + "RirazIcon");
    EXPECT_EQ(Windows(), Names{"RirazWindow"});
    EXPECT_EQ(Taskbar(), Ids{1});

    // A window covers the desktop: minimising shows the icons again and keeps the app on the taskbar.
    Tap("ScreenCanvas/RirazWindow/TitleBar/MinimizeButton");
    EXPECT_EQ(Windows(), Names{});
    EXPECT_EQ(Taskbar(), Ids{1});

    Tap(std::string(kIcons) + "LrIcon");
    EXPECT_EQ(Windows(), Names{"LrWindow"});
    // The IDs stand in the order the apps were added.
    EXPECT_EQ(Taskbar(), (Ids{1, 2}));

    Tap(std::string(kTaskbarApps) + "TaskbarIcon1");  // back to the store; the taskbar stays
    EXPECT_EQ(Windows(), Names{"RirazWindow"});
    EXPECT_EQ(Taskbar(), (Ids{1, 2}));

    Tap("ScreenCanvas/RirazWindow/TitleBar/CloseButton");
    EXPECT_EQ(Windows(), Names{});
    EXPECT_EQ(Taskbar(), Ids{2});
    EXPECT_TRUE(Object("ScreenCanvas/Desktop").activeSelf());

    Tap(std::string(kIcons) + "ZodadivoIcon");
    Tap("ScreenCanvas/ZodadivoWindow/TitleBar/MinimizeButton");
    Tap(std::string(kIcons) + "LrIcon");  // already on the taskbar: not added twice
    EXPECT_EQ(Windows(), Names{"LrWindow"});
    // Closing the store took out 1 and opening Zodadivo put 3 after 2. Tapping Lr again neither
    // repeats nor moves its ID.
    EXPECT_EQ(Taskbar(), (Ids{2, 3}));

    Tap("ScreenCanvas/LrWindow/TitleBar/CloseButton");
    // Zodadivo was minimised earlier and still has its taskbar icon, which brings the window back.
    Tap(std::string(kTaskbarApps) + "TaskbarIcon3");
    EXPECT_EQ(Windows(), Names{"ZodadivoWindow"});
    Tap("ScreenCanvas/ZodadivoWindow/TitleBar/CloseButton");
    EXPECT_EQ(Windows(), Names{});
    EXPECT_EQ(Taskbar(), Ids{});
}

TEST_F(DesktopFixture, ClosingAWindowNotOnTheTaskbarOnlyHidesIt) {
    Tap(std::string(kIcons) + "ZodadivoIcon");
    // SetActive goes past the taskbar, so ID 4 is never added. The close button must cope with
    // that and leave ID 3 and its window alone.
    Object("ScreenCanvas/VarUduWindow").SetActive(true);  // opened beside it without the taskbar, as the store does
    Tap("ScreenCanvas/VarUduWindow/TitleBar/CloseButton");
    EXPECT_EQ(Windows(), Names{"ZodadivoWindow"});
    EXPECT_EQ(Taskbar(), Ids{3});
}

// Every record opens the window the scene built for it (the game store's icons are made like this).
TEST_F(DesktopFixture, EveryAppOpensItsOwnWindow) {
    // The position in this array is the app ID, so the order must follow the records' IDs.
    const char* windows[] = {"LotaWindow",  "RirazWindow", "LrWindow",   "ZodadivoWindow",     "VarUduWindow",
                             "SettingsWindow", "LairoWindow", "CLGOWindow", "FinalLantacyWindow", "RaceWindow"};
    engine::GameObject& icons = Object("ScreenCanvas/Desktop/Icons");
    for (int id = 0; id < 10; ++id) {
        SCOPED_TRACE(id);
        engine::GameObject& icon = app_->scene().Instantiate(Object("DesktopTemplates/DesktopIcon"), &icons.transform());
        icon.name = "Made" + std::to_string(id);
        // at() throws if a record failed to load, where plain indexing would read past the end.
        icon.GetComponent<IconDisplay>()->app = Apps::apps.at(id);
        // Must follow the assignment of the record, since the name checked below is taken from it.
        icon.GetComponent<IconDisplay>()->UpdateInfo();
        // The icon is new under its parent, so a frame passes before the tap is aimed at it.
        Run("frames 1");
        Tap("ScreenCanvas/Desktop/Icons/Made" + std::to_string(id));
        EXPECT_EQ(Windows(), Names{windows[id]});
        EXPECT_EQ(Object("ScreenCanvas/" + std::string(windows[id]) + "/TitleBar/Title").GetComponent<engine::Text>()->text,
                  Apps::apps[id].appName);
        EXPECT_EQ(Object("ScreenCanvas/Desktop/Icons/Made" + std::to_string(id) + "/Name").GetComponent<engine::Text>()->text,
                  Apps::apps[id].appName);
        EXPECT_EQ(Taskbar(), Ids{id});
        // Each round has to end with no window and an empty taskbar, because the next one expects
        // to see its own app alone.
        Tap("ScreenCanvas/" + std::string(windows[id]) + "/TitleBar/CloseButton");
        EXPECT_EQ(Windows(), Names{});
        EXPECT_EQ(Taskbar(), Ids{});
    }
}

TEST_F(DesktopFixture, AGameWindowShowsOnlyItsOwnGame) {
    // Gives the child indexes of the active games, so the order of the children under Games is
    // part of what is tested.
    auto activeGames = [this] {
        Ids active;
        const engine::Transform& games = Object("Games").transform();
        for (int i = 0; i < games.childCount(); ++i)
            if (games.GetChild(i)->gameObject().activeSelf()) active.push_back(i);
        return active;
    };
    ASSERT_EQ(Object("Games").transform().childCount(), 5);
    EXPECT_EQ(activeGames(), Ids{});
    // Switches the window directly, without a tap: the game has to follow the window's own active
    // state, however it was opened.
    Object("ScreenCanvas/RaceWindow").SetActive(true);
    EXPECT_EQ(activeGames(), Ids{3});  // the car race is game number 3
    Object("ScreenCanvas/RaceWindow").SetActive(false);
    Object("ScreenCanvas/LotaWindow").SetActive(true);
    EXPECT_EQ(activeGames(), Ids{0});
    // Here the window closes through its button, and the game must stop showing just the same.
    Tap("ScreenCanvas/LotaWindow/TitleBar/CloseButton");
    EXPECT_EQ(activeGames(), Ids{});
}

TEST_F(DesktopFixture, TheTaskbarRefusesAnUnknownApp) {
    auto* taskbar = Find<ApplicationsControl>();
    ASSERT_NE(taskbar, nullptr);
    // 10 and -1 lie just outside the valid IDs 0 to 9, one at each end.
    taskbar->AddApp(10);
    taskbar->AddApp(-1);
    taskbar->RemoveApp(4);  // not there: nothing
    EXPECT_EQ(Taskbar(), Ids{});
    EXPECT_TRUE(HasLogLine("ApplicationsControl: no app with the ID 10"));
    // Removed and added again within one frame: one icon.
    taskbar->AddApp(5);
    Run("frames 1");
    // No frame runs between removing and adding, so the old icon may still be on its way out when
    // the new one is made.
    taskbar->RemoveApp(5);
    taskbar->AddApp(5);
    Run("frames 1");
    EXPECT_EQ(Taskbar(), Ids{5});
    // Counts the icon objects themselves, since a leftover icon would not have to show in the list
    // of IDs.
    EXPECT_EQ(Object("ScreenCanvas/Desktop/Taskbar/Apps").transform().childCount(), 1);
}

TEST_F(DesktopFixture, TheStartButtonOffersToShutDown) {
    Tap("ScreenCanvas/Desktop/Taskbar/StartButton");
    // The panel's state is read from the dump before and after Cancel, so both opening and closing
    // are checked.
    EXPECT_TRUE(Dump()["quitPanels"]["quitLindowsPanel"].GetBool());
    Tap("ScreenCanvas/QuitLindowsPanel/Box/CancelButton");
    EXPECT_FALSE(Dump()["quitPanels"]["quitLindowsPanel"].GetBool());
}

TEST_F(DesktopFixture, TheSettingsSlidersSetVolumeAndLookSensitivity) {
    // The audio output outlives this test, so its volume is kept here and put back at the end.
    const float volumeBefore = engine::AudioSource::output().masterVolume();
    Tap(std::string(kIcons) + "SettingsIcon");
    const std::string rows = "ScreenCanvas/SettingsWindow/Content/";
    EXPECT_EQ(Object(rows + "Volume/Value").GetComponent<engine::Text>()->text, "100%");
    EXPECT_EQ(Object(rows + "LookSensitivity/Value").GetComponent<engine::Text>()->text, "1.0");
    // A tap lands in the middle of each slider.
    Tap(rows + "Volume/Slider");
    Tap(rows + "LookSensitivity/Slider");
    EXPECT_NEAR(engine::AudioSource::output().masterVolume(), 0.5f, 0.01f);
    // The middle of this slider is 1.6, not the 1.0 it starts at, so the tap really changes the
    // value.
    EXPECT_NEAR(PlayerSettings::lookSensitivity, 1.6f, 0.01f);
    EXPECT_EQ(Object(rows + "Volume/Value").GetComponent<engine::Text>()->text, "50%");
    EXPECT_EQ(Object(rows + "LookSensitivity/Value").GetComponent<engine::Text>()->text, "1.6");
    engine::AudioSource::output().SetMasterVolume(volumeBefore);
    // A static setting, put back to the 1.0 shown at the start so that later tests do not inherit
    // 1.6.
    PlayerSettings::lookSensitivity = 1.0f;
}

}  // namespace

namespace {

// A packaged data folder whose store record is damaged: the store's icon keeps the scene's label and
// does nothing, every other app works.
class DamagedAppsTest : public DesktopFixture {
protected:
    // Replaces the base SetUp without calling it, because that would launch at once. The records
    // are read during the launch, so the folder must be complete and the path set before it.
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path apps = fs::path(data_.path()) / "packaged/resources/Apps";
        // copy_file does not create folders, so the whole path has to exist first.
        fs::create_directories(apps);
        for (const auto& entry : fs::directory_iterator(std::string(UPNEST_PACKAGED_DATA_DIR) + "/resources/Apps"))
            fs::copy_file(entry.path(), apps / entry.path().filename());
        // Opening the stream empties the copied file and the cut-off text takes its place. The
        // packaged original is not touched.
        std::ofstream(apps / "Riraz.json") << "{\"appName\": \"Riraz\", ";
        engine::Storage::SetPackagedDataPath((fs::path(data_.path()) / "packaged").string());
        Launch();
    }
};

TEST_F(DamagedAppsTest, OnlyTheDamagedAppIsLost) {
    EXPECT_TRUE(HasLogLine("Apps: cannot read Riraz.json"));
    EXPECT_TRUE(HasLogLine("Apps: no record carries the app ID 1"));
    // With no record to take a name from, the icon still shows the text the scene gave it.
    EXPECT_EQ(Object("ScreenCanvas/Desktop/Icons/RirazIcon/Name").GetComponent<engine::Text>()->text, "Riraz商店");
    Tap(std::string(kIcons) + "RirazIcon");
    EXPECT_EQ(Windows(), Names{});
    EXPECT_EQ(Taskbar(), Ids{});
    Tap(std::string(kIcons) + "LrIcon");
    EXPECT_EQ(Windows(), Names{"LrWindow"});
    // With ID 1 gone, Lr's record moves to index 1 but must still be found under ID 2.
    EXPECT_EQ(Taskbar(), Ids{2});
}

}  // namespace
