/*
 * Runs a maze level from loading to its end: it creates the maze, spawns the pig, turns swipes and
 * arrow keys into moves, and handles pausing, winning and losing. Input ends in HandleSwipe, which
 * checks the canMove flags and picks a first target; Travel then moves the pig each frame, asking
 * MoveToNextIntersection for another target until an intersection is reached. There the sides are
 * probed again and the arrows shown. The flags are only as fresh as the last probe, so each stop
 * must probe before input is read. The time scale is shared by the panels and scene changes.
 */
#include "game/maze/GameplayManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Translation.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/Text.h"
#include "game/maze/CorridorProbe.h"
#include "game/maze/PlayerTemplate.h"
#include "game/mazegen/MazeHolder.h"
#include "game/mazegen/MazeTileThinMaze.h"
#include "game/mazerules/MazeRules.h"
#include "game/scenenames/MazeSceneNames.h"
#include "game/scenenames/MenuSceneNames.h"
#include "game/services/PreferenceKeys.h"
#include "game/services/SoundManager.h"
#include "game/services/ads/Ads.h"
#include "game/services/analytics/Analytics.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace {
constexpr float kArrivalDistance = 0.00001F;
constexpr Color kTrapsLabelGrey{135.0F / 255.0F, 135.0F / 255.0F, 135.0F / 255.0F, 1.0F};
// Moving hazards are left out: a bat beside the pig must not close a corridor to it.
constexpr int kProbedLayers = Physics2D::kDefaultRaycastLayers;
}  // namespace

void GameplayManager::OnCreate() {
    if (const Camera* camera = Camera::Main()) Log::Info("Aspect " + std::to_string(camera->aspect()));
    // A holder that is already set skips loading. With nothing stored, the defaults give the path
    // "Mazes/Classic-R/1".
    if (mazeHolder == nullptr) {
        const std::string theme = Prefs::GetString(PreferenceKeys::kThemeSelected, "Classic");
        const int level = Prefs::GetInt(PreferenceKeys::kLevelSelected, 1);
        if (const auto levelTemplate =
                Resources::LoadTemplate("Mazes/" + theme + "-R/" + std::to_string(level))) {
            mazeGO = &GameObject::Instantiate(*levelTemplate);
        } else {
            // A stored choice that names no level would leave the child on an empty screen.
            Log::Error("No level " + std::to_string(level) + " in theme " + theme +
                       "; back to the level list");
            LoadScene(MenuSceneNames::kLevelSelect);
        }
    }
    if (mazeGO != nullptr) mazeHolder = mazeGO->GetComponent<MazeHolder>();
    if (levelText != nullptr) {
        levelText->text =
            Translation::Format(_("Level {0}"), Prefs::GetInt(PreferenceKeys::kLevelSelected, 1));
        if (Prefs::GetString(PreferenceKeys::kThemeSelected) == "Traps") levelText->color = kTrapsLabelGrey;
    }
    // Until the delayed spawn has run, playerSpawned is false and Update handles nothing but the
    // pause keys.
    Invoke(&GameplayManager::SpawnPlayer, MazeRules::kSpawnDelay);
}

void GameplayManager::OnStart() {
    if (Ads::instance == nullptr) return;
    Ads::instance->RequestInterstitialAd();
    Ads::instance->RequestBanner();
    if (Ads::instance->IsBannerActive()) Ads::instance->MoveTopHUD();
}

// The order matters: the pig is placed on the start cell before the first probe, since the probe
// starts from its position, and the arrows are shown last because they display what the probe
// found.
void GameplayManager::SpawnPlayer() {
    if (playerGO == nullptr) {
        if (const auto playerTemplate = Resources::LoadTemplate("Players/Player1")) {
            playerGO = &GameObject::Instantiate(*playerTemplate);
            SoundManager::Get().PlayPiggyPopInSound();
        }
    }
    if (mazeHolder != nullptr && playerGO != nullptr) {
        // The pig takes its depth from the first tile so that it lies in the maze's plane; an
        // empty list or a null first tile gives 0.
        const float z = mazeHolder->allTiles.empty() || mazeHolder->allTiles.front() == nullptr
                            ? 0.0F
                            : mazeHolder->allTiles.front()->transform().position().z;
        playerGO->transform().SetPosition(
            {static_cast<float>(mazeHolder->startX), static_cast<float>(mazeHolder->startY), z});
    }
    if (playerGO != nullptr) {
        playerSpawned = true;
        // One bounds check covers all four arrows, which relies on kArrowRightChild being the
        // highest of the four indices.
        if (playerGO->childCount() > PlayerTemplate::kArrowRightChild) {
            arrowUp = &playerGO->GetChild(PlayerTemplate::kArrowUpChild);
            arrowDown = &playerGO->GetChild(PlayerTemplate::kArrowDownChild);
            arrowLeft = &playerGO->GetChild(PlayerTemplate::kArrowLeftChild);
            arrowRight = &playerGO->GetChild(PlayerTemplate::kArrowRightChild);
        }
        playerTransform = &playerGO->transform();
        playerAnimator = playerGO->GetComponent<Animator>();
        playerSpriteRenderer = playerGO->GetComponentInChildren<SpriteRenderer>(true);
    }
    GetAvailableDirections();
    DisplayMovementArrows();
}

