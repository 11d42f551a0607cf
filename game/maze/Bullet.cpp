/*
 * Moves an active projectile towards its target each frame, then returns it to its parent's origin
 * and deactivates it, ready for reuse.
 */
#include "game/maze/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/maze/HazardHit.h"

namespace {
constexpr float kArrivalDistance = 0.00001F;
}  // namespace

void Bullet::Update() {
    if (target == nullptr) return;
    const Vector3 goal = target->localPosition();
    const Vector3 position =
        Vector3::MoveTowards(transform().localPosition(), goal, bulletSpeed * Time::DeltaTime());
    transform().SetLocalPosition(position);
    // MoveTowards doesn't overshoot but stops on the goal, so this tiny tolerance is enough.
    if (Vector3::Distance(position, goal) >= kArrivalDistance) return;
    transform().SetLocalPosition({0.0F, 0.0F, position.z});
    gameObject().SetActive(false);
}

void Bullet::OnTriggerEnter(Collider2D& other) {
    // Contacts reported once the projectile is switched off don't count.
    if (!gameObject().activeInHierarchy()) return;
    HazardHit::OnContact(other);
}
