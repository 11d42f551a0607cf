/*
 * Lays out colliders, casts rays or probes points, and checks what is hit, how far away and with
 * which normal. A cast passes over colliders that contain its start, counts triggers as hits,
 * keeps the nearest and gives a result that tests false when it meets nothing. Queries must
 * reflect the scene as it stands at the call, so most tests never step the app.
 */
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTestObjects.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

namespace {
// A row of trigger cells one unit apart, as a maze lays them, with a thin wall bar on the
// border between cells 1 and 2.
void MakeRow() {
    // Each cell is 0.9 wide, so cell i spans i - 0.45 to i + 0.45 and leaves a gap of 0.1 before
    // the next.
    for (int i = 0; i < 4; ++i) {
        MakeBox("Cell" + std::to_string(i), {static_cast<float>(i), 0.0F}, {0.9F, 0.9F}, true);
    }
    // Spans x = 1.45 to 1.55, just filling the gap between Cell1 and Cell2.
    MakeBox("Wall", {1.5F, 0.0F}, {0.1F, 1.0F});
}
}  // namespace

TEST(Raycast, ReportsWhatLiesBeyondTheCollidersItStartsIn) {
    EngineTestApp app;
    MakeRow();
    // The pig's own collider contains the start too.
    MakeDisc("Pig", {0.0F, 0.0F}, 0.3F, eBodyType::DYNAMIC, true);
    struct Case {
        Vector2 origin;
        Vector2 direction;
        const char* expected;
        float distance;
    };
    // From x = 1 to the right, Cell1 holds the start and is passed over, so the wall's face at
    // 1.45 is hit at 0.45. From x = 3 to the left, Cell2's face at 2.45 is hit at 0.55.
    const Case cases[] = {
        {{0.0F, 0.0F}, {1, 0}, "Cell1", 0.55F},
        {{1.0F, 0.0F}, {1, 0}, "Wall", 0.45F},
        {{1.0F, 0.0F}, {-1, 0}, "Cell0", 0.55F},
        {{3.0F, 0.0F}, {-1, 0}, "Cell2", 0.55F},
    };
    for (const Case& c : cases) {
        const RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, 2.0F);
        ASSERT_TRUE(hit) << c.expected;
        EXPECT_EQ(hit.gameObject().name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 0.02F) << c.expected;
        EXPECT_NEAR(hit.point.x, c.origin.x + c.direction.x * hit.distance, 1e-4F);
        // The normal faces back along the ray.
        EXPECT_NEAR(hit.normal.x, -c.direction.x, 1e-4F);
    }
    // Neither ray meets anything but colliders that contain its start, which must give no hit at
    // all.
    EXPECT_FALSE(Physics2D::Raycast({3.0F, 0.0F}, {1, 0}, 2.0F));
    EXPECT_FALSE(Physics2D::Raycast({0.0F, 0.0F}, {0, 1}, 2.0F));
}

TEST(Raycast, KeepsTheNearestHitWhateverTheOrderOfCreation) {
    EngineTestApp app;
    // Made from the farthest to the nearest, so a cast that kept the first collider created would
    // report Box5.
    for (int i = 5; i >= 1; --i)
        MakeBox("Box" + std::to_string(i), {static_cast<float>(i) * 2.0F, 0.0F}, {1, 1});
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.gameObject().name(), "Box1");
    EXPECT_NEAR(hit.distance, 1.5F, 0.02F);
}

TEST(Raycast, LengthAndLayerMaskLimitTheHits) {
    EngineTestApp app;
    GameObject& far = MakeBox("Far", {50.0F, 0.0F}, {1, 1});
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10.0F));
    EXPECT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}));
    // The default mask leaves this layer out. A mask holds one bit per layer, so passing the
    // layer's own bit finds the box again.
    far.SetLayer(Physics2D::kIgnoreRaycastLayer);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    EXPECT_TRUE(
        Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kUnlimited, 1 << Physics2D::kIgnoreRaycastLayer));
}

TEST(Raycast, DestroyedWallLeavesRayCastsInTheSameCall) {
    EngineTestApp app;
    MakeRow();
    GameObject* wall = GameObject::Find("Wall");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(Physics2D::Raycast({1, 0}, {1, 0}, 2.0F).gameObject().name(), "Wall");
    GameObject::Destroy(*wall);
    // No frame has run since Destroy, yet the ray must already reach Cell2. Stepping afterwards
    // must not change the answer.
    EXPECT_EQ(Physics2D::Raycast({1, 0}, {1, 0}, 2.0F).gameObject().name(), "Cell2");
    app.StepFrames(2);
    EXPECT_EQ(Physics2D::Raycast({1, 0}, {1, 0}, 2.0F).gameObject().name(), "Cell2");
}

TEST(Raycast, SeesCollidersMovedByCodeBeforeAnyStep) {
    EngineTestApp app;
    GameObject& box = MakeBox("Box", {0, 0}, {1, 1});
    // Only the Transform is written, and no step follows, so the cast itself has to take the move
    // into account: the near face is at 5 - 0.5 = 4.5.
    box.transform().SetPosition({5, 0, 0});
    const RaycastHit2D hit = Physics2D::Raycast({2, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 4.5F, 0.02F);
}

TEST(Raycast, RotatedAndScaledBoxesAreHitWhereTheyLie) {
    EngineTestApp app;
    GameObject& parent = GameObject::Create("Table");
    parent.transform().SetLocalScale({2, 2, 1});
    GameObject& box = MakeBox("Tilted", {0, 0}, {1, 1}, false, 45.0F);
    // With false the box keeps its local values, so the parent's scale of 2 applies to them: size
    // 1 becomes 2, and local x = 3 becomes 6.
    box.SetParent(&parent, false);
    box.transform().SetLocalPosition({3, 0, 0});
    // A 2 x 2 square turned 45 degrees around (6, 0): its lower left edge rises from the
    // corner at x = 6 - sqrt(2).
    const RaycastHit2D hit = Physics2D::Raycast({0, 0.1F}, {1, 0});
    ASSERT_TRUE(hit);
    // The edge runs at 45 degrees, so a ray 0.1 above the corner meets it 0.1 further right, at
    // about 4.686. The normal there points up and to the left.
    EXPECT_NEAR(hit.point.x, 6.0F - std::sqrt(2.0F) + 0.1F, 1e-3F);
    EXPECT_NEAR(hit.normal.x, -std::sqrt(0.5F), 1e-3F);
    EXPECT_NEAR(hit.normal.y, std::sqrt(0.5F), 1e-3F);
}

TEST(OverlapPoint, FindsActiveCollidersOnly) {
    EngineTestApp app;
    GameObject& hat = MakeBox("Hat", {1, 1}, {1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({1.2F, 0.9F}), hat.GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);
    hat.SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({1.2F, 0.9F}), nullptr);
    hat.SetActive(true);
    EXPECT_TRUE(hat.GetComponent<Collider2D>()->OverlapPoint({1.2F, 0.9F}));
    // Disabling the collider alone hides it too, even though its object is active.
    hat.GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({1.2F, 0.9F}), nullptr);
}
