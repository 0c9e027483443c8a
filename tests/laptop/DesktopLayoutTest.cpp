// Phone-sized use of the laptop screen: seated, one canvas unit is about 0.4 dp, so every control must be
// at least 120 units (48 dp) each way and 20 units (8 dp) from the controls shown with it.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "laptop/ApplicationsControl.h"
#include "laptop/Apps.h"
#include "platform/gfx/Letterbox.h"
#include "platform/gfx/TextLayout.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "player/PlayerMovement.h"
#include "scene/AppScene.h"
#include "scene/AppTable.h"
#include "shops/ProductDisplay.h"
#include "shops/VarUduControl.h"
#include "tests/laptop/DesktopFixture.h"
#include "videosite/ZodadivoManager.h"

namespace {

constexpr float kTouch = 120.0f;
// A small phone, a desktop, a wide phone, a phone held upright, a squarish desktop window.
constexpr glm::ivec2 kWindowSizes[] = {{800, 480}, {1280, 720}, {2400, 1080}, {720, 1280}, {1024, 768}};
constexpr float kGap = 20.0f;
// As long as a channel's name may be, with emoji.
constexpr const char* kLongestChannelName = "小窝🎮游戏实况每日更新超好看的频道呀呀🎉";
constexpr const char* kShopContent = "ScreenCanvas/VarUduWindow/Shop/ProductList/Frame/Viewport/Content";
constexpr const char* kSiteTopBar = "ScreenCanvas/ZodadivoWindow/Content/TopBar";

struct Control {
    std::string name;
    engine::Rect rect;
    const engine::GameObject* object;
};

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

// The controls under `root` that show together with it, leaving out other windows and panels. A scroll
// view holds controls and is dragged, not tapped; what its mask cuts off at the present scroll position
// does not show.
void Collect(const engine::GameObject& object, std::vector<Control>& out, bool descendIntoHidden,
             std::optional<engine::Rect> clip = std::nullopt) {
    if (!descendIntoHidden && !object.activeSelf()) return;
    const engine::Rect rect = object.GetComponent<engine::RectTransform>()->CanvasRect();
    const auto* control = object.GetComponent<engine::Selectable>();
    const bool shown = !clip || Inside(rect, *clip);
    if (control && control->interactable && !object.GetComponent<engine::ScrollRect>() && shown)
        out.push_back({object.name, rect, &object});  // the battery is a status bar, not a control
    if (object.GetComponent<engine::RectMask>()) clip = rect;
    for (const engine::Transform* child : object.transform().children())
        Collect(child->gameObject(), out, false, clip);
}

std::vector<engine::ScrollRect*> ScrollViews(const engine::GameObject& object) {
    std::vector<engine::ScrollRect*> views;
    if (auto* view = object.GetComponent<engine::ScrollRect>()) views.push_back(view);
    for (const engine::Transform* child : object.transform().children())
        for (engine::ScrollRect* view : ScrollViews(child->gameObject())) views.push_back(view);
    return views;
}

// Every control shown with the subtree's root, whether a mask shows it now or not: a panel the window
// opens later (a modal list, a message box) and item templates are not shown with it.
size_t CountControls(const engine::GameObject& object, bool isRoot = true) {
    if (!isRoot && !object.activeSelf()) return 0;
    const auto* control = object.GetComponent<engine::Selectable>();
    size_t count = control && control->interactable && !object.GetComponent<engine::ScrollRect>() ? 1 : 0;
    for (const engine::Transform* child : object.transform().children())
        count += CountControls(child->gameObject(), false);
    return count;
}

float Distance(const engine::Rect& a, const engine::Rect& b) {
    const float dx = std::max(a.min.x - b.max.x, b.min.x - a.max.x);
    const float dy = std::max(a.min.y - b.max.y, b.min.y - a.max.y);
    return std::max(dx, dy);  // negative when they overlap
}

void ExpectPhoneSized(const std::vector<Control>& controls, const engine::Rect& screen) {
    for (const Control& c : controls) {
        EXPECT_GE(c.rect.size().x, kTouch - 0.01f) << c.name;
        EXPECT_GE(c.rect.size().y, kTouch - 0.01f) << c.name;
        EXPECT_TRUE(screen.Contains(c.rect.min) && screen.Contains(c.rect.max))
            << c.name << " leaves the screen";
    }
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_GE(Distance(controls[i].rect, controls[j].rect), kGap - 0.01f)
                << controls[i].name << " and " << controls[j].name;
}

TEST_F(DesktopFixture, TheDesktopWithEveryAppOpenKeepsItsControlsPhoneSized) {
    for (int id = 0; id < 10; ++id) Find<ApplicationsControl>()->AddApp(id);
    Run("frames 1");
    std::vector<Control> controls;
    Collect(Object("ScreenCanvas/Desktop"), controls, true);
    EXPECT_EQ(controls.size(), 1u + 10u + 1u + 5u);  // start, open apps, record switch, desktop icons
    ExpectPhoneSized(controls, {{0, 0}, {1920, 1080}});
}

// Each window shown, at both ends of its scroll views: every control is reached at one of them.
TEST_F(DesktopFixture, EveryWindowKeepsItsControlsPhoneSized) {
    const engine::Transform& screen = Object("ScreenCanvas").transform();
    for (int i = 1; i <= 10; ++i) {
        engine::GameObject& window = screen.GetChild(i)->gameObject();
        SCOPED_TRACE(window.name);
        window.SetActive(true);
        Run("frames 1");  // the layouts arrange what they hold
        std::set<const engine::GameObject*> reached;
        for (const float end : {0.0f, 1.0f}) {
            for (engine::ScrollRect* view : ScrollViews(window)) view->SetNormalizedPosition({end, end});
            std::vector<Control> controls;
            Collect(window, controls, true);
            ASSERT_FALSE(controls.empty());
            ExpectPhoneSized(controls, {{0, 0}, {1920, 1080}});
            for (const Control& c : controls) reached.insert(c.object);
        }
        EXPECT_EQ(reached.size(), CountControls(window)) << "a control no scroll position shows";
        window.SetActive(false);
        // A window leaves the taskbar free, so its controls never cover the taskbar's.
        EXPECT_GE(screen.GetChild(i)->gameObject().GetComponent<engine::RectTransform>()->CanvasRect().min.y,
                  140.0f + kGap);
    }
}

// The site's upload page is not the page a window opens on: it is checked in both of its states, and the
// modal panels of the page and of the site on their own, as each shows over what is under it.
TEST_F(DesktopFixture, TheUploadPageAndTheSitePanelsKeepTheirControlsPhoneSized) {
    const std::string content = "ScreenCanvas/ZodadivoWindow/Content/";
    const std::string page = content + "Pages/UploadPage/";
    Object("ScreenCanvas/ZodadivoWindow").SetActive(true);
    Object(content + "EnterNamePanel").SetActive(false);
    Run("tap " + content + "TopBar/UploadTab");
    const engine::Rect screen{{0, 0}, {1920, 1080}};
    const auto expectShown = [&](const std::string& path) {
        std::vector<Control> controls;
        Collect(Object(path), controls, true);
        ASSERT_FALSE(controls.empty()) << path;
        ExpectPhoneSized(controls, screen);
    };
    {
        SCOPED_TRACE("nothing chosen");
        expectShown("ScreenCanvas/ZodadivoWindow");
    }
    {
        SCOPED_TRACE("a raw video and a cover chosen");
        Object(page + "UploadIcon").SetActive(false);
        Object(page + "VideoChosenPanel").SetActive(true);
        Object(page + "CoverSlot/ChosenCover").SetActive(true);
        expectShown("ScreenCanvas/ZodadivoWindow");
    }
    for (const std::string& panel : {page + "ChooseCoverPanel", content + "EnterNamePanel"}) {
        SCOPED_TRACE(panel);
        Object(panel).SetActive(true);
        Run("frames 1");
        expectShown(panel);
        Object(panel).SetActive(false);
    }
}

// The shooter's figures are its controls: with every one of them up at once, each is a touch target of
// its own, clear of the others and of the window's buttons.
TEST_F(DesktopFixture, TheShooterWithEveryFigureUpKeepsThemPhoneSized) {
    const std::string window = "ScreenCanvas/CLGOWindow";
    Object(window).SetActive(true);
    Object(window + "/Content/StartGamePanel").SetActive(false);
    for (const engine::Transform* figure : Object(window + "/Content/Enemies").transform().children())
        figure->gameObject().SetActive(true);
    Run("frames 1");
    std::vector<Control> controls;
    Collect(Object(window), controls, true);
    EXPECT_EQ(controls.size(), 6u + 2u);  // the figures, the minimise and close buttons
    ExpectPhoneSized(controls, {{0, 0}, {1920, 1080}});
}

// Seated with the race open, at a phone's size and a wide one, touches in window pixels where the laptop
// shows a taskbar button reach that button, not the race's joystick or accelerator over it; with the
// desktop's quit panel up, a touch where "起身" stands leaves the player seated.
TEST_F(DesktopFixture, SeatedTheGameControlsLeaveTheTaskbarAndThePanelsTheSeat) {
    const std::string taskbar = "ScreenCanvas/Desktop/Taskbar/";
    const auto touchCanvasCentre = [&](const std::string& path, int finger) {
        const engine::Rect rect = Object(path).GetComponent<engine::RectTransform>()->CanvasRect();
        const glm::vec2 pixel = ScreenPixelOfCanvasPoint("LaptopScreen", rect.center());
        const std::string at =
            std::to_string(finger) + " " + std::to_string(pixel.x) + " " + std::to_string(pixel.y);
        Run("touch began " + at);
        Run("frames 1");
        Run("touch ended " + at);
        Run("frames 1");
    };
    const auto isOpen = [&](const std::string& path) { return Object(path).activeInHierarchy(); };
    int finger = 1;
    for (const glm::ivec2 size : kWindowSizes) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        const glm::ivec4 frame = engine::gfx::LandscapeFrame(size);  // a portrait window's game is in it
        app_->screen = {frame.z, frame.w};
        Run("sit");
        Object("ScreenCanvas/RaceWindow").SetActive(true);
        Run("frames 2");
        ASSERT_TRUE(isOpen("HUDCanvas/Joystick"));
        ASSERT_TRUE(isOpen("HUDCanvas/InteractButton"));

        const std::string recordLabel = taskbar + "RecordButton/Text";
        const std::string before = Object(recordLabel).GetComponent<engine::Text>()->text;
        touchCanvasCentre(taskbar + "RecordButton", finger++);
        EXPECT_NE(Object(recordLabel).GetComponent<engine::Text>()->text, before)
            << "the record switch toggles";
        touchCanvasCentre(taskbar + "RecordButton", finger++);
        ASSERT_TRUE(isOpen("ScreenCanvas/InfoPanel")) << "the game file's message";
        EXPECT_FALSE(isOpen("SeatCanvas/StandUpButton"));
        Run("tap ScreenCanvas/InfoPanel/CloseButton");

        touchCanvasCentre(taskbar + "StartButton", finger++);
        ASSERT_TRUE(isOpen("ScreenCanvas/QuitLindowsPanel")) << "the home button opens the quit panel";
        EXPECT_FALSE(isOpen("SeatCanvas/StandUpButton"));
        const engine::Rect standUp =
            Object("SeatCanvas/StandUpButton").GetComponent<engine::RectTransform>()->PixelRect();
        const std::string at = std::to_string(finger++) + " " + std::to_string(standUp.center().x) + " " +
                               std::to_string(standUp.center().y);
        Run("touch began " + at);
        Run("frames 1");
        Run("touch ended " + at);
        Run("frames 1");
        EXPECT_TRUE(Find<PlayerMovement>()->isSeated) << "a press where 起身 stands does nothing";
        Run("tap ScreenCanvas/QuitLindowsPanel/Box/CancelButton");
        EXPECT_TRUE(isOpen("SeatCanvas/StandUpButton")) << "起身 shows again once the panel closes";
        Object("ScreenCanvas/RaceWindow").SetActive(false);
        Run("stand");
        Run("frames 1");
    }
}

