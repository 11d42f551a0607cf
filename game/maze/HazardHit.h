#pragma once

class Collider2D;

// What an enemy or a projectile does when it touches the pig.
namespace HazardHit {
// A contact with a collider tagged "Player" costs the level: the log line "Player Hit", the
// pig's hit sound and GameOver(false) on the scene's GameplayManager. Other contacts do
// nothing. Returns whether it was a hit.
bool OnContact(const Collider2D& other);
}  // namespace HazardHit
