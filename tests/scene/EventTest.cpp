// Events: listeners as a target and an operation, called in order, skipped once their target is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {

// Kept outside the fixture because StaticHear has no object to reach it through; SetUp empties it
// before each test.
std::vector<std::string> heard;

class Ear : public ComponentOf<Ear> {
public:
    std::string name = "ear";
    // The cast drops the fraction, so 7.0f is recorded as "7" and not as "7.000000".
    void Hear(float value) { heard.push_back(name + " " + std::to_string(static_cast<int>(value))); }
    void Note(std::string what) { heard.push_back(name + " " + what); }
};

void StaticHear(float value) { heard.push_back("static " + std::to_string(static_cast<int>(value))); }

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { heard.clear(); }
    Scene scene;
};

TEST_F(EventTest, ListenersRunInOrderWithTheirArguments) {
    Event<float> changed;
    GameObject& panel = scene.CreateObject("Panel");
    auto& ear = scene.CreateObject("Ear").AddComponent<Ear>();
    changed.AddListener(ear, &Ear::Hear);
    changed.AddListener(ear, &Ear::Note, std::string("fixed"));  // the event's value left out
    changed.AddListener(&StaticHear);
    // Leaves no entry in heard, so its effect is read from the panel's own flag instead.
    changed.AddListener(panel, &GameObject::SetActive, false);
    changed.Invoke(7.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"ear 7", "ear fixed", "static 7"}));
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(EventTest, AListenerWhoseTargetIsGoneIsSkipped) {
    Event<float> changed;
    auto& gone = scene.CreateObject("Gone").AddComponent<Ear>();
    gone.name = "gone";
    GameObject& goneObject = scene.CreateObject("GoneObject");
    auto& kept = scene.CreateObject("Kept").AddComponent<Ear>();
    changed.AddListener(gone, &Ear::Hear);
    changed.AddListener(goneObject, &GameObject::SetActive, true);
    // Added last, behind two dead targets, to show that skipping them does not end the call early.
    changed.AddListener(kept, &Ear::Hear);
    scene.Destroy(gone.gameObject());
    scene.Destroy(goneObject);
    // Destroy only takes effect at the end of a step; without this one both targets would still be
    // alive and would be called.
    scene.Step(0.016);
    changed.Invoke(1.0f);
    EXPECT_EQ(heard, std::vector<std::string>{"ear 1"});
}

TEST_F(EventTest, AListenerMayReplaceTheListItRunsFrom) {
    Event<> clicked;
    int replaced = 0;
    clicked.AddListener([&] {
        // The running listener removes itself and then adds enough others to make the list's
        // storage grow, which would break a loop walking the live list.
        ++replaced;
        clicked.RemoveAllListeners();
        for (int i = 0; i < 64; ++i) clicked.AddListener([] { heard.push_back("new"); });
    });
    clicked.AddListener([] { heard.push_back("old"); });
    clicked.Invoke();
    EXPECT_EQ(heard, std::vector<std::string>{"old"}) << "this call goes through the list as it was";
    clicked.Invoke();
    EXPECT_EQ(replaced, 1);
    // One "old" from the first call plus 64 "new" from the second; the replacing listener is no
    // longer in the list, so replaced stays 1.
    EXPECT_EQ(heard.size(), 65u);
}

}  // namespace