// Every label of `root` that shows: at least 30 units high, and its text within its box or cut with "…".
void ExpectLabelsFit(const engine::GameObject& root, engine::gfx::Font& font) {
    if (!root.activeInHierarchy()) return;
    if (const auto* label = root.GetComponent<engine::Text>();
        label && label->enabled() && !label->text.empty()) {
        EXPECT_GE(label->fontSize, 30.0f) << root.name << " \"" << label->text << "\"";
        const glm::vec2 box = root.GetComponent<engine::RectTransform>()->CanvasRect().size();
        const engine::gfx::TextLayout layout =
            engine::gfx::LayoutText(font, label->text, box, engine::TextStyleOf(*label));
        EXPECT_TRUE(layout.size.x <= box.x + 0.5f || layout.truncated)
            << root.name << " \"" << label->text << "\"";
    }
    for (const engine::Transform* child : root.transform().children())
        ExpectLabelsFit(child->gameObject(), font);
}

// A label laid out in its box as it is drawn, and where its text stands (canvas units).
struct DrawnLabel {
    engine::gfx::TextLayout layout;
    engine::Rect rect;
};

DrawnLabel Drawn(const engine::GameObject& object, engine::gfx::Font& font) {
    const auto* label = object.GetComponent<engine::Text>();
    const engine::Rect box = object.GetComponent<engine::RectTransform>()->CanvasRect();
    const engine::gfx::TextLayout layout =
        engine::gfx::LayoutText(font, label->text, box.size(), engine::TextStyleOf(*label));
    const glm::vec2 topLeft{box.min.x + layout.offset.x, box.max.y - layout.offset.y};  // layouts go down
    return {layout, {{topLeft.x, topLeft.y - layout.size.y}, {topLeft.x + layout.size.x, topLeft.y}}};
}

