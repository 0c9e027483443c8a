// SDL's input events into the engine's frame input.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/app/Application.h"
#include "platform/input/KeyboardStick.h"
#include "platform/window/SdlInput.h"

using namespace engine;

namespace {

// The sides differ, so a swapped axis or a wrong scale would show in the expected positions.
constexpr glm::vec2 kScreen{1000, 500};

// Feeds hand-made SDL events straight to SdlInput, with no window or queue, then runs frames of a
// bare application so that Input shows the touches and keys. The stick is read without a frame in
// between.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Input and the stick are reached through static calls and outlive a test, so both start
        // clean here; the stick is also cleared in TearDown, lest a held key deflect it in a later
        // test.
        Input::Reset();
        KeyboardStick::Reset();
        app.RegisterScene(0, [](Scene&) {});
        app.LoadScene(0);
    }
    void TearDown() override { KeyboardStick::Reset(); }
    void Send(const SDL_Event& event) { input.HandleEvent(event, kScreen); }
    // SDL gives finger positions as fractions of the window, 0 to 1, with y growing downwards.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Send(e);
    }
    // Mouse positions are whole pixels from the top left. Motion and button data share the event's
    // union, so the branch must fill the member that belongs to the type.
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        Send(e);
    }
    void Key(Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        Send(e);
    }
    // Gives null when the finger has no touch this frame. Look the finger up again after each
    // RunFrame instead of keeping the pointer.
    const Touch* TouchOf(int finger) const {
        for (const Touch& t : Input::touches())
            if (t.fingerId == finger) return &t;
        return nullptr;
    }

    Application app;
    SdlInput input;
};

TEST_F(SdlInputTest, FingersBecomeTouchesInPixelsFromTheBottomLeft) {
    Finger(SDL_FINGERDOWN, 7001, 0.25f, 0.2f);
    Finger(SDL_FINGERDOWN, 9002, 0.75f, 0.9f);
    app.RunFrame(0.016);
    ASSERT_EQ(Input::touchCount(), 2);
    const Touch* first = TouchOf(1);
    const Touch* second = TouchOf(2);
    ASSERT_TRUE(first && second);
    // On the 1000 by 500 screen, x is 0.25 * 1000 = 250 and y is flipped: (1 - 0.2) * 500 = 400.
    // The second finger lands at 750 and (1 - 0.9) * 500 = 50.
    EXPECT_LT(glm::distance(first->position, glm::vec2(250, 400)), 1e-3f);
    EXPECT_LT(glm::distance(second->position, glm::vec2(750, 50)), 1e-3f);
    EXPECT_EQ(first->phase, TouchPhase::Began);

    Finger(SDL_FINGERMOTION, 7001, 0.3f, 0.2f);
    Finger(SDL_FINGERUP, 9002, 0.75f, 0.9f);
    app.RunFrame(0.016);
    EXPECT_EQ(TouchOf(1)->phase, TouchPhase::Moved);
    // From 0.25 to 0.3 of the width is 0.05 * 1000 = 50 pixels.
    EXPECT_FLOAT_EQ(TouchOf(1)->deltaPosition.x, 50.0f);
    EXPECT_EQ(TouchOf(2)->phase, TouchPhase::Ended);

    // The freed number goes to the next finger; motion of an unknown finger is dropped.
    Finger(SDL_FINGERMOTION, 5555, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 1234, 0.5f, 0.5f);
    app.RunFrame(0.016);
    // Finger 7001 is still down as number 1 and the new finger has taken number 2; the unknown
    // 5555 adds nothing.
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(TouchOf(2)->phase, TouchPhase::Began);
}

TEST_F(SdlInputTest, TheMouseIsFingerZeroWhileItsButtonIsDown) {
    Mouse(SDL_MOUSEMOTION, 10, 10);  // hovering is no touch
    app.RunFrame(0.016);
    EXPECT_EQ(Input::touchCount(), 0);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    app.RunFrame(0.016);
    ASSERT_NE(TouchOf(SdlInput::kMouseFinger), nullptr);
    // y is flipped here too: 500 - 100 = 400.
    EXPECT_EQ(TouchOf(SdlInput::kMouseFinger)->position, glm::vec2(100, 400));
    Mouse(SDL_MOUSEMOTION, 140, 100);
    app.RunFrame(0.016);
    EXPECT_EQ(TouchOf(SdlInput::kMouseFinger)->phase, TouchPhase::Moved);
    Mouse(SDL_MOUSEBUTTONUP, 140, 100);
    app.RunFrame(0.016);
    EXPECT_EQ(TouchOf(SdlInput::kMouseFinger)->phase, TouchPhase::Ended);
}

TEST_F(SdlInputTest, TheBackKeyIsEscapeAndSpaceIsSpace) {
    struct Case {
        SDL_Scancode code;
        KeyCode key;
    };
    for (const Case& c :
         {Case{SDL_SCANCODE_AC_BACK, KeyCode::Escape}, Case{SDL_SCANCODE_ESCAPE, KeyCode::Escape},
          Case{SDL_SCANCODE_SPACE, KeyCode::Space}}) {
        // Two of the cases share Escape, so each key is released, with a frame of its own, before
        // the next one goes down.
        Key(SDL_KEYDOWN, c.code);
        app.RunFrame(0.016);
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << c.code;
        Key(SDL_KEYUP, c.code);
        app.RunFrame(0.016);
        EXPECT_TRUE(Input::GetKeyUp(c.key)) << c.code;
    }
}

TEST_F(SdlInputTest, WasdAndArrowsDeflectTheKeyboardStick) {
    Key(SDL_KEYDOWN, SDL_SCANCODE_W);
    EXPECT_EQ(KeyboardStick::Deflection(), glm::vec2(0, 1));
    Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT);  // a diagonal stays within the unit circle
    // Up and right together make (1, 1), of length 1.414; scaled to length 1, each part is 0.7071.
    EXPECT_NEAR(KeyboardStick::Deflection().x, 0.7071f, 1e-4f);
    EXPECT_NEAR(KeyboardStick::Deflection().y, 0.7071f, 1e-4f);
    Key(SDL_KEYDOWN, SDL_SCANCODE_S);  // opposite keys cancel
    // W and S are both still held and sum to zero, which leaves the right arrow alone at full
    // length.
    EXPECT_EQ(KeyboardStick::Deflection(), glm::vec2(1, 0));
    Key(SDL_KEYUP, SDL_SCANCODE_RIGHT);
    Key(SDL_KEYUP, SDL_SCANCODE_W);
    Key(SDL_KEYUP, SDL_SCANCODE_S);
    EXPECT_EQ(KeyboardStick::Deflection(), glm::vec2(0, 0));
    Key(SDL_KEYDOWN, SDL_SCANCODE_A);
    SDL_Event focusLost{};
    focusLost.type = SDL_WINDOWEVENT;
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focusLost);  // a key released in another window never comes back up here
    EXPECT_EQ(KeyboardStick::Deflection(), glm::vec2(0, 0));
}

}  // namespace
