#include "game/mazegen/MazeTileThinMaze.h"

#include "engine/core/GameObject.h"

void MazeTileThinMaze::RemoveTrail() {
    if (trail != nullptr) GameObject::Destroy(*trail);
    trail = nullptr;
    hasTrail = false;
}