engine::Rect RectOf(const engine::Transform& object) {
    return object.gameObject().GetComponent<engine::RectTransform>()->CanvasRect();
}

// Every card of the shop's list shows its name, description and price in full, inside the card and clear of
// each other and of the buy button; a row of three cards spans the list, as far from its right edge as from
// its left.
void ExpectCardsShowInFull(const engine::GameObject& content, engine::gfx::Font& font) {
    const std::vector<engine::Transform*>& cards = content.transform().children();
    ASSERT_FALSE(cards.empty());
    for (const engine::Transform* card : cards) {
        std::vector<engine::Rect> taken{RectOf(*card->GetChild(ProductDisplay::kButtonChild))};
        for (const int child :
             {ProductDisplay::kNameChild, ProductDisplay::kDescriptionChild, ProductDisplay::kPriceChild}) {
            const DrawnLabel label = Drawn(card->GetChild(child)->gameObject(), font);
            const std::string& text = card->GetChild(child)->gameObject().GetComponent<engine::Text>()->text;
            EXPECT_FALSE(label.layout.truncated) << text << " is cut";
            EXPECT_TRUE(Inside(label.rect, RectOf(*card))) << text << " leaves its card";
            for (const engine::Rect& other : taken) EXPECT_FALSE(label.rect.Overlaps(other)) << text;
            taken.push_back(label.rect);
        }
    }
    if (cards.size() < 3) return;
    const engine::Rect list = RectOf(content.transform());
    EXPECT_NEAR(list.max.x - RectOf(*cards[2]).max.x, RectOf(*cards[0]).min.x - list.min.x, 0.5f)
        << "the cards leave the row's end empty";
}

