// Lookups, references and the object hierarchy.
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"

using namespace engine;

namespace {

struct Marker : ComponentOf<Marker> {};
// Naming Marker as the second argument makes it the base, so a lookup for Marker also finds a
// Special.
struct Special : ComponentOf<Special, Marker> {};

TEST(HierarchyTest, FindByNameAndPathSeesActiveObjectsUnlessAskedOtherwise) {
    Scene scene;
    GameObject& canvas = scene.CreateObject("Canvas");
    GameObject& panel = scene.CreateObject("Panel", &canvas.transform());
    GameObject& button = scene.CreateObject("OK", &panel.transform());
    // Only the panel is switched off; the button's own flag stays on, yet it counts as inactive
    // through its parent.
    panel.SetActive(false);

    EXPECT_EQ(scene.Find("Canvas"), &canvas);
    EXPECT_EQ(scene.Find("Canvas/Panel/OK"), nullptr);
    EXPECT_EQ(scene.FindIncludingInactive("Canvas/Panel/OK"), &button);
    // A bare name matches at any depth, whereas a path has to match from its first part on.
    EXPECT_EQ(scene.FindIncludingInactive("OK"), &button);
    EXPECT_EQ(scene.FindIncludingInactive("Canvas/Nope"), nullptr);
    EXPECT_EQ(canvas.transform().Find("Panel/OK"), &button.transform());
}

TEST(HierarchyTest, ComponentsAreFoundByTypeIncludingDerivedTypes) {
    Scene scene;
    GameObject& a = scene.CreateObject("a");
    Special& special = a.AddComponent<Special>();
    GameObject& b = scene.CreateObject("b");
    Marker& marker = b.AddComponent<Marker>();
    // Both objects match; the one created first wins. Once a is inactive, the same lookup moves on
    // to b's marker.
    EXPECT_EQ(scene.FindObjectOfType<Marker>(), &special);
    EXPECT_EQ(scene.FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(scene.FindObjectOfType<Special>(), &special);
    a.SetActive(false);
    EXPECT_EQ(scene.FindObjectOfType<Marker>(), &marker);
}

TEST(HierarchyTest, ChildrenKeepTheirOrderAndReparentingUpdatesActivity) {
    Scene scene;
    GameObject& list = scene.CreateObject("list");
    GameObject& other = scene.CreateObject("other");
    other.SetActive(false);
    GameObject& a = scene.CreateObject("a", &list.transform());
    GameObject& b = scene.CreateObject("b", &list.transform());
    EXPECT_EQ(list.transform().GetChild(0), &a.transform());
    EXPECT_EQ(list.transform().GetChild(1), &b.transform());
    EXPECT_EQ(list.transform().GetChild(2), nullptr);
    // The order goes from a, b to b, a.
    a.transform().SetAsLastSibling();
    EXPECT_EQ(list.transform().GetChild(0), &b.transform());
    b.transform().SetParent(&other.transform());
    // b was never switched off itself; it is inactive because its new parent is.
    EXPECT_FALSE(b.activeInHierarchy());
    // a is still a child of list, so this move would close a loop. It is ignored and list stays a
    // root.
    list.transform().SetParent(&a.transform());
    EXPECT_EQ(list.transform().parent(), nullptr) << "a cycle is refused";
}

TEST(HierarchyTest, ComponentReferenceGoesWithItsComponent) {
    Scene scene;
    GameObject& o = scene.CreateObject("o");
    Ref<Marker> ref(&o.AddComponent<Marker>());
    scene.Start();
    EXPECT_TRUE(ref);
    // Destroys the component alone; o lives on and can still be asked for it below.
    scene.Destroy(*ref.Get());
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    scene.Step(0.1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.GetComponent<Marker>(), nullptr);
}

}  // namespace
