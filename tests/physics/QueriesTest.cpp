// Ray casts and sphere checks against box colliders: layers, reach, nearest hit, colliders joining and
// leaving the world with their objects.
#include <gtest/gtest.h>

#include "platform/physics/Physics.h"
#include "platform/scene/Transform.h"
#include "tests/physics/PhysicsScene.h"

namespace {

using engine::LayerBit;
using engine::Physics;
using engine::RaycastHit;

// Casts rays and spheres at box colliders whose faces lie at known distances and compares what is
// met with sums done by hand. The fixture keeps pointers to its two walls, so a test can tell
// which one was hit as well as how far away it was. Later tests change a running scene by layer,
// activity, enabled state or position and query again, which shows which changes count at once and
// which wait for SyncTransform. The shape tests build worlds of their own.
constexpr float kTolerance = 1e-3f;

// Two walls across +Z: a near one on layer 3 (its face at z = 4.5) and a far one on layer 8 (face at 9.5).
class QueriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        near = &world.Box("Near", {0, 0, 5}, {4, 4, 1}, 3);
        far = &world.Box("Far", {0, 0, 10}, {4, 4, 1}, 8);
        world.scene.Start();
    }
    // Passes the call on with the fixture's scene. Leave hit out where the yes or no answer is
    // enough.
    bool Ray(glm::vec3 origin, glm::vec3 direction, float reach, engine::LayerMask mask, RaycastHit* hit = nullptr) {
        return Physics::Raycast(world.scene, origin, direction, reach, mask, hit);
    }

    PhysicsScene world;
    engine::BoxCollider* near = nullptr;
    engine::BoxCollider* far = nullptr;
};

// The table sets the mask and reach against the two walls; both must admit a wall before it can be
// hit. With a reach of 9.0 on layer 8, for example, the near wall is masked out and the far face
// at 9.5 is too distant, so nothing is met.
TEST_F(QueriesTest, RaycastMeetsTheNearestColliderOnTheMaskWithinReach) {
    struct Case {
        const char* what;
        engine::LayerMask mask;
        float reach;
        const engine::BoxCollider* expected;  // nullptr: no hit
        float distance;
    };
    const Case cases[] = {
        {"all layers: the near wall", Physics::kAllLayers, 100, near, 4.5f},
        {"the near wall's layer only", LayerBit(3), 100, near, 4.5f},
        {"the far wall's layer only: through the near one", LayerBit(8), 100, far, 9.5f},
        {"neither layer", LayerBit(0) | LayerBit(4), 100, nullptr, 0},
        {"reach short of the near wall", Physics::kAllLayers, 4.4f, nullptr, 0},
        {"reach just past the near wall", Physics::kAllLayers, 4.6f, near, 4.5f},
        {"far layer, reach between the walls", LayerBit(8), 9.0f, nullptr, 0},
        {"infinite reach", LayerBit(8), std::numeric_limits<float>::infinity(), far, 9.5f},
        {"zero reach", Physics::kAllLayers, 0, nullptr, 0},
        {"negative reach", Physics::kAllLayers, -5, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // The direction has length 2 on purpose: distance and reach are in world units, so the
        // near wall must still be 4.5 away and not 2.25.
        const bool met = Ray({0, 0, 0}, {0, 0, 2}, c.reach, c.mask, &hit);
        ASSERT_EQ(met, c.expected != nullptr) << c.what;
        // The hit's fields are compared for a hit alone; a miss has no expected collider to
        // compare with.
        if (!met) continue;
        EXPECT_EQ(hit.collider, c.expected) << c.what;
        EXPECT_EQ(hit.transform, &c.expected->transform()) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, kTolerance) << c.what;
        // The ray starts at z = 0 and runs along +Z, so the point's z equals the distance.
        EXPECT_NEAR(hit.point.z, c.distance, kTolerance) << c.what;
        EXPECT_NEAR(hit.normal.z, -1.0f, kTolerance) << c.what;
    }
}

