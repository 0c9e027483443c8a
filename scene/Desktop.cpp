// The desktop: wallpaper, the taskbar and the app icons, and the templates of the icons that the taskbar
// and the game store make.
#include "scene/Desktop.h"

#include "laptop/ApplicationsControl.h"
#include "laptop/IconDisplay.h"
#include "platform/ui/GridLayoutGroup.h"
#include "scene/UiFactory.h"

namespace desktop {

using engine::GameObject;

const std::array<AppLook, 10> kLooks{{
    {0, "Lota", "洛塔对决", "icon_lota", {0.20f, 0.62f, 0.52f, 1.0f}},
    {1, "Riraz", "Riraz商店", "icon_riraz", {0.50f, 0.36f, 0.86f, 1.0f}},
    {2, "Lr", "Lr剪辑", "icon_lr", {0.16f, 0.36f, 0.66f, 1.0f}},
    {3, "Zodadivo", "Zodadivo", "icon_zodadivo", {0.96f, 0.44f, 0.60f, 1.0f}},
    {4, "VarUdu", "VarUdu购物", "icon_varudu", {0.96f, 0.58f, 0.22f, 1.0f}},
    {5, "Settings", "设置", "icon_settings", {0.42f, 0.48f, 0.58f, 1.0f}},
    {6, "Lairo", "莱罗大冒险", "icon_lairo", {0.30f, 0.64f, 0.94f, 1.0f}},
    {7, "CLGO", "CLGO全球突击", "icon_clgo", {0.38f, 0.46f, 0.30f, 1.0f}},
    {8, "FinalLantacy", "最终幻灯", "icon_lantacy", {0.30f, 0.24f, 0.56f, 1.0f}},
    {9, "Race", "极速狂飙", "icon_race", {0.88f, 0.30f, 0.26f, 1.0f}},
}};

const App* FindRecord(const std::vector<App>& records, int appID) {
    for (const App& app : records)
        if (app.appID == appID) return &app;
    return nullptr;
}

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
    ui::MakeLabel(icon, "Name", label, {{0.5f, 0}, {0, 8}, {188, 78}}, 30, palette::kInk);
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

void BuildIcons(GameObject& desktop, const std::vector<App>& records) {
    GameObject& icons = ui::MakeRect(desktop, "Icons", {});
    icons.GetComponent<engine::RectTransform>()->Stretch(0, kTaskbarHeight, 0, 0);
    auto& grid = icons.AddComponent<engine::GridLayoutGroup>();
    grid.fill = engine::GridLayoutGroup::Fill::ColumnsFirst;
    grid.cellSize = kIconCell;
    grid.spacing = {kGap + 12, kGap};
    grid.padding = {40, 40};
    for (int id : kBuiltInIcons) {
        const AppLook& look = kLooks[id];
        const App* record = FindRecord(records, id);
        GameObject& icon = MakeDesktopIcon(icons, std::string(look.key) + "Icon", look.fallbackName, look.fallbackIcon);
        if (record) icon.GetComponent<IconDisplay>()->app = *record;
    }
}

// Inactive templates: the taskbar's icon (returned), and the desktop icon that the game store copies for a
// bought game.
GameObject& BuildTemplates(engine::Scene& scene, GameObject& desktop) {
    GameObject& templates = scene.CreateObject("DesktopTemplates");
    templates.layer = desktop.layer;
    templates.SetActive(false);
    MakeDesktopIcon(templates, "DesktopIcon", "", "");
    return MakeTaskbarIcon(templates, "TaskbarIcon");
}

}  // namespace

void BuildDesktop(GameObject& screen, const std::vector<App>& records) {
    GameObject& desktop = ui::MakeRect(screen, "Desktop", {});
    desktop.GetComponent<engine::RectTransform>()->Stretch();
    GameObject& wallpaper = ui::MakePanel(desktop, "Wallpaper", {}, palette::kWhite, "wallpaper");
    wallpaper.GetComponent<engine::RectTransform>()->Stretch();
    wallpaper.GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
    BuildTaskbar(desktop);
    BuildIcons(desktop, records);  // the third child: the game store adds its icons here
    GameObject& taskbarIcon = BuildTemplates(desktop.scene(), desktop);
    desktop.transform().Find("Taskbar/Apps")->gameObject().GetComponent<ApplicationsControl>()->appPrefab = &taskbarIcon;
}

}  // namespace desktop
