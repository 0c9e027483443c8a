#pragma once
// The laptop's apps as the scene knows them, one entry each: from this table come the built-in desktop
// icons, the app windows (window i + 1 of the screen canvas belongs to entry i), the games' own objects
// under "Games" and the switches that show them. The authored records (resources "Apps") carry the rest
// and are checked against it when the scene is built.
#include <glm/vec4.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "laptop/App.h"
#include "platform/scene/Scene.h"

namespace desktop {

constexpr int kNoGame = -1;

struct AppEntry {
    int appID;
    const char* key;           // "<key>Icon", "<key>Window", "<key>Game"
    const char* fallbackName;  // the scene's own label and picture, kept when the record is missing
    const char* fallbackIcon;
    glm::vec4 colour;  // the title bar's, and the settings sliders' fill
    bool builtInIcon;  // on the desktop from the start; games come with the store
    // Fills the window's "Content" (the window may take the app's control and further children after its
    // title bar); nullptr leaves it empty (a game's play field comes later). `records` are all the apps'.
    void (*buildContent)(engine::GameObject& window, engine::GameObject& content, const AppEntry& app,
                         const std::vector<App>& records);
    int gameNumber;  // index of the game's objects among the children of "Games", or kNoGame
};

// In app ID order: entry i carries app ID i.
std::span<const AppEntry> AppTable();
// The entry with this key, or nullptr.
const AppEntry* FindApp(std::string_view key);
// The keys in table order, joined by ", " (for messages).
std::string AppKeys();

// The app's window among the children of the screen canvas.
int WindowIndex(const AppEntry& app);
std::string IconName(const AppEntry& app);
std::string WindowName(const AppEntry& app);
std::string GameName(const AppEntry& app);
// The number of games, whose numbers run 0 to GameCount() - 1.
int GameCount();

// The record with this ID among `records`, or nullptr.
const App* FindRecord(const std::vector<App>& records, int appID);
// Adds the "Apps" object that loads the records at set-up, and returns them read now for the scene's
// own use (the built-in icons, the window titles), checked against the table.
std::vector<App> AddAppRecords(engine::Scene& scene);
// One error line for each table app without a record, each record without a table entry and each record
// whose panelCanvasChildCount is not its window's index. Returns the number of lines.
int CheckRecords(const std::vector<App>& records);

// The settings window's content: the volume and look sensitivity sliders.
void BuildSettingsContent(engine::GameObject& window, engine::GameObject& content, const AppEntry& app,
                          const std::vector<App>& records);
// The game store's window: the shelf of game cards, the owned-games list and the money.
void BuildStoreContent(engine::GameObject& window, engine::GameObject& content, const AppEntry& app,
                       const std::vector<App>& records);
// Lr's window content: the editor's states, its file lists, message box and the editing game.
void BuildLrContent(engine::GameObject& window, engine::GameObject& content, const AppEntry& app,
                    const std::vector<App>& records);
// The video site's window content: the home page, the upload page and the site's message panel; the
// manager goes on an object of its own, active at start-up.
void BuildZodadivoContent(engine::GameObject& window, engine::GameObject& content, const AppEntry& app,
                          const std::vector<App>& records);
// The goods shop's window: the category buttons, the money and the list of product cards.
void BuildVarUduContent(engine::GameObject& window, engine::GameObject& content, const AppEntry& app,
                        const std::vector<App>& records);
// The score-only game's window content: its play field, start panel and controller.
void BuildFinalLantacyContent(engine::GameObject& window, engine::GameObject& content, const AppEntry& app,
                              const std::vector<App>& records);
// The car race's window content: its road, cars, score, start panel and controller.
void BuildRaceContent(engine::GameObject& window, engine::GameObject& content, const AppEntry& app,
                      const std::vector<App>& records);
// The platform jumper's window content: its sky, platforms, hero, score, start panel and controller.
void BuildLairoContent(engine::GameObject& window, engine::GameObject& content, const AppEntry& app,
                       const std::vector<App>& records);
// The shooter's window content: its gallery, enemy figures, gun, score, lives, start panel and controller.
void BuildCLGOContent(engine::GameObject& window, engine::GameObject& content, const AppEntry& app,
                      const std::vector<App>& records);
// The lane battle's window content: its battlefield, hero status, start panel and controller.
void BuildLotaContent(engine::GameObject& window, engine::GameObject& content, const AppEntry& app,
                      const std::vector<App>& records);

}  // namespace desktop
