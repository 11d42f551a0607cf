/*
 * Answers ray and point questions against the Box2D world. Each query first calls SyncTransforms,
 * then runs a callback object that Box2D feeds with candidate fixtures; QueryableCollider sorts
 * out probes and unwanted layers for both callbacks. Gravity is passed through to PhysicsSystem.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConversions.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

namespace {
// Stands for an unlimited ray: far beyond any scene of the game.
constexpr float kLongestRay = 10000.0F;

Collider2D* QueryableCollider(b2Fixture* fixture, int layerMask) {
    // Probe sensors of kinematic bodies are bookkeeping, not colliders of the scene.
    if (IsProbeFixture(*fixture)) return nullptr;
    Collider2D* collider = ColliderOf(*fixture);
    const int layer = collider->gameObject().layer();
    // Layers outside 0 to 31 have no bit in the mask and never match. A mask of 5 admits layers 0
    // and 2.
    if (layer < 0 || layer > 31 || (layerMask & (1 << layer)) == 0) return nullptr;
    return collider;
}

class NearestHit final : public b2RayCastCallback {
public:
    NearestHit(b2Vec2 rayOrigin, int layers) : origin(rayOrigin), layerMask(layers) {}

    // Returning -1 makes Box2D skip a fixture and leave the ray's length alone. Colliders that
    // already contain the origin are skipped this way too.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* collider = QueryableCollider(fixture, layerMask);
        // Box2D reports in no particular order; returning the fraction clips the ray there.
        if (collider == nullptr || fixture->TestPoint(origin)) return -1.0F;
        if (hit.collider == nullptr || fraction < hit.fraction) {
            hit.collider = collider;
            hit.point = ToVector2(point);
            hit.normal = ToVector2(normal);
            hit.fraction = fraction;
        }
        return fraction;
    }

    RaycastHit2D hit;

private:
    b2Vec2 origin;
    int layerMask;
};

class PointQuery final : public b2QueryCallback {
public:
    PointQuery(b2Vec2 queried, int layers) : point(queried), layerMask(layers) {}

    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = QueryableCollider(fixture, layerMask);
        // The query box only picks candidates, so the exact test is here. A collider with several
        // fixtures is listed once.
        if (collider != nullptr && fixture->TestPoint(point) &&
            std::find(found.begin(), found.end(), collider) == found.end())
            found.push_back(collider);
        return true;
    }

    std::vector<Collider2D*> found;

private:
    b2Vec2 point;
    int layerMask;
};
}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    PhysicsSystem& system = PhysicsSystem::Instance();
    system.SyncTransforms();
    const Vector2 unit = direction.Normalized();
    const float length = std::min(distance, kLongestRay);
    // No direction or no length is a miss, as Box2D needs a ray longer than zero. The negated test
    // also stops a NaN distance.
    if (unit == Vector2::Zero() || !(length > 0.0F)) return {};
    NearestHit query(ToB2(origin), layerMask);
    system.SimulationWorld().RayCast(&query, ToB2(origin), ToB2(origin + unit * length));
    RaycastHit2D hit = query.hit;
    // The fraction is of the clamped length: 0.25 of 8 gives 2.
    hit.distance = hit.fraction * length;
    return hit;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    PhysicsSystem& system = PhysicsSystem::Instance();
    system.SyncTransforms();
    PointQuery query(ToB2(point), layerMask);
    b2AABB box;
    box.lowerBound = ToB2(point) - b2Vec2(0.001F, 0.001F);
    box.upperBound = ToB2(point) + b2Vec2(0.001F, 0.001F);
    system.SimulationWorld().QueryAABB(&query, box);
    return query.found;
}

// Where colliders overlap this is the one Box2D reported first, not the nearest or topmost.
Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    const std::vector<Collider2D*> found = OverlapPointAll(point, layerMask);
    return found.empty() ? nullptr : found.front();
}

Vector2 Physics2D::Gravity() { return PhysicsSystem::Instance().Gravity(); }

void Physics2D::SetGravity(Vector2 gravity) { PhysicsSystem::Instance().SetGravity(gravity); }

Vector2 Physics2D::ClampSpeed(Vector2 velocity, float maxSpeed) {
    const float limit = std::max(0.0F, maxSpeed);
    if (velocity.SquaredLength() <= limit * limit) return velocity;
    return velocity.Normalized() * limit;
}