// The channel's name on the site's top bar: one line, inside the bar and clear of the tabs; a name too long
// for it shows its beginning and ends in "…".
void ExpectNameBesideTheTabs(const engine::GameObject& bar, const std::string& name,
                             engine::gfx::Font& font) {
    SCOPED_TRACE(name);
    const engine::Transform* label = nullptr;
    std::vector<engine::Rect> tabs;
    for (const engine::Transform* child : bar.transform().children()) {
        if (child->gameObject().name == "UpName") label = child;
        if (child->gameObject().GetComponent<engine::Selectable>()) tabs.push_back(RectOf(*child));
    }
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->gameObject().GetComponent<engine::Text>()->text, name);
    const DrawnLabel drawn = Drawn(label->gameObject(), font);
    EXPECT_EQ(drawn.layout.lineCount, 1);
    EXPECT_TRUE(Inside(drawn.rect, RectOf(bar.transform())));
    ASSERT_FALSE(drawn.layout.glyphs.empty());
    EXPECT_EQ(drawn.layout.glyphs.front().codepoint, U'小');
    if (drawn.layout.truncated) {
        EXPECT_EQ(drawn.layout.glyphs.back().codepoint, U'…');
    }
    EXPECT_EQ(tabs.size(), 4u);
    for (const engine::Rect& tab : tabs) EXPECT_GE(Distance(drawn.rect, tab), kGap - 0.01f) << "a tab";
}

