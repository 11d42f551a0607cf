/*
 * Counts how often each pair of colliders touches and records an event when the count leaves zero
 * or, for triggers, returns to it. Box2D asks ShouldCollide whether a pair may touch, then calls
 * BeginContact and EndContact, which hand the pair to Begin and End. Events pile up in a list for
 * the owner to take; ends that come during a rebuild wait for SettleDeferredEnds.
 */
#include "engine/physics/ContactRecorder.h"

#include "engine/physics/Box2DConversions.h"
#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

// Orders the two pointers so that (a, b) and (b, a) share one count.
ContactRecorder::PairKey ContactRecorder::KeyOf(const Collider2D* a, const Collider2D* b, ePairKind kind) {
    return {std::minmax(a, b), kind};
}

bool ContactRecorder::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const bool probeA = IsProbeFixture(*fixtureA);
    const bool probeB = IsProbeFixture(*fixtureB);
    if (probeA && probeB) return false;
    if (probeA || probeB) {
        b2Fixture* other = probeA ? fixtureB : fixtureA;
        // Box2D itself makes every contact that involves a dynamic body.
        if (other->GetBody()->GetType() == b2_dynamicBody) return false;
        // Colliders of one Rigidbody2D must not meet, so a probe ignores the shapes of its own
        // body.
        const Collider2D* colliderA = ColliderOf(*fixtureA);
        const Collider2D* colliderB = ColliderOf(*fixtureB);
        if (colliderA->attachedRigidbody() != nullptr &&
            colliderA->attachedRigidbody() == colliderB->attachedRigidbody())
            return false;
        // A kinematic body meets static and kinematic colliders only through triggers.
        if (!colliderA->isTrigger() && !colliderB->isTrigger()) return false;
    }
    return b2ContactFilter::ShouldCollide(fixtureA, fixtureB);
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    const bool sensor = fixtureA->IsSensor() || fixtureB->IsSensor();
    Begin(ColliderOf(*fixtureA), ColliderOf(*fixtureB), sensor ? ePairKind::TRIGGER : ePairKind::COLLISION,
          contact);
}

void ContactRecorder::EndContact(b2Contact* contact) {
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    const bool sensor = fixtureA->IsSensor() || fixtureB->IsSensor();
    End(ColliderOf(*fixtureA), ColliderOf(*fixtureB), sensor ? ePairKind::TRIGGER : ePairKind::COLLISION);
}

void ContactRecorder::Begin(Collider2D* a, Collider2D* b, ePairKind kind, const b2Contact* contact) {
    // Only the first touching fixture pair reports. With two fixtures on one collider the count
    // goes 1, 2, 1, 0: one enter, one exit.
    if (++touching[KeyOf(a, b, kind)] != 1) return;
    ContactEvent event;
    event.first = a;
    event.second = b;
    if (kind == ePairKind::TRIGGER) {
        event.kind = ContactEvent::eKind::TRIGGER_ENTER;
        events.push_back(std::move(event));
        return;
    }
    event.kind = ContactEvent::eKind::COLLISION_ENTER;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // The world manifold has room for two points, but only this many are filled.
    const int pointCount = contact->GetManifold()->pointCount;
    // Box2D's normal points from A to B; the first collider's view points from B to A.
    const Vector2 normal = -ToVector2(manifold.normal);
    for (int i = 0; i < pointCount; ++i)
        event.collision.contacts.push_back({ToVector2(manifold.points[i]), normal});
    const b2Body* bodyA = contact->GetFixtureA()->GetBody();
    const b2Body* bodyB = contact->GetFixtureB()->GetBody();
    // With a moving at (1, 0) and b at (-2, 0), this is (-3, 0).
    event.collision.relativeVelocity = ToVector2(bodyB->GetLinearVelocity() - bodyA->GetLinearVelocity());
    event.collision.collider = b;
    event.collision.otherCollider = a;
    events.push_back(std::move(event));
}

void ContactRecorder::End(Collider2D* a, Collider2D* b, ePairKind kind) {
    if (deferEnds) {
        deferredEnds.push_back({a, b, kind});
        return;
    }
    const auto found = touching.find(KeyOf(a, b, kind));
    if (found == touching.end()) return;
    if (--found->second > 0) return;
    touching.erase(found);
    // A collision ends silently; only triggers report an exit.
    if (kind == ePairKind::TRIGGER) events.push_back({ContactEvent::eKind::TRIGGER_EXIT, a, b, {}});
}

// SetRebuilding(false) must come first, or End would queue the ends again. A pair at count 1 that
// touched again during the step stands at 2, drops to 1 and reports nothing; one that did not
// drops to 0 and, if a trigger, exits.
void ContactRecorder::SettleDeferredEnds() {
    std::vector<DeferredEnd> settling;
    settling.swap(deferredEnds);
    for (const DeferredEnd& end : settling) End(end.a, end.b, end.kind);
}

// Events hold bare pointers, so this must run before the collider is destroyed. With its counts
// gone, a late End for it finds no entry and does nothing.
void ContactRecorder::Forget(const Collider2D& collider) {
    std::erase_if(events, [&collider](const ContactEvent& event) {
        return event.first == &collider || event.second == &collider;
    });
    std::erase_if(deferredEnds,
                  [&collider](const DeferredEnd& end) { return end.a == &collider || end.b == &collider; });
    std::erase_if(touching, [&collider](const auto& entry) {
        return entry.first.first.first == &collider || entry.first.first.second == &collider;
    });
}

void ContactRecorder::Clear() {
    touching.clear();
    events.clear();
    deferredEnds.clear();
    deferEnds = false;
}
