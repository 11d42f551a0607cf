/*
 * Checks that an object's position, rotation and scale in the world follow a change to any object
 * above it. The first test builds a chain of root, middle and leaf, reads the leaf, changes
 * something above it and reads again without stepping a frame. The second does the same for
 * rotation and scale with one parent.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Compares with a small tolerance, because turns go through sines and cosines and leave rounding
// errors.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4F) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4F) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4F) << what;
}
}  // namespace

// World placements are kept between reads: every way of moving an object above must reach
// the objects below at once, not at the next frame.
TEST(Transform, AMovedParentMovesItsChildrenAtOnce) {
    struct Case {
        const char* what;
        std::function<void(GameObject& root, GameObject& middle, GameObject& other)> move;
        Vector3 leafPosition;
    };
    const Case cases[] = {
        {"root moved",
         [](GameObject& root, GameObject&, GameObject&) {
             // The leaf starts at 2 + 1 = 3 along x, and moving the root by 5 brings it to 8.
             root.transform().SetLocalPosition({5, 0, 0});
         },
         {8, 1, 0}},
        {"root scaled",
         [](GameObject& root, GameObject&, GameObject&) {
             // Scaling the root doubles the leaf's whole offset from it, so (3, 1) becomes (6, 2).
             root.transform().SetLocalScale({2, 2, 1});
         },
         {6, 2, 0}},
        {"root turned",
         [](GameObject& root, GameObject&, GameObject&) {
             // A quarter turn takes (x, y) to (-y, x), so (3, 1) becomes (-1, 3).
             root.transform().SetLocalEulerAngles({0, 0, 90});
         },
         {-1, 3, 0}},
        {"middle placed in the world",
         [](GameObject&, GameObject& middle, GameObject&) {
             // Set in world terms, so the leaf lies at (10, 10) plus its own offset of (1, 1).
             middle.transform().SetPosition({10, 10, 0});
         },
         {11, 11, 0}},
        {"middle under another parent",
         [](GameObject&, GameObject& middle, GameObject& other) { middle.SetParent(&other, false); },
         {-2, 1, 0}},
    };
    for (const Case& c : cases) {
        EngineTestApp app;
        GameObject& root = GameObject::Create("root");
        GameObject& middle = GameObject::Create("middle", &root);
        GameObject& leaf = GameObject::Create("leaf", &middle);
        GameObject& other = GameObject::Create("other");
        // Used by the last row. Middle keeps its local position when it changes parent there, so
        // the leaf ends at -5 + 2 + 1 = -2 along x.
        other.transform().SetLocalPosition({-5, 0, 0});
        middle.transform().SetLocalPosition({2, 0, 0});
        leaf.transform().SetLocalPosition({1, 1, 0});
        // This read is needed: it makes the engine work out the leaf's placement before the move,
        // so that one kept too long would show up below.
        ExpectNear(leaf.transform().position(), {3, 1, 0}, "before");
        c.move(root, middle, other);
        ExpectNear(leaf.transform().position(), c.leafPosition, c.what);
        // The leaf's own origin, carried into the world, must agree with its position.
        ExpectNear(leaf.transform().TransformPoint({}), c.leafPosition, c.what);
    }
}

TEST(Transform, WorldRotationAndScaleFollowTheParentsToo) {
    EngineTestApp app;
    GameObject& root = GameObject::Create("root");
    GameObject& leaf = GameObject::Create("leaf", &root);
    leaf.transform().SetLocalScale({3, 3, 1});
    EXPECT_EQ(leaf.transform().lossyScale(), Vector3(3, 3, 1));
    root.transform().SetLocalScale({0.5F, 2, 1});
    root.transform().SetLocalEulerAngles({0, 0, 30});
    // The parent's scale multiplies the leaf's: 3 * 0.5 = 1.5 and 3 * 2 = 6. These values are
    // exact in a float, so they can be compared without a tolerance.
    EXPECT_EQ(leaf.transform().lossyScale(), Vector3(1.5F, 6, 1));
    EXPECT_NEAR(leaf.transform().eulerAngles().z, 30.0F, 1e-3F);
    // Sets the rotation in the world, not below the parent, so the leaf has to take on a local
    // turn that cancels the root's 30 degrees.
    leaf.transform().SetRotation({});
    ExpectNear(leaf.transform().up(), {0, 1, 0}, "upright in the world");
}
