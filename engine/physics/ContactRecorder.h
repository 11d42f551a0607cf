#pragma once

#include "engine/physics/ContactEvent.h"

#include <box2d/b2_world_callbacks.h>

#include <map>
#include <utility>
#include <vector>

// Listens to Box2D's contacts while the world is locked and turns them into enter and exit
// events between colliders, once per pair of colliders however many fixtures touch. Also
// filters the probe sensors of kinematic bodies down to the contacts Box2D would not make.
class ContactRecorder final : public b2ContactListener, public b2ContactFilter {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

    // While a collider is rebuilt, its ended contacts wait for the next step: a contact
    // that begins again there is no exit and enter.
    void SetRebuilding(bool rebuilding) { deferEnds = rebuilding; }
    // After a step: the deferred ends whose pair did not touch again become exits.
    void SettleDeferredEnds();

    std::vector<ContactEvent>& Events() { return events; }
    // Delivers nothing more about the collider and forgets its pairs.
    void Forget(const Collider2D& collider);
    void Clear();

private:
    enum class ePairKind { TRIGGER, COLLISION };
    using PairKey = std::pair<std::pair<const Collider2D*, const Collider2D*>, ePairKind>;
    static PairKey KeyOf(const Collider2D* a, const Collider2D* b, ePairKind kind);
    void Begin(Collider2D* a, Collider2D* b, ePairKind kind, const b2Contact* contact);
    void End(Collider2D* a, Collider2D* b, ePairKind kind);

    struct DeferredEnd {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        ePairKind kind = ePairKind::TRIGGER;
    };

    std::map<PairKey, int> touching;
    std::vector<ContactEvent> events;
    std::vector<DeferredEnd> deferredEnds;
    bool deferEnds = false;
};
