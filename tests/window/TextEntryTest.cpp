// Typing into the focused text input: live edits, IME composition, the end of the edit.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/app/Application.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/TextEntry.h"

using namespace engine;

namespace {

class TextEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The listener and the pointers tie the fixture to a scene the app owns, so label and
        // field are good only while that scene is loaded.
        app.RegisterScene(0, [this](Scene& scene) {
            GameObject& object = scene.CreateObject("Field");
            object.AddComponent<RectTransform>();
            label = &object.AddComponent<Text>();
            field = &object.AddComponent<InputField>();
            field->textComponent = label;
            field->characterLimit = 6;
            field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
        });
        app.LoadScene(0);
        app.RunFrame(0.016);
    }
    void Type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // Copying at most size - 1 bytes into the zeroed event keeps the last byte as the
        // terminator.
        std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
        EXPECT_TRUE(entry.HandleEvent(e));
    }
    void Compose(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTEDITING;
        std::strncpy(e.edit.text, text, sizeof(e.edit.text) - 1);
        EXPECT_TRUE(entry.HandleEvent(e));
    }
    // Returns whether the entry took the key, which depends on a field having focus, so the result
    // is left to the caller to check.
    bool Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        return entry.HandleEvent(e);
    }

    Application app;
    TextEntry entry;
    Text* label = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> ended;
};

TEST_F(TextEntryTest, NothingIsTakenUntilAFieldHasFocus) {
    entry.Track(app.scene());
    EXPECT_FALSE(entry.active());
    EXPECT_FALSE(Key(SDLK_a));
}

TEST_F(TextEntryTest, TypingComposingAndBackspaceEditTheFieldLive) {
    field->OnPointerDown({0, 0});
    // The press focuses the field, but the entry learns of it in Track, so Track must run before
    // any typing.
    entry.Track(app.scene());
    ASSERT_TRUE(entry.active());
    EXPECT_TRUE(SDL_IsTextInputActive());
    Compose("ni");
    EXPECT_EQ(entry.composition(), "ni");
    Type("你好");
    // Committed text replaces the composition; "ni" never becomes part of the field.
    EXPECT_EQ(entry.composition(), "");
    Type("UP");
    EXPECT_EQ(label->text, "你好UP");
    EXPECT_TRUE(Key(SDLK_BACKSPACE));  // one code point, whatever its length in bytes
    EXPECT_TRUE(Key(SDLK_BACKSPACE));
    EXPECT_TRUE(Key(SDLK_BACKSPACE));
    // The three presses remove P, U and then 好, which is three bytes in UTF-8, so deleting by
    // bytes would leave a broken character.
    EXPECT_EQ(field->text(), "你");
    Type("小窝主播呀");  // the field's limit of six characters holds
    // One character kept and five typed make exactly six. They take 18 bytes, so a limit counted
    // in bytes would have cut them.
    EXPECT_EQ(field->text(), "你小窝主播呀");
    // Edits reach the label as they are typed, while onEndEdit waits for the end of the edit.
    EXPECT_TRUE(ended.empty());
}

TEST_F(TextEntryTest, ReturnEndsTheEditOnceAndStopsTextInput) {
    field->OnPointerDown({0, 0});
    entry.Track(app.scene());
    Type("小窝");
    EXPECT_TRUE(Key(SDLK_RETURN));
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], "小窝");
    EXPECT_FALSE(field->focused());
    // Return unfocuses the field at once; the following Track sees that and switches SDL's text
    // input off.
    entry.Track(app.scene());
    EXPECT_FALSE(entry.active());
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(TextEntryTest, AFieldThatGoesAwayEndsTheTyping) {
    field->OnPointerDown({0, 0});
    entry.Track(app.scene());
    // The field is deactivated without a Return or a press elsewhere, so Track has to notice by
    // itself that it is gone.
    field->gameObject().SetActive(false);
    entry.Track(app.scene());
    EXPECT_FALSE(entry.active());
}

}  // namespace
