// The pointer event path: which control a press and release reach.
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRegistry.h"

using namespace engine;

namespace {

// Runs a real Application with one canvas and one button, feeds it touches frame by frame and
// compares the names gathered in clicks, which also record the order of the clicks. Tests add
// further controls to the running scene with the Make helpers, and what they add obeys the same
// rules as what Build made.
class EventPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Input is reached through static calls and so outlives a single test; the reset keeps
        // touches of an earlier test out of this one.
        Input::Reset();
        app.RegisterScene(0, [this](Scene& scene) { Build(scene); });
        app.LoadScene(0);
        app.RunFrame(0.016);
    }
    void Build(Scene& scene) {
        scene.CreateObject("EventSystem").AddComponent<EventSystem>();
        canvas = &MakeCanvas(scene, "Canvas", 0);
        button = &MakeButton(*canvas, "Button", {100, 100}, {200, 100});
    }
    GameObject& MakeCanvas(Scene& scene, const std::string& name, int order) {
        GameObject& c = scene.CreateObject(name);
        c.AddComponent<RectTransform>();
        c.AddComponent<Canvas>().sortingOrder = order;
        return c;
    }
    // A rectangle with its bottom-left corner at `min` (pixels: the canvas is at the reference size).
    GameObject& MakeRect(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
        // With anchors and pivot all at (0, 0), the position counts from the parent's bottom-left
        // corner, so a nested rectangle's min is relative to its parent: (10, 10) inside a parent
        // at (100, 100) lies at (110, 110). The Image gives the rectangle a graphic that can take
        // presses.
        GameObject& o = parent.scene().CreateObject(name, &parent.transform());
        auto& r = o.AddComponent<RectTransform>();
        r.anchorMin = r.anchorMax = r.pivot = {0, 0};
        r.anchoredPosition = min;
        r.sizeDelta = size;
        o.AddComponent<Image>();
        return o;
    }
    Button& MakeButton(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
        Button& b = MakeRect(parent, name, min, size).AddComponent<Button>();
        // The name is captured by value because the listener outlives the reference passed in,
        // which is often a temporary string.
        b.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    // Each phase gets a frame of its own, so a press is fully handled before the move or release
    // that follows it.
    void Touch(int finger, TouchPhase phase, glm::vec2 at) {
        Input::QueueTouch(finger, phase, at);
        app.RunFrame(0.016);
    }
    void Tap(glm::vec2 at) {
        Touch(0, TouchPhase::Began, at);
        Touch(0, TouchPhase::Ended, at);
    }

    Application app;
    GameObject* canvas = nullptr;
    Button* button = nullptr;
    std::vector<std::string> clicks;
};

// A store card: picking it marks its own label and picture.
class Card : public ComponentOf<Card> {
public:
    // Both references are set on the template and must point into the copy after Instantiate, or
    // picking one card would mark another.
    Ref<Text> label;
    Ref<Image> picture;
    void Pick() {
        label->text = "picked";
        picture->sprite = "picked";
    }
};

// A copy starts at its template's position; moving it away leaves a tap with a single card, track
// or window beneath it.
void MoveTo(GameObject& object, glm::vec2 min) {
    object.GetComponent<RectTransform>()->anchoredPosition = min;
}

