// Phone-sized use of the laptop screen: seated, one canvas unit is about 0.4 dp, so every control must be
// at least 120 units (48 dp) each way and 20 units (8 dp) from the controls shown with it.
#include <gtest/gtest.h>

#include "laptop/ApplicationsControl.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "tests/laptop/DesktopFixture.h"

namespace {

constexpr float kTouch = 120.0f;
constexpr float kGap = 20.0f;

struct Control {
    std::string name;
    engine::Rect rect;
};

// The controls under `root` that show together with it, leaving out other windows and panels.
void Collect(const engine::GameObject& object, std::vector<Control>& out, bool descendIntoHidden) {
    if (!descendIntoHidden && !object.activeSelf()) return;
    const auto* control = object.GetComponent<engine::Selectable>();
    if (control && control->interactable)  // the battery is a status bar, not a control
        out.push_back({object.name, object.GetComponent<engine::RectTransform>()->CanvasRect()});
    for (const engine::Transform* child : object.transform().children()) Collect(child->gameObject(), out, false);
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
        EXPECT_TRUE(screen.Contains(c.rect.min) && screen.Contains(c.rect.max)) << c.name << " leaves the screen";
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

TEST_F(DesktopFixture, EveryWindowKeepsItsControlsPhoneSized) {
    const engine::Transform& screen = Object("ScreenCanvas").transform();
    for (int i = 1; i <= 10; ++i) {
        std::vector<Control> controls;
        Collect(screen.GetChild(i)->gameObject(), controls, true);
        SCOPED_TRACE(screen.GetChild(i)->gameObject().name);
        ASSERT_FALSE(controls.empty());
        ExpectPhoneSized(controls, {{0, 0}, {1920, 1080}});
        // A window leaves the taskbar free, so its controls never cover the taskbar's.
        EXPECT_GE(screen.GetChild(i)->gameObject().GetComponent<engine::RectTransform>()->CanvasRect().min.y,
                  140.0f + kGap);
    }
}

}  // namespace
