#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTestObjects.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr float kApothem = 3.0F;
constexpr float kMaxSpeed = 20.0F;
constexpr float kPuckRadius = 0.25F;

// How far the point lies towards the nearest wall, measured along that wall's normal.
float FarthestSideDistance(Vector2 point) {
    float farthest = 0.0F;
    for (int side = 0; side < 6; ++side) {
        const float radians = static_cast<float>(side) * std::numbers::pi_v<float> / 3.0F;
        farthest = std::max(farthest, point.x * std::cos(radians) + point.y * std::sin(radians));
    }
    return farthest;
}

// Keeps the puck's speed within the limit and counts its bounces.
class Puck final : public Behaviour {
public:
    int bounces = 0;
    void FixedUpdate() override {
        auto* body = gameObject().GetComponent<Rigidbody2D>();
        body->SetVelocity(Physics2D::ClampSpeed(body->velocity(), kMaxSpeed));
    }
    void OnCollisionEnter(const Collision2D& /*collision*/) override { ++bounces; }
};

// Six walls, each a box turned to lie along one side of the hexagon.
void MakeHexagonalTable() {
    const float sideLength = 2.0F * kApothem * std::tan(std::numbers::pi_v<float> / 6.0F);
    for (int side = 0; side < 6; ++side) {
        const float degrees = 60.0F * static_cast<float>(side);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0F;
        const float distance = kApothem + 0.15F;
        GameObject& wall = MakeBox("Wall" + std::to_string(side),
                                   {distance * std::cos(radians), distance * std::sin(radians)},
                                   {0.3F, sideLength + 0.4F}, false, degrees);
        wall.GetComponent<Collider2D>()->SetMaterial({0.0F, 1.0F});
    }
}
}  // namespace

TEST(PuckTable, PuckBouncesInsideAHexagonalTableForAMinute) {
    EngineTestApp app;
    MakeHexagonalTable();
    GameObject& puck = MakeDisc("Puck", {0.3F, -0.7F}, kPuckRadius, eBodyType::DYNAMIC);
    puck.GetComponent<Collider2D>()->SetMaterial({0.0F, 1.0F});
    auto* body = puck.GetComponent<Rigidbody2D>();
    body->SetVelocity({24.0F, 9.0F});
    auto& counter = puck.AddComponent<Puck>();
    // 3000 physics steps of 0.02 s.
    for (int frame = 0; frame < 3600; ++frame) {
        app.StepFrames(1);
        const Vector2 position = puck.transform().position().XY();
        ASSERT_LT(FarthestSideDistance(position), kApothem - kPuckRadius + 0.02F) << "frame " << frame;
        // The first fixed step comes with the second frame.
        if (frame >= 1) {
            ASSERT_LE(body->velocity().Length(), kMaxSpeed + 1e-3F) << "frame " << frame;
        }
    }
    EXPECT_GT(counter.bounces, 100);
    EXPECT_GT(body->velocity().Length(), 10.0F);
}
