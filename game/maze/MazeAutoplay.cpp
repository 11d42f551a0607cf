/*
 * Plays the maze through one simulated finger, moving its gesture on by at most one stage per
 * pass. OnCreate plans the route once for the selected level; Update then finishes a gesture begun
 * on the frame before, or looks at the level-complete panel and afterwards at the maze. The finger
 * state is shared by both, so a tap on the panel first lifts a finger still resting on the maze.
 * Two timestamps, negative while not running, hold each action back until its pause has passed.
 */
#include "game/maze/MazeAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenLocator.h"
#include "game/maze/GameplayManager.h"
#include "game/maze/HazardForecast.h"
#include "game/maze/LevelEnd.h"
#include "game/mazerules/MazeRules.h"
#include "game/services/PreferenceKeys.h"

void MazeAutoplay::OnCreate() {
    const auto level = LevelData::LoadShipped(Prefs::GetString(PreferenceKeys::kThemeSelected, "Classic"),
                                              Prefs::GetInt(PreferenceKeys::kLevelSelected, 1));
    // Without a level the route stays empty and no swipe is made, but the panel is still watched.
    if (!level) return;
    route.emplace(*level);
    goal = level->goal;
}

void MazeAutoplay::Update() {
    // A swipe or a tap ends with the finger lifted on the next frame.
    if (finger == eFinger::SWIPED || finger == eFinger::TAPPING) {
        LiftFinger();
        return;
    }
    PressNextOnPanel();
    SwipeTowardsGoal();
}

void MazeAutoplay::LiftFinger() {
    if (finger != eFinger::UP) Input::PointerUp(kFinger, fingerAt);
    finger = eFinger::UP;
}

void MazeAutoplay::SwipeTowardsGoal() {
    if (gameplayManager == nullptr || !route || !gameplayManager->AcceptsSwipe() ||
        gameplayManager->playerTransform == nullptr) {
        // Restarts the pause, so it counts from the moment the pig can be swiped again.
        readySince = -1.0;
        if (finger == eFinger::RESTING) LiftFinger();
        return;
    }
    if (readySince < 0.0) readySince = Time::UnscaledNow();
    // The press gets a frame of its own, because a swipe is a move of a finger that is already
    // down.
    if (finger == eFinger::UP) {
        fingerAt = {static_cast<float>(Screen::Width()) / 2.0F, static_cast<float>(Screen::Height()) / 2.0F};
        Input::PointerDown(kFinger, fingerAt);
        finger = eFinger::RESTING;
        return;
    }
    if (Time::UnscaledNow() - readySince < kSwipePause) return;
    const GridCell here = MazeRules::CellAt(gameplayManager->playerTransform->position());
    const auto swipes = route->BestSwipes(here, goal);
    if (!swipes || swipes->empty()) return;
    // Wait at the junction while an enemy or a projectile could meet the pig on the way.
    const std::optional<WallPosition> swipe = HazardForecast::ChooseSwipe(
        *route, goal, here, swipes->front(), Time::UnscaledNow() - readySince - kSwipePause);
    if (!swipe) return;
    readySince = -1.0;
    // A bat that was passing when the pig arrived may have hidden a side from the probes.
    gameplayManager->GetAvailableDirections();
    // Window pixels count downwards.
    const Vector3 direction = MazeRules::DirectionOf(*swipe);
    // In a 1080 by 1920 window a swipe up goes from (540, 960) to (540, 760).
    fingerAt = fingerAt + Vector2{direction.x, -direction.y} * kSwipeLength;
    Input::PointerMove(kFinger, fingerAt);
    finger = eFinger::SWIPED;
}

void MazeAutoplay::PressNextOnPanel() {
    const LevelEnd* panel = GameObject::FindObjectOfType<LevelEnd>();
    if (panel == nullptr || panel->buttonNextLevel == nullptr || !panel->HasStarted()) {
        panelSince = -1.0;
        return;
    }
    if (panelSince < 0.0) panelSince = Time::UnscaledNow();
    if (Time::UnscaledNow() - panelSince < kPanelPause) return;
    const std::optional<Vector2> centre = ScreenLocator::Locate(panel->buttonNextLevel->gameObject().name());
    if (!centre) return;
    panelSince = -1.0;
    LiftFinger();
    fingerAt = *centre;
    Input::PointerDown(kFinger, fingerAt);
    finger = eFinger::TAPPING;
}
