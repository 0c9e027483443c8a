// The order in which the scene calls component steps, activation, copies and destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/ExecutionOrder.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {

// One list for all probes, so that the order across objects shows; it also outlives any scene,
// which lets teardown calls be read after the scene is gone.
std::vector<std::string> calls;

// Records every step it receives as "<label>.<step>".
class Probe : public ComponentOf<Probe> {
public:
    explicit Probe(std::string label = "p") : label(std::move(label)) {}
    std::string label;
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override { calls.push_back(label + ".Update"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

// Counts as its own type for ExecutionOrder while inheriting Probe's recording, so only the order
// differs.
class Early : public ComponentOf<Early, Probe> {
public:
    using ComponentOf::ComponentOf;
};

class Late : public ComponentOf<Late, Probe> {
public:
    using ComponentOf::ComponentOf;
};

using Calls = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
protected:
    // The orders are set per type, not per scene, and the same values are set again for each test.
    // Lower numbers run first; a plain Probe, left without a setting, falls between the two.
    void SetUp() override {
        calls.clear();
        ExecutionOrder::Set<Early>(-10);
        ExecutionOrder::Set<Late>(10);
    }
    // Destroyed after the test body, so its own teardown calls land in the list late; the next
    // SetUp clears them away.
    Scene scene;
};

TEST_F(LifecycleTest, StepsRunInOrderAndExecutionOrderSortsAcrossObjects) {
    // Created in the reverse of the expected order, so creation order alone could not pass.
    scene.CreateObject("a").AddComponent<Late>("late");
    scene.CreateObject("b").AddComponent<Probe>("mid");
    scene.CreateObject("c").AddComponent<Early>("early");
    EXPECT_TRUE(calls.empty()) << "building the scene calls nothing";
    scene.Start();
    scene.Step(1.0 / 60);
    scene.Step(1.0 / 60);
    // Awake and OnEnable run as a pair for each component, while Start is a pass of its own before
    // the first Update. Two steps give one Start and two Updates for each probe.
    EXPECT_EQ(calls, (Calls{"early.Awake", "early.OnEnable", "mid.Awake", "mid.OnEnable", "late.Awake",
                            "late.OnEnable", "early.Start", "mid.Start", "late.Start", "early.Update",
                            "mid.Update", "late.Update", "early.Update", "mid.Update", "late.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectIsSetUpWhenFirstActivated) {
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent.transform());
    child.AddComponent<Probe>("child");
    // The child's own flag stays on; its parent alone holds back even Awake until the parent is
    // first shown.
    parent.SetActive(false);
    scene.Start();
    scene.Step(0.1);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(scene.FindObjectOfType<Probe>(), nullptr) << "lookups see active objects only";

    parent.SetActive(true);
    scene.Step(0.1);
    // Switching off and on again gives just OnDisable and OnEnable, at once and without a step;
    // Awake and Start are not repeated.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(calls, (Calls{"child.Awake", "child.OnEnable", "child.Start", "child.Update", "child.OnDisable",
                            "child.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    struct Destroyer : ComponentOf<Destroyer> {
        GameObject* victim = nullptr;
        void Update() override {
            if (victim) scene().Destroy(*victim);
            // Cleared after the request, since the pointer would dangle in the next frame.
            victim = nullptr;
        }
    };
    GameObject& victim = scene.CreateObject("victim");
    victim.AddComponent<Late>("victim");
    scene.CreateObject("child", &victim.transform()).AddComponent<Late>("child");
    // Has the default order and so updates before the Late victims. Their Updates in the same
    // frame show that the request was put off and not merely made too late.
    scene.CreateObject("killer").AddComponent<Destroyer>().victim = &victim;
    Ref<GameObject> ref(&victim);
    scene.Start();
    calls.clear();

    scene.Step(0.1);
    EXPECT_FALSE(ref) << "a reference reads as gone once its object is destroyed";
    // Teardown goes from the child up to its parent, and each component gets OnDisable before
    // OnDestroy.
    EXPECT_EQ(calls, (Calls{"victim.Start", "child.Start", "victim.Update", "child.Update", "child.OnDisable",
                            "child.OnDestroy", "victim.OnDisable", "victim.OnDestroy"}))
        << "the destroyed object still updates in its last frame";
    EXPECT_EQ(scene.Find("child"), nullptr);
    // The killer is all that remains.
    EXPECT_EQ(scene.objectCount(), 1u);
}

// Requests for a parent and its child in one frame, and a hidden parent whose child is shown by itself:
// each object is torn down once and nothing wakes on its way out.
TEST_F(LifecycleTest, DestroyingAParentWithItsChildOrWhileHiddenTearsEachDownOnce) {
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent.transform());
    child.AddComponent<Probe>("child");
    GameObject& hidden = scene.CreateObject("hidden");
    hidden.SetActive(false);
    // The sleeper is active itself and hidden only through its parent, so losing that parent could
    // wake it.
    scene.CreateObject("sleeper", &hidden.transform()).AddComponent<Probe>("sleeper");
    scene.Start();
    scene.Step(0.1);
    calls.clear();

    scene.Destroy(parent);
    // The child is already due to go with its parent; this second request must not tear it down
    // again.
    scene.Destroy(child);
    scene.Destroy(hidden);
    scene.Step(0.1);
    // Gives a repeated teardown or a late wake-up a frame in which to show.
    scene.Step(0.1);
    EXPECT_EQ(calls, (Calls{"child.Update", "child.OnDisable", "child.OnDestroy"}))
        << "the hidden subtree is never woken by being taken apart";
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroysKeepLookupsAndUpdatesInCreationOrder) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 8; ++i) {
        // Numbers 1, 3, 5, 7 are "odd" and 0, 2, 4, 6 "even", so each name has several matches and
        // Find reveals which comes first.
        GameObject& o = scene.CreateObject(i % 2 ? "odd" : "even");
        o.AddComponent<Probe>(std::to_string(i));
        objects.push_back(&o);
    }
    scene.Start();
    scene.Step(0.1);
    // Enough destroys that the scene compacts its list of objects on the way.
    for (int i : {0, 1, 2, 4, 5}) scene.Destroy(*objects[i]);
    scene.Step(0.1);
    // Drops the setup and the updates of the frame that did the destroying; the next step shows
    // the survivors alone.
    calls.clear();
    scene.Step(0.1);
    // Of 0 to 7, the numbers 3, 6 and 7 are left, so the first "odd" is 3 and the first "even" is
    // 6.
    EXPECT_EQ(calls, (Calls{"3.Update", "6.Update", "7.Update"}));
    EXPECT_EQ(scene.Find("odd"), objects[3]);
    EXPECT_EQ(scene.Find("even"), objects[6]);
    EXPECT_EQ(scene.FindObjectOfType<Probe>(), objects[3]->GetComponent<Probe>());
    scene.Destroy(*objects[3]);
    // Made while number 3 still waits to be removed; it must not take over that place in the order
    // ahead of 7.
    scene.CreateObject("odd");
    scene.Step(0.1);
    EXPECT_EQ(scene.Find("odd"), objects[7]) << "an object made later comes after the earlier ones";
    // Numbers 6 and 7 plus the new "odd".
    EXPECT_EQ(scene.objectCount(), 3u);
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameUpdatesFromTheNextFrame) {
    struct Spawner : ComponentOf<Spawner> {
        bool done = false;
        void Update() override {
            if (done) return;
            // Without this flag each Update would spawn one more object.
            done = true;
            scene().CreateObject("spawned").AddComponent<Probe>("spawned");
        }
    };
    scene.CreateObject("spawner").AddComponent<Spawner>();
    scene.Start();
    scene.Step(0.1);
    // Adding a component to a running scene wakes it on the spot, but Start and Update wait for
    // the next step.
    EXPECT_EQ(calls, (Calls{"spawned.Awake", "spawned.OnEnable"}));
    scene.Step(0.1);
    EXPECT_EQ(calls, (Calls{"spawned.Awake", "spawned.OnEnable", "spawned.Start", "spawned.Update"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateButKeepsItsObject) {
    Probe& probe = scene.CreateObject("o").AddComponent<Probe>("p");
    scene.Start();
    // Switched off before its first step, so the first frame passes it by and Start waits until it
    // is enabled again.
    probe.SetEnabled(false);
    scene.Step(0.1);
    probe.SetEnabled(true);
    scene.Step(0.1);
    EXPECT_EQ(calls, (Calls{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnEnable", "p.Start", "p.Update"}));
}

TEST_F(LifecycleTest, TemplateCopyBringsChildrenAndComponentsAndStartsThem) {
    GameObject& holder = scene.CreateObject("holder");
    GameObject& item = scene.CreateObject("item", &holder.transform());
    item.tag = "Item";
    item.AddComponent<Probe>("item");
    GameObject& label = scene.CreateObject("label", &item.transform());
    label.AddComponent<Probe>("label");
    label.transform().localPosition = {1, 2, 3};
    GameObject& hidden = scene.CreateObject("hidden", &item.transform());
    hidden.SetActive(false);
    // The copy takes over this flag, so it makes no calls until it is shown.
    item.SetActive(false);  // the template itself is hidden
    GameObject& list = scene.CreateObject("list");
    scene.Start();

    GameObject& copy = scene.Instantiate(item, &list.transform());
    // Sets up the copy and its label at once. No step follows, so Start does not appear in the
    // list, and the hidden child's flag stays off.
    copy.SetActive(true);
    EXPECT_EQ(copy.tag, "Item");
    ASSERT_EQ(copy.transform().childCount(), 2);
    // The children keep their order: label at 0, hidden at 1.
    EXPECT_EQ(copy.transform().GetChild(0)->localPosition, glm::vec3(1, 2, 3));
    EXPECT_FALSE(copy.transform().GetChild(1)->gameObject().activeSelf());
    EXPECT_NE(copy.GetComponent<Probe>(), item.GetComponent<Probe>());
    EXPECT_EQ(copy.GetComponent<Probe>()->label, "item");
    EXPECT_EQ(calls, (Calls{"item.Awake", "item.OnEnable", "label.Awake", "label.OnEnable"}))
        << "only the copy is set up; the hidden template stays untouched";
}

TEST_F(LifecycleTest, DestroyingAHiddenObjectWakesNoneOfItsChildren) {
    // A hidden template or copy whose children are active themselves.
    GameObject& card = scene.CreateObject("card");
    // Active itself, so it would count as active the moment it came loose from the hidden card.
    scene.CreateObject("label", &card.transform()).AddComponent<Probe>("label");
    card.SetActive(false);
    scene.Start();
    scene.Destroy(card);
    scene.Step(0.1);
    // A second frame would show a wake-up that was only delayed.
    scene.Step(0.1);
    EXPECT_EQ(calls, Calls{}) << "a child taken apart from its dying parent is not activated";
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(LifecycleTest, DetachTakesEffectAtOnce) {
    GameObject& parent = scene.CreateObject("parent");
    scene.CreateObject("a", &parent.transform());
    scene.CreateObject("b", &parent.transform());
    parent.transform().DetachChildren();
    EXPECT_EQ(parent.transform().childCount(), 0);
    // The parent and its two former children, without any step in between.
    EXPECT_EQ(scene.Roots().size(), 3u);
}

TEST_F(LifecycleTest, SceneTeardownDisablesAndDestroysEverything) {
    {
        // The inner block ends this scene before the check. No step was run, so neither Start nor
        // Update appears, yet the teardown calls still come.
        Scene local;
        local.CreateObject("o").AddComponent<Probe>("p");
        local.Start();
    }
    EXPECT_EQ(calls, (Calls{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnDestroy"}));
}

}  // namespace
