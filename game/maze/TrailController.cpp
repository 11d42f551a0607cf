/*
 * Reacts to the pig's trigger contacts with ground tiles, combining them with the movement
 * direction from the gameplay manager. Each tile's own record holds its mark and the direction of
 * entry, which the exit handler compares with the direction of leaving.
 */
#include "game/maze/TrailController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider2D.h"
#include "game/maze/GameplayManager.h"
#include "game/mazegen/MazeTileThinMaze.h"
#include "game/services/PreferenceKeys.h"

namespace {
// Degrees about the screen axis for a mark drawn pointing up.
float MarkAngle(Vector3 direction) {
    // The comparisons expect exact unit steps along one axis; up and anything else get 0.
    if (direction == Vector3(0, -1, 0)) return -180.0F;
    if (direction == Vector3(-1, 0, 0)) return 90.0F;
    if (direction == Vector3(1, 0, 0)) return -90.0F;
    return 0.0F;
}
}  // namespace

void TrailController::OnCreate() {
    gameplayManager = GameObject::FindObjectOfType<GameplayManager>();
    trailTemplate =
        Resources::LoadTemplate("Players/Trail" + Prefs::GetString(PreferenceKeys::kThemeSelected));
}

// Zero stands for no manager, and no mark is laid then.
Vector3 TrailController::CurrentDirection() const {
    return gameplayManager != nullptr ? gameplayManager->MovementDirection() : Vector3::Zero();
}

void TrailController::OnTriggerEnter(Collider2D& other) {
    if (!other.gameObject().CompareTag("GroundTile")) return;
    auto* cell = other.gameObject().GetComponent<MazeTileThinMaze>();
    const Vector3 direction = CurrentDirection();
    if (cell == nullptr || cell->hasTrail || direction == Vector3::Zero() || !trailTemplate) return;
    // Moving right into a cell at x = 3 puts the mark at 3 − 1.15 = 1.85.
    GameObject& mark =
        GameObject::Instantiate(*trailTemplate, other.transform().position() - direction * kMarkOffset,
                                Quaternion::Euler({0, 0, MarkAngle(direction)}));
    if (auto* animator = mark.GetComponent<Animator>()) animator->SetTrigger("Enlarge");
    cell->trailDirection = direction;
    cell->hasTrail = true;
    cell->trail = &mark;
}

void TrailController::OnTriggerExit(Collider2D& other) {
    if (!other.gameObject().CompareTag("GroundTile")) return;
    auto* cell = other.gameObject().GetComponent<MazeTileThinMaze>();
    if (cell == nullptr || !cell->hasTrail) return;
    // Only leaving against the entry direction clears the mark. A cell entered rightwards and left
    // upwards keeps it; coming back down adds no second one, and leaving leftwards then removes
    // it.
    if (CurrentDirection() == -cell->trailDirection) cell->RemoveTrail();
}