// The window sizes of a small phone, a desktop, a wide phone: the laptop's windows and panels and the room's
// panels each shown in turn, seated. Every control is the first thing the event path meets at its centre
// in window pixels, so a control of the room's screen over one of the laptop's counts as covering it.
class WindowSizesTest : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        font_ = engine::gfx::Font::OpenDefault(UPNEST_PACKAGED_DATA_DIR);
        for (const desktop::AppEntry& app : desktop::AppTable())
            Find<ApplicationsControl>()->AddApp(app.appID);
        Find<ZodadivoManager>()->SetName("小窝");  // the naming panel stays shut
        Object("ScreenCanvas/ZodadivoWindow/Content/EnterNamePanel").SetActive(false);
        Run("sit");
        Run("frames 1");
    }
    // The window pixel (origin bottom-left) at the centre of a control, and whether the event path's top hit
    // there is that control.
    bool TopHit(const Control& c) const {
        const engine::Canvas* canvas = c.object->GetComponent<engine::RectTransform>()->canvas();
        const auto* events = Find<engine::EventSystem>();
        if (canvas->mode == engine::Canvas::Mode::Screen)
            return events
                       ->RaycastScreen(c.object->GetComponent<engine::RectTransform>()->PixelRect().center())
                       .control == c.object->GetComponent<engine::Selectable>();
        const glm::vec2 pixel = ScreenPixelOfCanvasPoint("LaptopScreen", c.rect.center());
        if (events->RaycastScreen(pixel).graphic) return false;  // the room's screen covers it
        return engine::EventSystem::RaycastCanvas(*canvas, c.rect.center()).control ==
               c.object->GetComponent<engine::Selectable>();
    }
    static bool IsWithin(const engine::GameObject* object, const engine::GameObject& root) {
        for (const engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
            if (&t->gameObject() == &root) return true;
        return false;
    }
    static std::string Name(const engine::GameObject* object) { return object ? object->name : "nothing"; }
    const engine::GameObject* CoveredBy(const Control& c) const {
        const auto* events = Find<engine::EventSystem>();
        const engine::Canvas* canvas = c.object->GetComponent<engine::RectTransform>()->canvas();
        const glm::vec2 pixel = canvas->mode == engine::Canvas::Mode::Screen
                                    ? c.object->GetComponent<engine::RectTransform>()->PixelRect().center()
                                    : ScreenPixelOfCanvasPoint("LaptopScreen", c.rect.center());
        engine::EventSystem::Hit hit = events->RaycastScreen(pixel);
        if (!hit.graphic && canvas->mode == engine::Canvas::Mode::World)
            hit = engine::EventSystem::RaycastCanvas(*canvas, c.rect.center());
        return hit.graphic ? &hit.graphic->gameObject() : nullptr;
    }
    // "起身" over no part of what `path` shows on the laptop (in window pixels).
    void ExpectClearOfTheSeat(const std::string& path) const {
        const engine::Rect bar = Object(path).GetComponent<engine::RectTransform>()->CanvasRect();
        const glm::vec2 low = ScreenPixelOfCanvasPoint("LaptopScreen", bar.min);
        const glm::vec2 high = ScreenPixelOfCanvasPoint("LaptopScreen", bar.max);
        const engine::Rect shown{glm::min(low, high), glm::max(low, high)};
        const engine::GameObject& seat = Object("SeatCanvas/StandUpButton");
        ASSERT_TRUE(seat.activeInHierarchy());
        EXPECT_FALSE(seat.GetComponent<engine::RectTransform>()->PixelRect().Overlaps(shown)) << path;
    }
    void ExpectFits(const std::string& path, bool withTaskbar) {
        SCOPED_TRACE(path);
        Run("frames 1");
        const engine::GameObject& root = Object(path);
        ASSERT_TRUE(root.activeInHierarchy());
        ExpectLabelsFit(root, *font_);
        std::vector<Control> controls;
        Collect(root, controls, true);
        if (withTaskbar) Collect(Object("ScreenCanvas/Desktop/Taskbar"), controls, true);
        const engine::Canvas* canvas = root.GetComponent<engine::RectTransform>()->canvas();
        ExpectPhoneSized(controls, canvas->CanvasRect());
        // What the shown thing itself lays over its controls (a game's start panel over its field) is its own
        // business; anything else over them covers them.
        for (const Control& c : controls)
            EXPECT_TRUE(TopHit(c) || IsWithin(CoveredBy(c), root))
                << c.name << " is covered by " << Name(CoveredBy(c));
    }

    std::unique_ptr<engine::gfx::Font> font_;
};

