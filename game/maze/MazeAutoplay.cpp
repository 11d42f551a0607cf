#include "game/maze/MazeAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/maze/GameplayManager.h"
#include "game/maze/HazardForecast.h"
#include "game/maze/LevelEnd.h"
#include "game/mazerules/MazeRules.h"
#include "game/services/PreferenceKeys.h"

void MazeAutoplay::OnCreate() {
    const auto level = LevelData::LoadShipped(Prefs::GetString(PreferenceKeys::kThemeSelected, "Classic"),
                                              Prefs::GetInt(PreferenceKeys::kLevelSelected, 1));
    if (!level) return;
    route.emplace(*level);
    goal = level->goal;
}

void MazeAutoplay::Update() {
    PressNextOnPanel();
    SwipeTowardsGoal();
}

void MazeAutoplay::SwipeTowardsGoal() {
    if (gameplayManager == nullptr || !route || !gameplayManager->AcceptsSwipe() ||
        gameplayManager->playerTransform == nullptr) {
        readySince = -1.0;
        return;
    }
    if (readySince < 0.0) readySince = Time::UnscaledNow();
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
    gameplayManager->SwipeTowards(MazeRules::DirectionOf(*swipe));
}

void MazeAutoplay::PressNextOnPanel() {
    const LevelEnd* panel = GameObject::FindObjectOfType<LevelEnd>();
    if (panel == nullptr || panel->buttonNextLevel == nullptr || !panel->HasStarted()) {
        panelSince = -1.0;
        return;
    }
    if (panelSince < 0.0) panelSince = Time::UnscaledNow();
    if (Time::UnscaledNow() - panelSince < kPanelPause) return;
    panelSince = -1.0;
    panel->buttonNextLevel->onClick.Invoke();
}