TEST_F(EventPathTest, PressAndReleaseOverAButtonClicksItOnce) {
    // The button spans (100, 100) to (300, 200), so this point is inside and (50, 50) is outside.
    Tap({150, 150});
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
    Tap({50, 50});  // beside it
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(EventPathTest, QuickTapWithinOneFrameStillClicks) {
    // Both phases wait in the queue before a frame runs. The second frame leaves room for a
    // release handled one frame late, and the count of one also rules out a second click.
    Input::QueueTouch(0, TouchPhase::Began, {150, 150});
    Input::QueueTouch(0, TouchPhase::Ended, {150, 150});
    app.RunFrame(0.016);
    app.RunFrame(0.016);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(EventPathTest, ReleaseAwayFromTheButtonOrOnAnotherDoesNotClick) {
    MakeButton(*canvas, "Other", {400, 100}, {200, 100});
    Touch(0, TouchPhase::Began, {150, 150});
    Touch(0, TouchPhase::Moved, {450, 150});
    // Neither button may click: the first was pressed but not released on, the other released on
    // but not pressed.
    Touch(0, TouchPhase::Ended, {450, 150});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventPathTest, HiddenDisabledAndNonInteractableButtonsDoNotClick) {
    button->gameObject().SetActive(false);
    Tap({150, 150});
    // Each obstacle is undone before the next is set, so every tap has exactly one reason to fail.
    // The tap at the end shows that the button works once all three are lifted.
    button->gameObject().SetActive(true);
    button->interactable = false;
    Tap({150, 150});
    button->interactable = true;
    button->SetEnabled(false);
    Tap({150, 150});
    EXPECT_TRUE(clicks.empty());
    button->SetEnabled(true);
    Tap({150, 150});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(EventPathTest, TheTopmostGraphicTakesThePress) {
    GameObject& cover = MakeRect(*canvas, "Cover", {0, 0}, {1000, 1000});  // a later sibling draws on top
    Tap({150, 150});
    EXPECT_TRUE(clicks.empty()) << "covered";
    cover.GetComponent<Image>()->raycastTarget = false;
    Tap({150, 150});
    EXPECT_EQ(clicks.size(), 1u) << "a graphic that takes no presses lets them through";

    // Nested in the button, this child covers (110, 110) to (160, 160). The tap at (120, 120) is
    // inside both, and the deeper one wins. The cover still lies on top but no longer takes
    // presses.
    Button& child = MakeButton(button->gameObject(), "Child", {10, 10}, {50, 50});
    (void)child;
    Tap({120, 120});  // children draw over their parent
    EXPECT_EQ(clicks.back(), "Child");
}

TEST_F(EventPathTest, ADrawOrderPutsChildrenBeneathTheirSiblingsWhateverTheirIndex) {
    GameObject& cover = MakeButton(*canvas, "Cover", {0, 0}, {1000, 1000}).gameObject();
    // A child of the cover rather than of the canvas, used below to check that the draw order
    // ignores entries that are not its own children.
    GameObject& stranger = MakeRect(cover, "NotAChildOfTheCanvas", {0, 0}, {10, 10});
    Tap({150, 150});
    EXPECT_EQ(clicks.back(), "Cover");

    auto& order = canvas->AddComponent<DrawOrder>();
    // The cover is named twice and the stranger is no child of this canvas, yet Children() must
    // give each real child once: first the cover, then the unlisted button, which is therefore
    // drawn later and on top.
    order.beneath = {&cover, &stranger, &cover};
    const std::vector<Transform*> drawn(order.Children().begin(), order.Children().end());
    EXPECT_EQ(drawn, (std::vector<Transform*>{&cover.transform(), &button->transform()}));
    Tap({150, 150});
    EXPECT_EQ(clicks.back(), "Button") << "over the cover now";
    // The button ends at (300, 200), so this point finds nothing but the cover.
    Tap({600, 600});
    EXPECT_EQ(clicks.back(), "Cover") << "where nothing lies over it";
    EXPECT_EQ(canvas->transform().GetChild(1), &cover.transform()) << "its child index unchanged";
}

TEST_F(EventPathTest, CanvasesStackBySortingOrder) {
    GameObject& overlay = MakeCanvas(app.scene(), "Overlay", 5);
    MakeButton(overlay, "OverlayButton", {100, 100}, {200, 100});
    // Made last but sorted lowest: if creation order decided, this canvas would take the press
    // instead of the overlay.
    GameObject& under = MakeCanvas(app.scene(), "Under", -5);
    MakeButton(under, "UnderButton", {100, 100}, {200, 100});
    Tap({150, 150});
    EXPECT_EQ(clicks, std::vector<std::string>{"OverlayButton"});
}

TEST_F(EventPathTest, TwoFingersPressTwoButtonsIndependently) {
    MakeButton(*canvas, "Other", {400, 100}, {200, 100});
    Touch(0, TouchPhase::Began, {150, 150});
    Touch(1, TouchPhase::Began, {450, 150});
    // Finger 1 lifts while finger 0 is still down. Its release must end its own press alone, so
    // the first button stays pressed, and the clicks come in the order of the releases, not of the
    // presses.
    Touch(1, TouchPhase::Ended, {450, 150});
    EXPECT_TRUE(button->pressed());
    Touch(0, TouchPhase::Ended, {150, 150});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Other", "Button"}));
    EXPECT_FALSE(button->pressed());
}

// An on-screen control held while it is hidden (a game closing under the finger) must not stay held.
TEST_F(EventPathTest, AButtonHiddenWhileHeldSendsItsReleaseOnceAndNoClick) {
    int presses = 0;
    int releases = 0;
    button->onPress.AddListener([&presses] { ++presses; });
    button->onRelease.AddListener([&releases] { ++releases; });
    Touch(0, TouchPhase::Began, {150, 150});
    // Hiding ends the press inside this call: the release is counted and pressed() cleared before
    // another frame runs.
    button->gameObject().SetActive(false);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(button->pressed());
    button->gameObject().SetActive(true);
    // The press already ended when the button was hidden, so this lift belongs to no press and
    // adds neither a release nor a click, even though it lands on the button.
    Touch(0, TouchPhase::Ended, {150, 150});  // the finger lifts over the shown button again
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(clicks.empty());
    Tap({150, 150});  // a later press works as before
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(EventPathTest, ButtonDestroyedWhilePressedIsForgotten) {
    Touch(0, TouchPhase::Began, {150, 150});
    app.scene().Destroy(button->gameObject());
    // A frame passes with the finger still down and the button destroyed, so the event system has
    // to drop the held press by itself before the release arrives.
    app.RunFrame(0.016);
    Touch(0, TouchPhase::Ended, {150, 150});  // must not touch the freed button
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventPathTest, WorldCanvasGetsOnlyItsForwardedPointers) {
    GameObject& world = MakeCanvas(app.scene(), "Laptop", 0);
    world.GetComponent<Canvas>()->mode = Canvas::Mode::World;
    // Pixel size and reference resolution are equal, so one canvas unit is one pixel and the
    // icon's rectangle can be used directly as pointer coordinates.
    world.GetComponent<Canvas>()->worldPixelSize = {800, 600};
    world.GetComponent<Canvas>()->referenceResolution = {800, 600};
    MakeButton(world, "Icon", {500, 500}, {100, 100});
    Tap({550, 550});
    EXPECT_TRUE(clicks.empty()) << "screen touches do not reach a world canvas";
    auto* events = app.scene().FindObjectOfType<EventSystem>();
    // A world canvas gets its pointers from a caller that names the canvas and gives a position in
    // that canvas's own pixels. They are queued like touches, so the press and the release each
    // need a frame.
    events->QueueCanvasPointer(*world.GetComponent<Canvas>(), 0, TouchPhase::Began, {550, 550});
    app.RunFrame(0.016);
    events->QueueCanvasPointer(*world.GetComponent<Canvas>(), 0, TouchPhase::Ended, {550, 550});
    app.RunFrame(0.016);
    EXPECT_EQ(clicks, std::vector<std::string>{"Icon"});
}

TEST_F(EventPathTest, SliderFollowsADragAndTextInputKeepsValidText) {
    GameObject& track = MakeRect(*canvas, "Slider", {0, 400}, {1000, 50});
    auto& slider = track.AddComponent<Slider>();
    slider.maxValue = 100;
    GameObject& fill = MakeRect(track, "Fill", {0, 0}, {0, 0});
    // The fill starts with no size; the slider shows its value by moving the fill's anchorMax.x,
    // which runs from 0 to 1 across the track.
    slider.fillRect = fill.GetComponent<RectTransform>();
    Touch(0, TouchPhase::Began, {250, 420});
    // The track ends at x = 1000. Pressing at 250 stands for 25 of 100, and dragging on to 2000
    // must stop at the maximum, with the fill at its full width.
    Touch(0, TouchPhase::Moved, {2000, 420});
    Touch(0, TouchPhase::Ended, {2000, 420});
    EXPECT_FLOAT_EQ(slider.value(), 100.0f);
    EXPECT_FLOAT_EQ(fill.GetComponent<RectTransform>()->anchorMax.x, 1.0f);
    slider.interactable = false;
    // On a working slider this press would set 25, so a value still at 100 proves that it was
    // ignored.
    Touch(0, TouchPhase::Began, {250, 420});
    EXPECT_FLOAT_EQ(slider.value(), 100.0f);

    auto& field = MakeRect(*canvas, "Field", {0, 600}, {400, 80}).AddComponent<InputField>();
    // The limit counts characters, not bytes. Without the two invalid bytes the typed text has
    // five characters; the first four are kept although they take eight bytes in UTF-8.
    field.characterLimit = 4;
    std::string ended;
    field.onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    field.SetTextAsTyped("小窝\xff\xfeUP主");
    EXPECT_EQ(ended, "小窝UP") << "invalid bytes dropped, then cut at the limit";
}

TEST_F(EventPathTest, ScrollViewDragsItsContentAndMasksWhatIsOutside) {
    // A 400 x 300 viewport at (1000, 100) over a 400 x 900 list whose first item is a button.
    GameObject& viewport = MakeRect(*canvas, "Viewport", {1000, 100}, {400, 300});
    viewport.AddComponent<RectMask>();
    auto& scroll = viewport.AddComponent<ScrollRect>();
    GameObject& content = app.scene().CreateObject("Content", &viewport.transform());
    auto& rect = content.AddComponent<RectTransform>();
    // Anchored by its top-left corner, the content hangs from the viewport's top at y = 400 and
    // reaches down to -500. Scrolling on through the list raises anchoredPosition.y from 0.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
    rect.sizeDelta = {400, 900};
    scroll.content = &rect;
    GameObject& item = MakeRect(content, "Item", {0, 700}, {400, 100});  // near the top
    item.AddComponent<Button>().AddListener([this] { clicks.push_back("Item"); });
    GameObject& hidden = MakeRect(content, "Below", {0, 0}, {400, 100});  // at the bottom
    hidden.AddComponent<Button>().AddListener([this] { clicks.push_back("Below"); });

    // The item spans 700 to 800 within the content, which is 200 to 300 on the screen.
    Tap({1200, 250});
    EXPECT_EQ(clicks, std::vector<std::string>{"Item"}) << "a tap on an item clicks it";
    // "Below" really is at this point, from -500 to -400, so nothing but the mask can stop the
    // press.
    Tap({1200, -450});  // "Below" lies outside the viewport
    EXPECT_EQ(clicks.size(), 1u) << "the mask keeps presses from what it hides";

    Touch(0, TouchPhase::Began, {1200, 250});
    Touch(0, TouchPhase::Moved, {1200, 400});
    // The finger travels 1750 pixels, but a 900-high list in a 300-high viewport can move by 600
    // at most. There the content's bottom meets the viewport's at y = 100, which puts "Below" at
    // 100 to 200, under the next tap.
    Touch(0, TouchPhase::Moved, {1200, 2000});
    Touch(0, TouchPhase::Ended, {1200, 2000});
    EXPECT_EQ(clicks.size(), 1u) << "a drag that starts on an item scrolls instead of clicking";
    EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 1.0f) << "clamped at the end of the list";
    Tap({1200, 150});
    EXPECT_EQ(clicks.back(), "Below") << "scrolled into view";
    scroll.SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 0.0f);
}

// Copies of templates act on themselves: their bindings and references follow the copy.

TEST_F(EventPathTest, ACopiedCardActsOnItsOwnLabelAndPicture) {
    GameObject& card = MakeRect(*canvas, "Card", {100, 600}, {200, 200});
    auto& pick = card.AddComponent<Card>();
    pick.label = &MakeRect(card, "Label", {0, 0}, {200, 50}).AddComponent<Text>();
    pick.picture = MakeRect(card, "Picture", {0, 150}, {50, 50}).GetComponent<Image>();
    // Bound as a component and a method instead of a lambda, so that Instantiate can point the
    // listener at the copy's own Card. A captured pointer would still lead to the template.
    card.AddComponent<Button>().AddListener(pick, &Card::Pick);
    card.SetActive(false);  // a template
    GameObject& first = app.scene().Instantiate(card, &canvas->transform());
    GameObject& second = app.scene().Instantiate(card, &canvas->transform());
    // Copies of an inactive template are inactive too and must be shown before they can take a
    // press.
    first.SetActive(true);
    second.SetActive(true);
    MoveTo(first, {400, 600});
    MoveTo(second, {700, 600});

    // The second copy spans (700, 600) to (900, 800), and this point misses its label and picture,
    // so the card itself is hit. Using the second copy exposes references that stayed with the
    // template as well as any shared between copies.
    Tap({800, 700});
    auto label = [](GameObject& c) { return c.GetComponent<Card>()->label->text; };
    auto picture = [](GameObject& c) { return c.GetComponent<Card>()->picture->sprite; };
    EXPECT_EQ(label(second), "picked");
    EXPECT_EQ(picture(second), "picked");
    // Equal text could come from a shared label, so this compares the objects: the label must be
    // the copy's own first child.
    EXPECT_EQ(&second.GetComponent<Card>()->label->gameObject(),
              &second.transform().GetChild(0)->gameObject());
    EXPECT_EQ(label(first), "");
    EXPECT_EQ(picture(first), "");
    EXPECT_EQ(label(card), "");
    EXPECT_EQ(picture(card), "");
}

TEST_F(EventPathTest, ACopiedSliderMovesItsOwnFill) {
    GameObject& track = MakeRect(*canvas, "Slider", {0, 400}, {1000, 50});
    auto& slider = track.AddComponent<Slider>();
    slider.fillRect = MakeRect(track, "Fill", {0, 0}, {0, 0}).GetComponent<RectTransform>();
    GameObject& copy = app.scene().Instantiate(track, &canvas->transform());
    MoveTo(copy, {0, 800});
    // The copied track runs from x = 0 to 1000, so 750 gives a value of 0.75. Its fill must follow
    // to the same fraction, while the first slider's fill keeps its anchor at 0.
    Touch(0, TouchPhase::Began, {750, 820});
    Touch(0, TouchPhase::Ended, {750, 820});
    EXPECT_FLOAT_EQ(copy.GetComponent<Slider>()->value(), 0.75f);
    EXPECT_FLOAT_EQ(copy.transform().GetChild(0)->gameObject().GetComponent<RectTransform>()->anchorMax.x,
                    0.75f);
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 0.0f) << "the original's fill stays put";
}

TEST_F(EventPathTest, ACopiedWindowsCloseButtonHidesTheCopy) {
    GameObject& window = MakeRect(*canvas, "Window", {1000, 100}, {400, 300});
    // The listener names the window, the method and its argument, so a copy of the window can
    // redirect the call to itself. The target is the button's parent, which shows that references
    // to any object within the copied tree follow it.
    MakeRect(window, "Close", {300, 200}, {100, 100})
        .AddComponent<Button>()
        .AddListener(window, &GameObject::SetActive, false);
    GameObject& copy = app.scene().Instantiate(window, &canvas->transform());
    MoveTo(copy, {1400, 600});
    // In the copy at (1400, 600) the close button covers (1700, 800) to (1800, 900); in the
    // original it covers (1300, 300) to (1400, 400), where the later tap lands.
    Tap({1750, 850});
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_TRUE(window.activeSelf());
    Tap({1350, 350});
    EXPECT_FALSE(window.activeSelf()) << "the original's own button still closes it";
}

// The event path works each rectangle out from its parent's on the way down: a press must follow a
// parent whose anchors change, a move to another parent and a resized screen.
TEST_F(EventPathTest, PressesFollowRectanglesWhenAncestorsChange) {
    GameObject& panel = MakeRect(*canvas, "Panel", {0, 0}, {400, 400});
    MakeButton(panel, "Inner", {0, 0}, {100, 100});
    GameObject& shelf = MakeRect(*canvas, "Shelf", {1000, 500}, {400, 400});
    Tap({50, 50});
    auto& panelRect = *panel.GetComponent<RectTransform>();
    // The panel's corner moves to (960, 540), and the inner button with it. The next tap at the
    // old place must therefore miss. The one at (970, 550) hits the button just left of the shelf,
    // which starts at x = 1000 and is drawn over the panel.
    panelRect.anchorMin = panelRect.anchorMax = {0.5f, 0.5f};  // now from the canvas's centre
    Tap({50, 50});
    Tap({970, 550});
    // The button keeps its offset of (0, 0), now measured from the shelf, and so covers (1000,
    // 500) to (1100, 600).
    panel.transform().GetChild(0)->SetParent(&shelf.transform());
    Tap({1050, 550});
    app.screen = {960, 540};  // half the reference size: canvas units cover two pixels each
    // The scale is now 0.5, so this pixel is the canvas point (1060, 560), still within the
    // button.
    Tap({530, 280});
    // Five taps but four clicks: the second tap, at the place the panel had left, hits nothing.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Inner", "Inner", "Inner", "Inner"}));
}

// A long list in a scroll view: a press reaches the row under it once scrolled there, and only rows the
// mask shows take presses.
TEST_F(EventPathTest, PressesReachTheRowUnderThemInAScrolledGrid) {
    GameObject& viewport = MakeRect(*canvas, "Viewport", {500, 100}, {300, 400});
    viewport.AddComponent<RectMask>();
    GameObject& content = app.scene().CreateObject("Content", &viewport.transform());
    auto& rect = content.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
    // Each row takes 90 for its cell and 10 for the gap, so 200 rows fill 20000.
    rect.sizeDelta = {300, 100 * 200};
    auto& grid = content.AddComponent<GridLayoutGroup>();
    grid.cellSize = {300, 90};
    grid.spacing = {0, 10};
    for (int i = 0; i < 200; ++i) MakeButton(content, "Row" + std::to_string(i), {0, 0}, {0, 0});
    // The buttons are made without a size or place of their own; this frame lets the grid set both
    // before the first tap.
    app.RunFrame(0.016);
    Tap({650, 450});
    rect.anchoredPosition.y = 100 * 150;  // row 150 at the viewport's top
    Tap({650, 450});
    // The viewport's top is at y = 500, so this is 350 below it: three rows of 100 further down
    // than row 150, and within row 153's 90.
    Tap({650, 150});
    Tap({650, 50});  // below the viewport: row 154 lies here but is masked
    EXPECT_EQ(clicks, (std::vector<std::string>{"Row0", "Row150", "Row153"}));
}

TEST_F(EventPathTest, FocusMovesToThePressedInputAndGoesWithIt) {
    auto& first = MakeRect(*canvas, "First", {0, 600}, {400, 80}).AddComponent<InputField>();
    auto& second = MakeRect(*canvas, "Second", {500, 600}, {400, 80}).AddComponent<InputField>();
    Tap({100, 640});
    EXPECT_TRUE(first.focused());
    Tap({600, 640});
    EXPECT_FALSE(first.focused()) << "focus moved on";
    EXPECT_TRUE(second.focused());
    EXPECT_EQ(UiRegistry::Of(app.scene()).focusedField(), &second);
    // Focus has to go during this call, since the registry is asked again without a frame in
    // between.
    second.gameObject().SetActive(false);
    EXPECT_EQ(UiRegistry::Of(app.scene()).focusedField(), nullptr) << "a hidden input has no focus";
    second.gameObject().SetActive(true);
    EXPECT_FALSE(second.focused()) << "nor when shown again";
    // The input takes the focus once more, so that the destruction below meets a focused field and
    // the registry has a pointer to drop.
    Tap({600, 640});
    app.scene().Destroy(second.gameObject());
    app.RunFrame(0.016);
    EXPECT_EQ(UiRegistry::Of(app.scene()).focusedField(), nullptr) << "a destroyed one has none";
}

}  // namespace