// An icon's name wrapped over two lines leaves a lone character under the rest ("CLGO全球突" / "击").
TEST_F(WindowSizesTest, EveryAppsNameFitsItsDesktopIconOnOneLine) {
    const engine::GameObject& name = Object("DesktopTemplates/DesktopIcon/Name");
    const auto* label = name.GetComponent<engine::Text>();
    const glm::vec2 box = name.GetComponent<engine::RectTransform>()->CanvasRect().size();
    ASSERT_FALSE(Apps::apps.empty());
    for (const App& app : Apps::apps) {
        const engine::gfx::TextLayout layout =
            engine::gfx::LayoutText(*font_, app.appName, box, engine::TextStyleOf(*label));
        EXPECT_EQ(layout.lineCount, 1) << app.appName;
    }
}

TEST_F(WindowSizesTest, EveryWindowAndPanelFitsAPhone) {
    const std::string site = "ScreenCanvas/ZodadivoWindow/Content/";
    const std::string lr = "ScreenCanvas/LrWindow/Content/";
    for (const glm::ivec2 size : kWindowSizes) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        const glm::ivec4 frame = engine::gfx::LandscapeFrame(size);  // a portrait window's game is in it
        app_->screen = {frame.z, frame.w};
        for (const desktop::AppEntry& app : desktop::AppTable()) {
            engine::GameObject& window = Object("ScreenCanvas/" + desktop::WindowName(app));
            window.SetActive(true);
            ExpectFits("ScreenCanvas/" + desktop::WindowName(app), true);
            ExpectClearOfTheSeat("ScreenCanvas/" + desktop::WindowName(app) + "/TitleBar");
            window.SetActive(false);
        }
        // Panels over the laptop and over the room, shown on their own over what is under them.
        for (const std::string panel :
             {"ScreenCanvas/InfoPanel", "ScreenCanvas/QuitLindowsPanel", "HUDCanvas/IngameInfoPanel",
              "HUDCanvas/QuitGamePanel", "HUDCanvas/GameOverPanel", "HUDCanvas/NextDayPanel"}) {
            Object(panel).SetActive(true);
            ExpectFits(panel, false);
            Object(panel).SetActive(false);
        }
        Object("ScreenCanvas/LrWindow").SetActive(true);
        for (const auto& [button, panel] : {std::pair{"ChooseFileButton", "ChooseFilePanel"},
                                            std::pair{"RawVideoButton", "RawVideoPanel"}}) {
            Run("tap " + lr + button);  // the lists are built at each opening
            ExpectFits(lr + panel, false);
            Object(lr + panel).SetActive(false);
        }
        Object(lr + "InfoPanel").SetActive(true);
        ExpectFits(lr + "InfoPanel", false);
        Object(lr + "InfoPanel").SetActive(false);
        Object("ScreenCanvas/LrWindow").SetActive(false);

        Object("ScreenCanvas/ZodadivoWindow").SetActive(true);
        Object(site + "EnterNamePanel").SetActive(false);
        for (const char* tab : {"HomeTab", "ManagementTab", "StatsTab", "UploadTab"}) {
            Run("tap " + site + "TopBar/" + tab);
            ExpectFits("ScreenCanvas/ZodadivoWindow", true);
        }
        Run("tap " + site + "Pages/UploadPage/UploadIcon");
        ExpectFits(site + "Pages/UploadPage/ChooseVideoPanel", false);
        Object(site + "Pages/UploadPage/ChooseVideoPanel").SetActive(false);
        for (const std::string panel : {"Pages/UploadPage/ChooseCoverPanel", "InfoPanel", "EnterNamePanel"}) {
            Object(site + panel).SetActive(true);
            ExpectFits(site + panel, false);
            Object(site + panel).SetActive(false);
        }
        Object("ScreenCanvas/ZodadivoWindow").SetActive(false);
    }
}

