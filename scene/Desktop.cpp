// The desktop: wallpaper, the taskbar and the app icons, and the templates of the icons that the taskbar
// and the game store make.
#include "scene/Desktop.h"

#include "laptop/ApplicationsControl.h"
#include "laptop/IconDisplay.h"
#include "platform/ui/GridLayoutGroup.h"
#include "scene/UiFactory.h"

namespace desktop {

using engine::GameObject;

namespace {

constexpr glm::vec2 kIconCell{200.0f, 230.0f};
constexpr glm::vec4 kTile{0.99f, 0.97f, 0.93f, 0.62f};

// An icon's children: 0 the picture, 1 the name (IconDisplay finds them by index).
GameObject& MakeDesktopIcon(GameObject& parent, const std::string& name, const std::string& label,
                            const std::string& sprite) {
    GameObject& icon = ui::MakePanel(parent, name, {{0, 1}, {0, 0}, kIconCell}, kTile);
    auto& button = icon.AddComponent<engine::Button>();
    ui::MakePanel(icon, "Icon", {{0.5f, 1}, {0, -16}, {128, 128}}, palette::kWhite, sprite)
        .GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
    ui::MakeLabel(icon, "Name", label, {{0.5f, 0}, {0, 8}, {kIconCell.x, 78}}, 30, palette::kInk);
    button.AddListener(icon.AddComponent<IconDisplay>(), &IconDisplay::OpenApp);
    return icon;
}

GameObject& MakeTaskbarIcon(GameObject& parent, const std::string& name) {
    GameObject& icon = ui::MakePanel(parent, name, {{0, 1}, {0, 0}, {kTouch, kTouch}}, {1, 1, 1, 0.18f}, "button");
    auto& button = icon.AddComponent<engine::Button>();
    ui::MakePanel(icon, "Icon", {{0.5f, 0.5f}, {0, 0}, {92, 92}}, palette::kWhite, "")
        .GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
    button.AddListener(icon.AddComponent<IconDisplay>(), &IconDisplay::OpenApp);
    return icon;
}

GameObject& BuildIcons(GameObject& desktop, const std::vector<App>& records) {
    GameObject& icons = ui::MakeRect(desktop, "Icons", {});
    icons.GetComponent<engine::RectTransform>()->Stretch(0, kTaskbarHeight, 0, 0);
    auto& grid = icons.AddComponent<engine::GridLayoutGroup>();
    grid.fill = engine::GridLayoutGroup::Fill::ColumnsFirst;
    grid.cellSize = kIconCell;
    grid.spacing = {kGap + 12, kGap};
    grid.padding = {40, 40};
    for (const AppEntry& app : AppTable()) {
        if (!app.builtInIcon) continue;
        GameObject& icon = MakeDesktopIcon(icons, IconName(app), app.fallbackName, app.fallbackIcon);
        if (const App* record = FindRecord(records, app.appID)) icon.GetComponent<IconDisplay>()->app = *record;
    }
    return icons;
}

struct Templates {
    GameObject* taskbarIcon;
    GameObject* desktopIcon;
};

// Inactive templates on the desktop's layer, outside the canvas: the taskbar's icon, and the desktop icon
// that the game store copies for a bought game. A copy is placed by the parent it is made under (the
// taskbar's or the desktop's grid) and shown there.
Templates BuildTemplates(engine::Scene& scene, GameObject& desktop) {
    GameObject& templates = scene.CreateObject("DesktopTemplates");
    templates.layer = desktop.layer;
    templates.SetActive(false);
    GameObject& desktopIcon = MakeDesktopIcon(templates, "DesktopIcon", "", "");
    return {&MakeTaskbarIcon(templates, "TaskbarIcon"), &desktopIcon};
}

}  // namespace

DesktopParts BuildDesktop(GameObject& screen, const std::vector<App>& records) {
    GameObject& desktop = ui::MakeRect(screen, "Desktop", {});
    desktop.GetComponent<engine::RectTransform>()->Stretch();
    GameObject& wallpaper = ui::MakePanel(desktop, "Wallpaper", {}, palette::kWhite, "wallpaper");
    wallpaper.GetComponent<engine::RectTransform>()->Stretch();
    wallpaper.GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
    const TaskbarParts taskbar = BuildTaskbar(desktop);
    GameObject& icons = BuildIcons(desktop, records);  // the third child
    const Templates templates = BuildTemplates(desktop.scene(), desktop);
    taskbar.openApps->appPrefab = templates.taskbarIcon;
    return {&desktop, taskbar, &icons, templates.desktopIcon};
}

}  // namespace desktop
