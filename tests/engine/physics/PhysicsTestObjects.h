/*
 * Builds named boxes and discs for the physics tests and records the contacts they report. MakeBox
 * adds only a collider, while MakeDisc also adds a Rigidbody2D, so discs are the objects that move
 * or are pushed. Both return the new object so that a test can attach a ContactLog or other
 * behaviours to it.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <string>
#include <vector>

// Writes every contact its object hears of, with the other object's name.
class ContactLog final : public Behaviour {
public:
    std::vector<std::string> entries;
    // Holds copies of the collisions, in the order of the "hit" entries, so tests can examine them
    // after the callback has returned. Trigger events add nothing here.
    std::vector<Collision2D> collisions;

    void OnTriggerEnter(Collider2D& other) override {
        entries.push_back("enter " + other.gameObject().name());
    }
    void OnTriggerExit(Collider2D& other) override { entries.push_back("exit " + other.gameObject().name()); }
    void OnCollisionEnter(const Collision2D& collision) override {
        entries.push_back("hit " + collision.gameObject().name());
        collisions.push_back(collision);
    }
};

inline GameObject& MakeBox(const std::string& name, Vector2 position, Vector2 size, bool trigger = false,
                           float angleDegrees = 0.0F) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    object.transform().SetEulerAngles({0, 0, angleDegrees});
    auto& box = object.AddComponent<BoxCollider2D>();
    box.SetSize(size);
    box.SetTrigger(trigger);
    return object;
}

inline GameObject& MakeDisc(const std::string& name, Vector2 position, float radius, eBodyType type,
                            bool trigger = false) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    auto& body = object.AddComponent<Rigidbody2D>();
    body.SetBodyType(type);
    // Keeps scene gravity from disturbing the disc. A test that wants it to fall must raise the
    // scale itself.
    body.SetGravityScale(0.0F);
    auto& disc = object.AddComponent<CircleCollider2D>();
    disc.SetRadius(radius);
    disc.SetTrigger(trigger);
    return object;
}