// The laptop's screen is the same at every window size: each of the shop's categories, and the channel's name
// short and as long as it may be.
TEST_F(WindowSizesTest, TheShopCardsAndTheChannelNameShowOnTheLaptop) {
    Object("ScreenCanvas/VarUduWindow").SetActive(true);
    for (int category = 0; category < VarUduControl::kCategoryCount; ++category) {
        SCOPED_TRACE("category " + std::to_string(category));
        const std::string button =
            "ScreenCanvas/VarUduWindow/Shop/Categories/Category" + std::to_string(category);
        Run("tap " + button);
        ExpectFits("ScreenCanvas/VarUduWindow", true);
        ExpectCardsShowInFull(Object(kShopContent), *font_);
        // The shown category's mark gives its name the button's own room: a box only a little narrower
        // already cut "零食饮料" to "零食…" on the laptop's screen.
        EXPECT_GE(RectOf(Object(button + "/Mark/Text").transform()).size().x,
                  RectOf(Object(button + "/Text").transform()).size().x);
    }
    Object("ScreenCanvas/VarUduWindow").SetActive(false);
    Object("ScreenCanvas/ZodadivoWindow").SetActive(true);
    for (const std::string name : {"小窝", kLongestChannelName}) {
        Find<ZodadivoManager>()->SetName(name);
        ExpectFits("ScreenCanvas/ZodadivoWindow", true);
        ExpectNameBesideTheTabs(Object(kSiteTopBar), name, *font_);
    }
}

// One app's window alone on the screen: its canvas is the screen's own, as wide as the screen's shape makes
// it, so the shop's list and the site's top bar change width with the window.
class AppAloneSizesTest : public GameFixture {
protected:
    void Open(const char* key) {
        LaunchScene([key](engine::Scene& scene) { BuildAppScene(scene, *desktop::FindApp(key)); });
        font_ = engine::gfx::Font::OpenDefault(UPNEST_PACKAGED_DATA_DIR);
    }
    void ShowAt(glm::ivec2 size) {
        const glm::ivec4 frame = engine::gfx::LandscapeFrame(size);
        app_->screen = {frame.z, frame.w};
        Run("frames 1");
    }
    void ExpectFits(const std::string& window) const {
        const engine::GameObject& root = Object(window);
        ExpectLabelsFit(root, *font_);
        std::vector<Control> controls;
        Collect(root, controls, true);
        ExpectPhoneSized(controls, root.GetComponent<engine::RectTransform>()->canvas()->CanvasRect());
    }
    std::unique_ptr<engine::gfx::Font> font_;
};

TEST_F(AppAloneSizesTest, TheShopCardsFillTheListAndShowEveryDescriptionInFull) {
    Open("VarUdu");
    for (const glm::ivec2 size : kWindowSizes) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        ShowAt(size);
        for (int category = 0; category < VarUduControl::kCategoryCount; ++category) {
            SCOPED_TRACE("category " + std::to_string(category));
            Run("tap ScreenCanvas/VarUduWindow/Shop/Categories/Category" + std::to_string(category));
            ExpectFits("ScreenCanvas/VarUduWindow");
            ExpectCardsShowInFull(Object(kShopContent), *font_);
        }
    }
}

TEST_F(AppAloneSizesTest, TheSiteKeepsTheLongestChannelNameOnOneLineBesideItsTabs) {
    Open("Zodadivo");
    auto* site = Find<ZodadivoManager>();
    site->upName = kLongestChannelName;  // no save here: the name as a load would give it
    site->UpdateNameTexts();
    for (const glm::ivec2 size : kWindowSizes) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        ShowAt(size);
        ExpectFits("ScreenCanvas/ZodadivoWindow");
        ExpectNameBesideTheTabs(Object(kSiteTopBar), kLongestChannelName, *font_);
    }
}

}  // namespace
