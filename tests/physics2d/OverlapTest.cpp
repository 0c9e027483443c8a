// The circle overlap test: layers, exact outlines, triggers, and colliders where their objects are now.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/physics2d/Physics2DScene.h"

namespace {

using engine::Collider2D;
using engine::LayerBit;
using engine::Physics2D;

// A box on layer 3 spanning x -4..-2, a circle of radius 0.5 on layer 8 at x 3, a trigger box at the origin.
class OverlapTest : public ::testing::Test {
protected:
    // Each object is made in the order the expected lists name them: left, right, zone. The tests
    // compare whole vectors of pointers, so making them in another order would fail the rows that
    // expect more than one collider. The zone is a trigger of size 1, reaching 0.5 from the
    // origin.
    void SetUp() override {
        left = &world.StaticBox("Left", {-3, 0}, {2, 2});
        left->gameObject().layer = 3;
        engine::GameObject& right = world.Object("Right", {3, 0});
        right.layer = 8;
        this->right = &right.AddComponent<engine::CircleCollider2D>();
        zone = &world.StaticBox("Zone", {0, 0}, {1, 1}, true);
    }
    std::vector<Collider2D*> Overlap(glm::vec2 center, float radius, engine::LayerMask mask) {
        return Physics2D::OverlapCircle(world.scene, center, radius, mask);
    }

    Physics2DScene world;
    Collider2D* left = nullptr;
    Collider2D* right = nullptr;
    Collider2D* zone = nullptr;
};

TEST_F(OverlapTest, FindsTheCollidersOnTheMasksLayersThatTheCircleReaches) {
    struct Case {
        const char* what;
        glm::vec2 center;
        float radius;
        engine::LayerMask mask;
        std::vector<Collider2D*> expected;
    };
    // The near misses and hits lie 0.005 or 0.01 either side of a gap of 0.5. The box's right edge
    // is at -3 + 1 = -2, which is 0.5 from a centre at x -1.5, so 0.495 misses and 0.505 hits. The
    // circle's top is at y 0.5, which is 0.5 from a centre at y 1. A radius of zero still counts
    // as a point, while negative, infinite and NaN input give an empty list.
    const Case cases[] = {
        {"everything, in creation order", {0, 0}, 10, Physics2D::kAllLayers, {left, right, zone}},
        {"the box's layer only", {0, 0}, 10, LayerBit(3), {left}},
        {"two layers", {0, 0}, 10, LayerBit(3) | LayerBit(8), {left, right}},
        {"a layer nobody is on", {0, 0}, 10, LayerBit(5), {}},
        {"no layers", {0, 0}, 10, 0, {}},
        {"just short of the box's edge: no skin", {-1.5f, 0}, 0.495f, Physics2D::kAllLayers, {}},
        {"just over the box's edge", {-1.5f, 0}, 0.505f, Physics2D::kAllLayers, {left}},
        {"just short of the circle", {3, 1.0f}, 0.49f, Physics2D::kAllLayers, {}},
        {"into the circle", {3, 1.0f}, 0.51f, Physics2D::kAllLayers, {right}},
        {"inside the trigger", {0.1f, 0.1f}, 0.01f, Physics2D::kAllLayers, {zone}},
        {"a point inside the box", {-3, 0.5f}, 0, LayerBit(3), {left}},
        {"negative radius", {0, 0}, -1, Physics2D::kAllLayers, {}},
        {"infinite radius", {0, 0}, INFINITY, Physics2D::kAllLayers, {}},
        {"no centre", {NAN, 0}, 10, Physics2D::kAllLayers, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Overlap(c.center, c.radius, c.mask), c.expected) << c.what;
}

TEST_F(OverlapTest, SeesCollidersWhereTheirObjectsAreNowAndOnlyWhileActive) {
    // No step runs after these two writes, so the query has to work from the Transform as it
    // stands.
    right->transform().localPosition = {10, 0, 0};
    right->transform().localScale = {3, 1, 1};  // the circle takes the larger scale: radius 1.5
    // The grown circle reaches y 1.5 and the query's lowest point is 1.35, so it hits. Had the y
    // scale of 1 been taken, the circle would end at 0.5 and be missed.
    EXPECT_EQ(Overlap({10, 1.4f}, 0.05f, Physics2D::kAllLayers), std::vector<Collider2D*>{right})
        << "moved and grown this frame, before any step";
    EXPECT_TRUE(Overlap({3, 0}, 0.1f, Physics2D::kAllLayers).empty());

    // From here the box is a trigger, so the hit after reactivation also shows that triggers are
    // found.
    left->isTrigger = true;
    left->gameObject().SetActive(false);
    EXPECT_TRUE(Overlap({-3, 0}, 0.1f, Physics2D::kAllLayers).empty());
    left->gameObject().SetActive(true);
    EXPECT_EQ(Overlap({-3, 0}, 0.1f, Physics2D::kAllLayers), std::vector<Collider2D*>{left});
    // This turns off the collider alone; its object stays active, unlike the case before.
    left->SetEnabled(false);
    EXPECT_TRUE(Overlap({-3, 0}, 0.1f, Physics2D::kAllLayers).empty());
}

}  // namespace
