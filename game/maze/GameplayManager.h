#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/input/Input.h"
#include "game/mazerules/GridCell.h"
#include "game/services/PausableGame.h"

#include <cstdint>
#include <string_view>

class Animator;
class GameObject;
class MazeHolder;
class SpriteRenderer;
class Text;
class Transform;

// Drives one maze level in "Gameplay": loads the level chosen in the preferences, places
// the pig 1.5 s later, turns swipes (and the arrow keys) into travel from junction to
// junction, ends the level and toggles the pause panel.
class GameplayManager final : public Behaviour, public PausableGame {
public:
    Text* levelText = nullptr;
    GameObject* pausedScreen = nullptr;
    GameObject* completedScreen = nullptr;
    GameObject* playerGO = nullptr;
    MazeHolder* mazeHolder = nullptr;
    bool swipeBegan = false;
    bool canMoveUp = false;
    bool canMoveDown = false;
    bool canMoveLeft = false;
    bool canMoveRight = false;
    bool isMoving = false;
    bool isAtDestination = false;
    bool playerSpawned = false;
    GameObject* mazeGO = nullptr;
    GameObject* arrowUp = nullptr;
    GameObject* arrowDown = nullptr;
    GameObject* arrowLeft = nullptr;
    GameObject* arrowRight = nullptr;
    Vector3 swipeStartPosition;
    Vector3 swipeEndPosition;
    Vector3 swipeDistance;
    Vector3 movementDirection;
    Vector3 targetTilePosition;
    Touch touch;
    Transform* playerTransform = nullptr;
    Animator* playerAnimator = nullptr;
    SpriteRenderer* playerSpriteRenderer = nullptr;
    std::int32_t playerMoves = 0;
    // Strictly more than this many pixels on one axis makes a swipe.
    float swipeTreshold = 20.0F;

    Vector3 MovementDirection() const { return movementDirection; }

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    // Places the pig on the start cell; invoked 1.5 s of game time after creation.
    void SpawnPlayer();
    void HandleSwipe();
    void MoveToNextIntersection(Vector3 direction);
    void GetAvailableDirections();
    void DisplayMovementArrows();
    // A swipe of the given unit direction, as a finger would make it (arrow keys, autoplay).
    void SwipeTowards(Vector3 direction);
    // Whether a swipe would be read now: the pig is placed, still, and no panel covers it.
    bool AcceptsSwipe() const;

    // Ends the level: game time stops; a loss restarts it, a win stores the moves and goes
    // to the duel or the level-complete panel.
    void GameOver(bool won);
    void ReloadScene();
    void LoadScene(std::string_view sceneName);
    void LoadScene(int sceneNo);
    void TogglePausedScreen();
    // Shows the pause panel, as the pause button does but without its click and its event.
    bool PauseForPanel() override;
    void ResumeAfterPanel() override;

private:
    void ReadSwipe();
    void ReadArrowKeys();
    void Travel();
    void AnimateWalk();
    // The sides the last probe found open.
    OpenSides OpenSidesHere() const;
    static bool IsShown(const GameObject* object);
};
