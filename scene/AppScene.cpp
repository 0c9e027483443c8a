/*
 * Builds the parts in the order they are needed: the records and the games' objects must exist
 * before the window that receives them. The wallpaper is made before the window because creation
 * order sets their child indices.
 */
#include "scene/AppScene.h"

#include "platform/ui/EventSystem.h"
#include "scene/Desktop.h"
#include "scene/UiFactory.h"

void BuildAppScene(engine::Scene& scene, const desktop::AppEntry& app) {
    scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    const std::vector<App> records = desktop::AddAppRecords(scene);

    engine::GameObject& screen = ui::MakeCanvas(scene, "ScreenCanvas", engine::Canvas::Mode::Screen, 0);
    engine::GameObject& wallpaper = ui::MakePanel(screen, "Desktop", {}, palette::kWhite, "wallpaper");
    wallpaper.GetComponent<engine::RectTransform>()->Stretch();
    wallpaper.GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
    engine::GameObject& games = desktop::BuildGames(scene);
    desktop::BuildAppWindow(screen, app, records, games).SetActive(true);
}
