/*
 * Turns a hazard's touch into a lost level; a contact with the player still counts as a hit when
 * the scene has no GameplayManager.
 */
#include "game/maze/HazardHit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/maze/GameplayManager.h"
#include "game/services/SoundManager.h"

bool HazardHit::OnContact(const Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return false;
    Log::Info("Player Hit");
    SoundManager::Get().PlayPiggyHitSounds();
    if (auto* manager = GameObject::FindObjectOfType<GameplayManager>()) manager->GameOver(false);
    return true;
}