TEST_F(QueriesTest, RaycastReadsTheLayerAtQueryTimeAndMissesWhatItPointsAway) {
    EXPECT_FALSE(Ray({0, 0, 0}, {0, 0, -1}, 100, Physics::kAllLayers));
    // The walls are 4 wide around x = 0 and end at x = 2, so a ray at x = 3 passes them.
    EXPECT_FALSE(Ray({3, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers)) << "beside the walls";
    // No SyncTransform follows: the query has to see the new layer without it. Both walls are now
    // on layer 8, and the nearer one wins.
    near->gameObject().layer = 8;
    RaycastHit hit;
    ASSERT_TRUE(Ray({0, 0, 0}, {0, 0, 1}, 100, LayerBit(8), &hit));
    EXPECT_EQ(hit.collider, near);
}

// A direction of no length, or a NaN in the direction, origin or reach, gives a plain miss. An
// infinite reach is different: the table above accepts it.
TEST_F(QueriesTest, BadRaysMeetNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Ray({0, 0, 0}, {0, 0, 0}, 100, Physics::kAllLayers));
    EXPECT_FALSE(Ray({0, 0, 0}, {0, 0, nan}, 100, Physics::kAllLayers));
    EXPECT_FALSE(Ray({nan, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers));
    EXPECT_FALSE(Ray({0, 0, 0}, {0, 0, 1}, nan, Physics::kAllLayers));
}

TEST_F(QueriesTest, RayFromInsideABoxMeetsTheNextOne) {
    RaycastHit hit;
    // Starts at the centre of the near wall. A box that holds the origin is not reported, so the
    // ray goes on to the far one.
    ASSERT_TRUE(Ray({0, 0, 5}, {0, 0, 1}, 100, Physics::kAllLayers, &hit));
    EXPECT_EQ(hit.collider, far);
}

TEST_F(QueriesTest, CheckSphereFindsOverlapsOnTheMask) {
    struct Case {
        const char* what;
        glm::vec3 center;
        float radius;
        engine::LayerMask mask;
        bool expected;
    };
    // The wall's face is at z = 4.5, so a radius of 0.4 reaches it from 4.2 (to 4.6) but not from
    // 4.0 (to 4.4). The edge cases measure to the edge at x = 2, z = 4.5: from (2.3, 4.2) it is
    // about 0.42 away, outside, and from (2.2, 4.3) about 0.28, touching. A test of the sphere's
    // bounding box would wrongly accept the first.
    const Case cases[] = {
        {"reaching into the near wall", {0, 0, 4.2f}, 0.4f, Physics::kAllLayers, true},
        {"short of it", {0, 0, 4.0f}, 0.4f, Physics::kAllLayers, false},
        {"inside it", {0, 0, 5}, 0.1f, Physics::kAllLayers, true},
        {"reaching in, other layers", {0, 0, 4.2f}, 0.4f, LayerBit(8), false},
        {"reaching in, its layer", {0, 0, 4.2f}, 0.4f, LayerBit(3), true},
        {"by the edge, diagonally outside", {2.3f, 0, 4.2f}, 0.4f, Physics::kAllLayers, false},
        {"by the edge, diagonally touching", {2.2f, 0, 4.3f}, 0.4f, Physics::kAllLayers, true},
        {"a bad radius", {0, 0, 4.2f}, -1.0f, Physics::kAllLayers, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Physics::CheckSphere(world.scene, c.center, c.radius, c.mask), c.expected) << c.what;
}

TEST_F(QueriesTest, CollidersJoinAndLeaveWithTheirObjects) {
    near->gameObject().SetActive(false);
    RaycastHit hit;
    ASSERT_TRUE(Ray({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, &hit));
    EXPECT_EQ(hit.collider, far) << "a hidden object's collider is out";
    near->gameObject().SetActive(true);
    ASSERT_TRUE(Ray({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, &hit));
    EXPECT_EQ(hit.collider, near);

    // Both are taken out so that the world holds no collider, then one comes back: queries must
    // work across that change.
    near->SetEnabled(false);
    far->SetEnabled(false);
    EXPECT_FALSE(Ray({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers)) << "the world is empty";
    far->SetEnabled(true);
    EXPECT_TRUE(Ray({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers)) << "and made again";
}

TEST_F(QueriesTest, MovedCollidersTakeTheirPlaceOnSync) {
    near->transform().localPosition = {0, 0, 2};
    RaycastHit hit;
    ASSERT_TRUE(Ray({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, &hit));
    EXPECT_NEAR(hit.distance, 4.5f, kTolerance) << "kept where it joined until synced";
    // The Transform alone does not move the collider. After the sync the box, 1 deep, has its face
    // at 2 - 0.5 = 1.5.
    near->SyncTransform();
    ASSERT_TRUE(Ray({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, &hit));
    EXPECT_NEAR(hit.distance, 1.5f, kTolerance);
}

TEST(ColliderShapeTest, SizeCenterScaleAndRotationOfTheObjectAndItsParents) {
    PhysicsScene world;
    engine::GameObject& parent = world.scene.CreateObject("Parent");
    parent.transform().localPosition = {10, 0, 0};
    parent.transform().localScale = {2, 2, 2};
    parent.transform().SetLocalEulerAngles({0, 90, 0});  // local +Z now points along world +X
    engine::GameObject& child = world.scene.CreateObject("Plank", &parent.transform());
    auto& box = child.AddComponent<engine::BoxCollider>();
    box.size = {1, 1, 3};        // 6 long after the parent's scale, along world X
    box.center = {0, 0, 1};      // 2 along world X after scale
    world.scene.Start();         // so the box spans x = 12 - 3 .. 12 + 3

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(world.scene, {0, 0, 0}, {1, 0, 0}, 100, Physics::kAllLayers, &hit));
    EXPECT_NEAR(hit.distance, 9.0f, kTolerance);
    // A second ray from the other side fixes the far end at x = 15, since 20 - 15 = 5. Together
    // the two rays check both the length and the centre.
    ASSERT_TRUE(Physics::Raycast(world.scene, {20, 0, 0}, {-1, 0, 0}, 100, Physics::kAllLayers, &hit));
    EXPECT_NEAR(hit.distance, 5.0f, kTolerance);
    // The height of 1 becomes 2, so the top is at y = 1, which is 4 below the ray's start.
    ASSERT_TRUE(Physics::Raycast(world.scene, {12, 5, 0}, {0, -1, 0}, 100, Physics::kAllLayers, &hit));
    EXPECT_NEAR(hit.distance, 4.0f, kTolerance) << "1 tall times the scale of 2";
}

TEST(ColliderShapeTest, ACopiedObjectBringsItsOwnCollider) {
    PhysicsScene world;
    engine::BoxCollider& original = world.Box("Barrel", {0, 0, 5}, {1, 1, 1});
    world.scene.Start();
    engine::GameObject& copy = world.scene.Instantiate(original.gameObject(), nullptr);
    copy.transform().localPosition = {0, 0, 3};
    // The copy was moved after it was made in a running scene, so its collider needs a sync to
    // follow.
    copy.GetComponent<engine::BoxCollider>()->SyncTransform();
    // Hiding the original shows that the copy does not share its collider; the hit at 3 - 0.5 =
    // 2.5 must be the copy's own.
    original.gameObject().SetActive(false);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(world.scene, {0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, &hit));
    EXPECT_EQ(hit.collider, copy.GetComponent<engine::BoxCollider>());
    EXPECT_NEAR(hit.distance, 2.5f, kTolerance);
}

TEST(ColliderShapeTest, QueriesWithoutAnyColliderOrApplicationMeetNothing) {
    engine::Scene empty;
    empty.Start();
    EXPECT_FALSE(Physics::Raycast(empty, {0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, nullptr));
    EXPECT_FALSE(Physics::CheckSphere(empty, {0, 0, 0}, 1, Physics::kAllLayers));
    // These overloads take no scene, so there is nothing for them to search here; they must return
    // false all the same.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, nullptr));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 1, Physics::kAllLayers));
}

}  // namespace