void GameplayManager::Update() {
    // Escape toggles the panel either way, while the pause key can only open it, and only with no
    // other panel up.
    if (Input::GetKeyDown(eKey::ESCAPE) ||
        (Input::GetKeyDown(eKey::PAUSE) && !IsShown(pausedScreen) && !IsShown(completedScreen)))
        TogglePausedScreen();
    if (!playerSpawned) return;
    // Input is read before travelling, so an accepted swipe moves the pig in the same frame. While
    // the pig is under way no new direction is taken.
    if (!isMoving) {
        ReadSwipe();
        ReadArrowKeys();
    }
    if (isMoving) Travel();
}

// A drag counts as soon as it is long enough, without waiting for the finger to lift. Clearing
// swipeBegan then limits it to one swipe, even if that swipe ran into a closed side; the next one
// needs a new touch.
void GameplayManager::ReadSwipe() {
    if (Input::TouchCount() == 0) return;
    touch = Input::GetTouch(0);
    const Vector3 position{touch.position.x, touch.position.y, 0.0F};
    if (touch.phase == eTouchPhase::BEGAN) {
        // A touch that begins on a button belongs to the UI, so it sets no start point.
        if (EventSystem::IsPointerOverUI(touch.fingerId)) return;
        swipeStartPosition = position;
        swipeBegan = true;
    } else if (swipeBegan && touch.phase == eTouchPhase::MOVED) {
        swipeEndPosition = position;
        swipeDistance = swipeEndPosition - swipeStartPosition;
        // Either axis is enough, and the comparison is strict: a drag of exactly swipeTreshold
        // does not count yet.
        if (std::fabs(swipeDistance.x) > swipeTreshold || std::fabs(swipeDistance.y) > swipeTreshold) {
            swipeBegan = false;
            HandleSwipe();
        }
    }
}

void GameplayManager::ReadArrowKeys() {
    // The arrows are the pig's while no panel is over the maze, moving or not; a panel's
    // buttons take them back.
    if (!IsShown(pausedScreen) && !IsShown(completedScreen))
        KeyFocus::KeepForPlay({eKey::UP, eKey::DOWN, eKey::LEFT, eKey::RIGHT});
    // A panel over the maze takes touches before they become swipes; keys must stop there too.
    if (!AcceptsSwipe()) return;
    if (Input::GetKeyDown(eKey::UP)) {
        SwipeTowards(MazeRules::DirectionOf(WallPosition::Top));
    } else if (Input::GetKeyDown(eKey::DOWN)) {
        SwipeTowards(MazeRules::DirectionOf(WallPosition::Bottom));
    } else if (Input::GetKeyDown(eKey::LEFT)) {
        SwipeTowards(MazeRules::DirectionOf(WallPosition::Left));
    } else if (Input::GetKeyDown(eKey::RIGHT)) {
        SwipeTowards(MazeRules::DirectionOf(WallPosition::Right));
    }
}

bool GameplayManager::AcceptsSwipe() const {
    return playerSpawned && !isMoving && !IsShown(pausedScreen) && !IsShown(completedScreen);
}

// Builds the swipe a finger would have made, one unit longer than the threshold, so that keys go
// through the same checks and move counting as touches. HandleSwipe does not look at isMoving
// itself, so callers have to make sure that the pig is standing.
void GameplayManager::SwipeTowards(Vector3 direction) {
    swipeStartPosition = Vector3::Zero();
    swipeEndPosition = direction * (swipeTreshold + 1.0F);
    swipeDistance = swipeEndPosition - swipeStartPosition;
    HandleSwipe();
}

