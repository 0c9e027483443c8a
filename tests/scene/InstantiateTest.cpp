// Copies of templates: what the copy's references point at, and what it takes over from its original.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "tests/scene/InstantiatePeer.h"

using namespace engine;

namespace {

// Holds references of every shape a component may hold.
class Holder : public ComponentOf<Holder> {
public:
    Ref<GameObject> object;
    Ref<Holder> component;
    std::vector<Ref<GameObject>> list;
    std::optional<Ref<GameObject>> maybe;
    Ref<Peer> peer;  // Peer is only declared here
};

class Plain : public ComponentOf<Plain> {};
// Derives from a copyable component without ComponentOf<itself>: a copy would come out as a Plain.
class Sliced : public Plain {};

// Builds a Card root with a Label child, each with a Holder, and a separate Outside root. Tests
// link these through the Holders, copy Card, and compare the copy's references with the originals.
class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearLog();
        original = &scene.CreateObject("Card");
        child = &scene.CreateObject("Label", &original->transform());
        outside = &scene.CreateObject("Outside");
        holder = &original->AddComponent<Holder>();
        childHolder = &child->AddComponent<Holder>();
    }
    // With no parent given, the copy becomes a root of its own and the original's child list stays
    // as it was.
    GameObject& Copy() { return scene.Instantiate(*original, nullptr); }
    // Dereferences the first child unchecked, so the object must have at least one.
    static GameObject& FirstChild(GameObject& o) { return o.transform().GetChild(0)->gameObject(); }
    // Compares whole lines; SetUp clears the log, so a match comes from the current test.
    static bool Logged(const std::string& text) {
        for (const LogLine& line : LogLines())
            if (line.text == text) return true;
        return false;
    }

    Scene scene;
    // The scene owns these objects and components. The pointers dangle once their object is
    // destroyed and a step has passed.
    GameObject* original = nullptr;
    GameObject* child = nullptr;
    GameObject* outside = nullptr;
    Holder* holder = nullptr;
    Holder* childHolder = nullptr;
};

TEST_F(InstantiateTest, RefsIntoTheSubtreeNameTheCopysCounterparts) {
    holder->object = child;
    holder->component = childHolder;
    // Mixes the root, an object outside the subtree and a child, so one list has both entries to
    // remap and an entry to keep.
    holder->list = {original, outside, child};
    holder->maybe = child;
    holder->peer = AddPeer(*child);
    // With links running both down and up, a reference can name an object copied after its holder,
    // so remapping must not depend on the copying order.
    childHolder->object = original;  // up to the root
    childHolder->component = holder;

    GameObject& copy = Copy();
    GameObject& copyChild = FirstChild(copy);
    const Holder& h = *copy.GetComponent<Holder>();
    const Holder& c = *copyChild.GetComponent<Holder>();
    EXPECT_EQ(h.object.Get(), &copyChild);
    EXPECT_EQ(h.component.Get(), &c);
    ASSERT_EQ(h.list.size(), 3u);
    EXPECT_EQ(h.list[0].Get(), &copy);
    EXPECT_EQ(h.list[1].Get(), outside) << "outside the subtree: kept";
    EXPECT_EQ(h.list[2].Get(), &copyChild);
    ASSERT_TRUE(h.maybe.has_value());
    EXPECT_EQ(h.maybe->Get(), &copyChild);
    EXPECT_EQ(h.peer.Get(), PeerOn(copyChild)) << "remapped without Peer's definition";
    // Rules out that the copied reference still names the original's Peer.
    EXPECT_NE(h.peer.Get(), holder->peer.Get());
    EXPECT_EQ(c.object.Get(), &copy);
    EXPECT_EQ(c.component.Get(), copy.GetComponent<Holder>());
    EXPECT_EQ(holder->object.Get(), child) << "the original is untouched";
}

TEST_F(InstantiateTest, GoneAndMissingTargetsReadAsNull) {
    GameObject& doomed = scene.CreateObject("Doomed", &original->transform());
    holder->list = {&doomed, outside};
    // Gone before the copy is made, so the copy's first child is still the Label, and the dead
    // list entry has no counterpart to find.
    scene.Destroy(doomed);
    scene.Step(0.016);
    ASSERT_EQ(holder->list[0].Get(), nullptr);

    auto& sliced = child->AddComponent<Sliced>();
    holder->component = nullptr;
    Ref<Plain> toSliced = &sliced;
    // A Ref to a component that cannot be copied: inside the copy it names nothing, not the original's.
    struct PlainHolder : ComponentOf<PlainHolder> {
        Ref<Plain> plain;
    };
    // Sits on the root while the Sliced is on the child, so the reference crosses objects inside
    // the copied subtree.
    original->AddComponent<PlainHolder>().plain = toSliced;

    GameObject& copy = Copy();
    EXPECT_EQ(copy.GetComponent<Holder>()->list[0].Get(), nullptr);
    EXPECT_EQ(copy.GetComponent<Holder>()->list[1].Get(), outside);
    // A lookup for Plain would also find a Sliced cut down to its base, so null proves that
    // nothing was added in its place.
    EXPECT_EQ(FirstChild(copy).GetComponent<Plain>(), nullptr);
    EXPECT_EQ(copy.GetComponent<PlainHolder>()->plain.Get(), nullptr);
    EXPECT_TRUE(
        Logged("A copy of 'Label' goes without a component not derived through ComponentOf<its type>"));
}

TEST_F(InstantiateTest, TheCopyLivesOnItsOwn) {
    original->tag = "Card";
    original->layer = 5;
    child->layer = 3;
    // Both off states are the child's own, one on the object and one on its component, and each
    // has to carry over separately.
    child->SetActive(false);
    childHolder->SetEnabled(false);
    holder->object = child;
    scene.Start();

    GameObject& copy = Copy();
    GameObject& copyChild = FirstChild(copy);
    EXPECT_EQ(copy.tag, "Card");
    EXPECT_EQ(copy.layer, 5);
    EXPECT_EQ(copyChild.layer, 3);
    EXPECT_FALSE(copyChild.activeSelf());
    EXPECT_FALSE(copyChild.GetComponent<Holder>()->enabled());
    // With a lifetime of its own, the copy does not make references to it expire when the original
    // goes.
    EXPECT_NE(copy.lifetime(), original->lifetime());

    scene.Destroy(*original);
    // After this step original, child and holder dangle; only the copy's objects may be used
    // below.
    scene.Step(0.016);
    EXPECT_EQ(copy.GetComponent<Holder>()->object.Get(), &copyChild)
        << "the original's end is not the copy's";
}

TEST_F(InstantiateTest, ACopyMadeUnderItsOriginalHoldsOneCopyOfTheSubtree) {
    holder->object = child;
    // The copy is placed inside the subtree being copied. If it were picked up as one more child
    // along the way, it would contain itself.
    GameObject& copy = scene.Instantiate(*original, &original->transform());
    // The Label and the copy. The copy in turn has just one child, its own Label, which has none.
    ASSERT_EQ(original->transform().childCount(), 2);
    EXPECT_EQ(&original->transform().GetChild(1)->gameObject(), &copy);
    ASSERT_EQ(copy.transform().childCount(), 1);
    EXPECT_EQ(FirstChild(copy).name, "Label");
    EXPECT_EQ(FirstChild(copy).transform().childCount(), 0);
    EXPECT_EQ(copy.GetComponent<Holder>()->object.Get(), &FirstChild(copy));
}

}  // namespace
