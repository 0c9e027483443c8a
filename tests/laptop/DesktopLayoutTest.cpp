// Phone-sized use of the laptop screen: seated, one canvas unit is about 0.4 dp, so every control must be
// at least 120 units (48 dp) each way and 20 units (8 dp) from the controls shown with it.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "laptop/ApplicationsControl.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "player/PlayerMovement.h"
#include "tests/laptop/DesktopFixture.h"

namespace {

constexpr float kTouch = 120.0f;
constexpr float kGap = 20.0f;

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
    for (const glm::ivec2 size : {glm::ivec2(800, 480), glm::ivec2(1280, 720), glm::ivec2(2400, 1080)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        app_->screen = {size.x, size.y};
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

}  // namespace