// Moves at most one frame's distance towards the target. Reaching an in-between cell only sets up
// the next step, which begins in the following frame; game time at scale 0 holds the pig where it
// is.
void GameplayManager::Travel() {
    if (playerTransform == nullptr) return;
    const Vector3 position = Vector3::MoveTowards(playerTransform->position(), targetTilePosition,
                                                  MazeRules::kTravelSpeed * Time::DeltaTime());
    playerTransform->SetPosition(position);
    if (Vector3::Distance(position, targetTilePosition) >= kArrivalDistance) return;
    if (isAtDestination) {
        isMoving = false;
        GetAvailableDirections();
        DisplayMovementArrows();
    } else {
        MoveToNextIntersection(movementDirection);
    }
}

void GameplayManager::HandleSwipe() {
    // SideOf reduces a slanted drag to a single side, so the pig never sets off diagonally.
    const WallPosition side = MazeRules::SideOf(swipeEndPosition - swipeStartPosition);
    if (!OpenSidesHere().Has(side)) return;
    isMoving = true;
    // Counts accepted swipes, not cells: a run through three cells and round a corner adds 1, and
    // a swipe at a closed side adds nothing.
    ++playerMoves;
    movementDirection = MazeRules::DirectionOf(side);
    MoveToNextIntersection(movementDirection);
}

// Looks one cell ahead and either targets it or, with none there, turns. After a turn the target
// is still the cell the pig stands on, so the next Travel arrives at once and calls this again
// with the new movementDirection.
void GameplayManager::MoveToNextIntersection(Vector3 direction) {
    for (GameObject* arrow : {arrowUp, arrowDown, arrowLeft, arrowRight}) {
        if (arrow != nullptr) arrow->SetActive(false);
    }
    const WallPosition heading = MazeRules::SideOf(direction);
    const GameObject* cell =
        playerTransform == nullptr
            ? nullptr
            : CorridorProbe::CellBeyond(playerTransform->position(), heading, kProbedLayers);
    if (cell != nullptr) {
        targetTilePosition = cell->transform().position();
        const auto* tile = cell->GetComponent<MazeTileThinMaze>();
        // This describes the cell being headed for, not the one being left, and Travel reads it on
        // arrival. A cell without a tile component counts as a place to pass through.
        isAtDestination = tile != nullptr && tile->isIntersection;
    } else {
        SoundManager::Get().PlayPiggyTurnSound();
        // The flags date from the last stop, so the corner has to be probed before a turn can be
        // chosen from them.
        GetAvailableDirections();
        movementDirection = MazeRules::DirectionOf(MazeRules::TurnAtCorner(OpenSidesHere(), heading));
    }
    AnimateWalk();
}

void GameplayManager::AnimateWalk() {
    // The target is already known to be an intersection here, so the walking flags drop as the
    // last step begins, and the sprite keeps its flip.
    if (isAtDestination) {
        if (playerAnimator == nullptr) return;
        playerAnimator->SetBool("isMovingUp", false);
        playerAnimator->SetBool("isMovingDown", false);
        playerAnimator->SetBool("isMovingSide", false);
        return;
    }
    const WallPosition heading = MazeRules::SideOf(movementDirection);
    const bool up = heading == WallPosition::Top;
    const bool down = heading == WallPosition::Bottom;
    const bool side = !up && !down;
    if (playerAnimator != nullptr) {
        // The other directions are cleared before the new one is set, so one flag at most stays
        // true. Heading right, for example, clears up and down, sets isMovingSide and flips the
        // sprite; heading left does the same without the flip.
        if (up || side) playerAnimator->SetBool("isMovingDown", false);
        if (down || side) playerAnimator->SetBool("isMovingUp", false);
        if (up || down) playerAnimator->SetBool("isMovingSide", false);
        if (up) playerAnimator->SetBool("isMovingUp", true);
        if (down) playerAnimator->SetBool("isMovingDown", true);
        if (side) playerAnimator->SetBool("isMovingSide", true);
    }
    if (side && playerSpriteRenderer != nullptr) playerSpriteRenderer->flipX = heading == WallPosition::Right;
}

