// Going to the background saves the game as quitting does, straight from SDL's event watch.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/window/AppLifecycle.h"
#include "tests/support/GameFixture.h"

namespace {

// Counts the pause step as every component receives it.
class PauseCounter : public engine::ComponentOf<PauseCounter> {
public:
    // The conditional picks one of the two counters itself, not a copy of its value, so the
    // increment lands in the field.
    void OnApplicationPause(bool paused) override { (paused ? pauses : resumes)++; }
    int pauses = 0;
    int resumes = 0;
};

// Launches the game with a counting object added to its scene and with SDL's event queue open, so
// each test can push events as the system would and read what came of them.
class AppLifecycleTest : public GameFixture {
protected:
    void SetUp() override {
        // The queue must be open before Push is used; TearDown gives back this one reference to
        // the subsystem.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        Launch(PlainSave(),
               [](engine::Scene& scene) { scene.CreateObject("Counter").AddComponent<PauseCounter>(); });
        counter = Find<PauseCounter>();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
    static void Push(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        // SDL runs its event watches inside SDL_PushEvent, so their effects are there on return.
        // The result is 1 when the event was queued, 0 when a filter dropped it and negative on
        // error.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    PauseCounter* counter = nullptr;
};

TEST_F(AppLifecycleTest, TheMoveToTheBackgroundSavesBeforeTheQueueIsRead) {
    engine::LifecycleWatch watch(*app_);
    // With no save at the start, the file found below can only come from the push.
    ASSERT_FALSE(std::filesystem::exists(SavePath()));
    Push(SDL_APP_WILLENTERBACKGROUND);  // nothing polls the queue: the watch alone must act
    EXPECT_TRUE(app_->paused());
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_NE(ReadSave().find("\"money\""), std::string::npos);
}

TEST_F(AppLifecycleTest, EachMoveIsHandledOnceThoughThePhoneReportsItTwice) {
    engine::LifecycleWatch watch(*app_);
    Push(SDL_APP_WILLENTERBACKGROUND);
    Push(SDL_APP_DIDENTERBACKGROUND);
    EXPECT_EQ(counter->pauses, 1);
    Push(SDL_APP_WILLENTERFOREGROUND);
    Push(SDL_APP_DIDENTERFOREGROUND);
    EXPECT_EQ(counter->resumes, 1);
    EXPECT_FALSE(app_->paused());
}

TEST_F(AppLifecycleTest, OtherEventsAreLeftAlone) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    EXPECT_FALSE(engine::HandleLifecycleEvent(*app_, event));
    // Low memory is an application event too, yet it is no move between background and foreground.
    event.type = SDL_APP_LOWMEMORY;
    EXPECT_FALSE(engine::HandleLifecycleEvent(*app_, event));
    EXPECT_EQ(counter->pauses, 0);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(AppLifecycleTest, NoWatchAfterTheRuntimeGoes) {
    { engine::LifecycleWatch watch(*app_); }
    // The inner scope has destroyed the watch while the app lives on, so the event is queued but
    // pauses nothing.
    Push(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_FALSE(app_->paused());
}

}  // namespace
