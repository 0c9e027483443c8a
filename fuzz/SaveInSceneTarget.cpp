// A save from outside carried into the real game scene, so that its values (covers, levels, IDs, counts,
// long and strange texts) reach the code that uses them: a few frames in the room, the desktop and its apps,
// the site's pages with a video opened, an upload, a recording and an edit, the goods shop's categories and
// a purchase, a run of each owned game, every parcel opened and every food eaten, and two day changes.
#include "core/save/FileDataHandler.h"
#include "editor/EditManager.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/GameRun.h"
#include "fuzz/GameStatics.h"
#include "laptop/GameFileManager.h"
#include "platform/app/Application.h"
#include "player/FoodControl.h"
#include "shops/PackageItem.h"
#include "videosite/ZodadivoManager.h"

namespace {

constexpr const char* kOnTheDesktop = R"(wait 0.3
sit
tap ScreenCanvas/Desktop/Icons/RirazIcon
tap ScreenCanvas/RirazWindow/TitleBar/CloseButton
tap ScreenCanvas/Desktop/Icons/LrIcon
tap ScreenCanvas/LrWindow/Content/ChooseFileButton
tap ScreenCanvas/LrWindow/Content/ChooseFilePanel/Box/CloseButton
tap ScreenCanvas/LrWindow/Content/RawVideoButton
tap ScreenCanvas/LrWindow/Content/RawVideoPanel/Box/CloseButton
tap ScreenCanvas/LrWindow/TitleBar/CloseButton
tap ScreenCanvas/Desktop/Icons/ZodadivoIcon
type ScreenCanvas/ZodadivoWindow/Content/EnterNamePanel/Box/NameInput 小窝
tap ScreenCanvas/ZodadivoWindow/Content/EnterNamePanel/Box/ConfirmButton
tap ScreenCanvas/ZodadivoWindow/Content/TopBar/ManagementTab
tap ScreenCanvas/ZodadivoWindow/Content/TopBar/StatsTab
tap ScreenCanvas/ZodadivoWindow/Content/TopBar/UploadTab
tap ScreenCanvas/ZodadivoWindow/Content/Pages/UploadPage/UploadIcon
tap ScreenCanvas/ZodadivoWindow/Content/Pages/UploadPage/ChooseVideoPanel/Box/List/Content/VideoFile
type ScreenCanvas/ZodadivoWindow/Content/Pages/UploadPage/TitleInput 标题
tap ScreenCanvas/ZodadivoWindow/Content/Pages/UploadPage/CoverSlot
tap ScreenCanvas/ZodadivoWindow/Content/Pages/UploadPage/ChooseCoverPanel/Box/Covers/Cover3
tap ScreenCanvas/ZodadivoWindow/Content/Pages/UploadPage/UploadButton
tap ScreenCanvas/ZodadivoWindow/Content/InfoPanel/Box/OkButton
tap ScreenCanvas/Desktop/Taskbar/RecordButton
tap ScreenCanvas/Desktop/Taskbar/RecordButton
)";

// The owned games' icons are made from the save's flags (app IDs 0, 6, 7: the lane battle, the jumper,
// the shooter); a game not owned has no icon, and its lines fail.
constexpr const char* kInTheShopAndGames = R"(tap ScreenCanvas/Desktop/Icons/VarUduIcon
tap ScreenCanvas/VarUduWindow/Shop/Categories/Category0
tap ScreenCanvas/VarUduWindow/Shop/Categories/Category2
tap ScreenCanvas/VarUduWindow/Shop/Categories/Category3
tap ScreenCanvas/VarUduWindow/Shop/Categories/Category4
tap ScreenCanvas/VarUduWindow/Shop/Categories/Category1
tap ScreenCanvas/VarUduWindow/Shop/ProductList/Frame/Viewport/Content/Product4/BuyButton
tap ScreenCanvas/VarUduWindow/TitleBar/CloseButton
tap ScreenCanvas/Desktop/Icons/DesktopIcon0
tap ScreenCanvas/LotaWindow/Content/StartGamePanel/Box/StartButton
frames 10
tap ScreenCanvas/LotaWindow/TitleBar/CloseButton
tap ScreenCanvas/Desktop/Icons/DesktopIcon6
tap ScreenCanvas/LairoWindow/Content/StartGamePanel/Box/StartButton
frames 10
tap ScreenCanvas/LairoWindow/TitleBar/CloseButton
tap ScreenCanvas/Desktop/Icons/DesktopIcon7
tap ScreenCanvas/CLGOWindow/Content/StartGamePanel/Box/StartButton
frames 10
tap ScreenCanvas/CLGOWindow/Content/Enemies/Enemy0
tap ScreenCanvas/CLGOWindow/TitleBar/CloseButton
)";

constexpr const char* kAfterTheNight = R"(frames 2
tap ScreenCanvas/ZodadivoWindow/Content/TopBar/HomeTab
tap ScreenCanvas/ZodadivoWindow/Content/TopBar/ManagementTab
tap ScreenCanvas/ZodadivoWindow/Content/TopBar/StatsTab
)";

// Each line on its own, so that one the save makes fail (a list without its item) leaves the rest to run.
void RunEachLine(fuzz::GameRun& run, std::string_view lines) {
    while (!lines.empty()) {
        const size_t end = lines.find('\n');
        run.RunLines(lines.substr(0, end));
        lines = end == std::string_view::npos ? std::string_view{} : lines.substr(end + 1);
    }
}

template <class T>
T* Find(fuzz::GameRun& run) {
    return run.app().scene().FindObjectOfType<T>();
}

// The steps a player takes with the loaded save.
void Play(fuzz::GameRun& run) {
    RunEachLine(run, kOnTheDesktop);
    RunEachLine(run, kInTheShopAndGames);
    if (run.app().quitRequested()) return;

    // The save's parcels and food, whatever their IDs, as the interaction uses them.
    for (PackageItem* parcel : run.app().scene().FindObjectsOfType<PackageItem>()) parcel->CollectPackage();
    for (FoodControl* food : run.app().scene().FindObjectsOfType<FoodControl>()) food->Consume();
    run.RunLines("frames 2");

    // The edit's end as the editing game reports it, on the newest game file.
    EditManager* editor = Find<EditManager>(run);
    GameFileManager* files = Find<GameFileManager>(run);
    if (editor && files && !files->gameFiles.empty()) {
        editor->StartEdit(files->gameFiles.back().fileID);
        editor->FinishEdit(50.0f);
    }
    ZodadivoManager* site = Find<ZodadivoManager>(run);
    if (!site) return;
    if (!site->videos.empty()) site->EnterVideoPage(site->videos.front());
    for (int night = 0; night < 2; ++night) {
        site->NextDay();
        RunEachLine(run, kAfterTheNight);
    }
}

}  // namespace

void FuzzSaveInScene(std::string_view input) {
    fuzz::ResetGameStatics();
    fuzz::FreshFolder();
    const std::string saveName = fuzz::GameRun::GameSceneOptions().saveFileName.value();
    fuzz::WriteWhole(fuzz::FileInFolder(saveName), input);
    {
        fuzz::GameRun run(
            [](engine::Scene& scene) { BuildGameScene(scene, fuzz::GameRun::GameSceneOptions()); }, 400);
        Play(run);
    }
    // Quitting saved whatever the game made of the input: that save must load.
    FuzzExpect(FileDataHandler(fuzz::FileInFolder(""), saveName, false).Load().has_value(),
               "the game's own save does not load");
}