void GameplayManager::GetAvailableDirections() {
    if (playerTransform == nullptr) return;
    const OpenSides open = CorridorProbe::Probe(playerTransform->position(), kProbedLayers);
    canMoveUp = open.Has(WallPosition::Top);
    canMoveDown = open.Has(WallPosition::Bottom);
    canMoveLeft = open.Has(WallPosition::Left);
    canMoveRight = open.Has(WallPosition::Right);
}

OpenSides GameplayManager::OpenSidesHere() const {
    return {canMoveUp, canMoveDown, canMoveLeft, canMoveRight};
}

void GameplayManager::DisplayMovementArrows() {
    if (Log::Tracing()) Log::Trace(fmt::format("maze waits after {0} moves", playerMoves));
    // The arrows read the same flags as HandleSwipe, so an arrow is lit exactly for the sides a
    // swipe would be accepted on.
    if (arrowUp != nullptr) arrowUp->SetActive(canMoveUp);
    if (arrowDown != nullptr) arrowDown->SetActive(canMoveDown);
    if (arrowLeft != nullptr) arrowLeft->SetActive(canMoveLeft);
    if (arrowRight != nullptr) arrowRight->SetActive(canMoveRight);
}

bool GameplayManager::IsShown(const GameObject* object) { return object != nullptr && object->activeSelf(); }

void GameplayManager::GameOver(bool won) {
    if (Log::Tracing())
        Log::Trace(fmt::format("maze {0} after {1} moves", won ? "won" : "lost", playerMoves));
    // Freezing first keeps hazards and the pig still under the level-complete panel. The ways out
    // through ReloadScene and LoadScene set the scale back to 1.
    Time::SetTimeScale(0.0F);
    if (!won) {
        ReloadScene();
        return;
    }
    // Stored before the branch, so the count is saved whether the duel or the panel comes next.
    Prefs::SetInt(PreferenceKeys::kPlayerMovesLastLevel, playerMoves);
    // About half of the wins lead to the duel: a value of 0.5 still loads it, while 0.51 shows the
    // level-complete panel here.
    if (Random::Value() <= 0.5F) {
        LoadScene(MazeSceneNames::kGameplayRPS);
    } else if (completedScreen != nullptr) {
        completedScreen->SetActive(true);
    }
}

void GameplayManager::ReloadScene() {
    Time::SetTimeScale(1.0F);
    LoadScene(SceneManager::ActiveSceneBuildIndex());
}

void GameplayManager::LoadScene(std::string_view sceneName) {
    // The pause panel and GameOver leave the scale at 0, so it is restored before the next scene
    // starts.
    Time::SetTimeScale(1.0F);
    if (sceneName == MenuSceneNames::kLevelSelect) {
        SoundManager::Get().RaiseBgMusicVolume();
    }
    SceneManager::LoadScene(sceneName);
}

// An index is not compared with the level list, so this overload leaves the music volume alone.
void GameplayManager::LoadScene(int sceneNo) {
    Time::SetTimeScale(1.0F);
    SceneManager::LoadScene(sceneNo);
}

void GameplayManager::TogglePausedScreen() {
    SoundManager::Get().PlayButtonSound();
    if (pausedScreen == nullptr) return;
    if (pausedScreen->activeSelf()) {
        // A level that has ended stays frozen under its panel, so that nothing can still
        // hit the pig and restart it while the stars are shown.
        if (!IsShown(completedScreen)) Time::SetTimeScale(1.0F);
        pausedScreen->SetActive(false);
    } else {
        Time::SetTimeScale(0.0F);
        Analytics::SelectContent("pause_panel_button_clicked", "pause_button");
        pausedScreen->SetActive(true);
    }
}

// Opens the panel without the button sound and the analytics event of TogglePausedScreen, as no
// button was pressed. The result says whether this call did the pausing; false means that a panel
// was already up or that there is none to show.
bool GameplayManager::PauseForPanel() {
    if (pausedScreen == nullptr || IsShown(pausedScreen) || IsShown(completedScreen)) return false;
    Time::SetTimeScale(0.0F);
    pausedScreen->SetActive(true);
    return true;
}

void GameplayManager::ResumeAfterPanel() {
    if (!IsShown(pausedScreen)) return;
    // As in TogglePausedScreen, a finished level stays frozen after the pause panel closes.
    if (!IsShown(completedScreen)) Time::SetTimeScale(1.0F);
    pausedScreen->SetActive(false);
}
