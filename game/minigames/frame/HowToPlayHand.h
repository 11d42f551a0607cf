#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/render/Rect.h"

#include <functional>
#include <optional>
#include <vector>

class CanvasGroup;
class GameObject;
class RectTransform;

enum class eHandGesture { TAP, HOLD, DRAG };

// One thing the hand shows: a press (a tap, a hold or a drag) on what target returns, a box
// in screen pixels; no box while there is nothing to press (a hat still moving).
struct HandLesson {
    eHandGesture gesture = eHandGesture::TAP;
    std::function<std::optional<Rect>()> target;
    // How far a drag moves, in screen pixels (up is positive).
    Vector2 dragBy;
};

// A hand that shows a child who cannot read how a minigame is played: it presses, holds or
// drags on the game's own controls, one lesson after the other, from the start until the
// child's first touch or key, and again after kIdleSeconds without one while the game waits
// for the child. It lets taps through and sits beside what it points at, clear of every
// control, so that it never hides one.
class HowToPlayHand final : public Behaviour {
public:
    static constexpr const char* kSprite = "HowToPlay/Hand";
    static constexpr const char* kRingSprite = "HowToPlay/Ring";
    // The picture's size and where its fingertip touches, in its pixels from the top left.
    static constexpr float kPictureSize = 200.0F;
    static constexpr Vector2 kFingertip{58.0F, 18.0F};
    // Seconds without input after which the hand comes back.
    static constexpr float kIdleSeconds = 6.0F;
    // One showing of a lesson: the hand comes in, presses, lets go and rests.
    static constexpr float kCycleSeconds = 2.0F;

    std::vector<HandLesson> lessons;
    // Whether the game is waiting for the child's input now (not counting down, not paused,
    // not over); the hand shows only then.
    std::function<bool()> awaitsInput;

    // Builds the hand (and its ring) on the canvas, hidden until the game waits for input.
    static HowToPlayHand& Add(GameObject& canvas, std::vector<HandLesson> lessons,
                              std::function<bool()> awaitsInput);

    void OnCreate() override;
    void Update() override;

    bool IsShowing() const { return showing; }
    // The box of the hand's picture on screen, where it was last placed.
    Rect HandScreenRect() const;

    // The screen box of a control's rectangle, and of what a world object draws.
    static std::optional<Rect> ScreenBoxOf(GameObject* object);
    static std::optional<Rect> WorldBoxOf(GameObject* object);

private:
    static bool AnyInputThisFrame();
    void Show(bool shown);
    void Animate();
    // Where the fingertip rests for the target and which way the picture is mirrored, so that
    // the picture stays on screen and clear of every control.
    struct Placement {
        Vector2 tip;
        Vector2 mirror{1.0F, 1.0F};
    };
    Placement Place(const Rect& target) const;

    RectTransform* frame = nullptr;
    CanvasGroup* group = nullptr;
    GameObject* ring = nullptr;
    bool showing = false;
    bool touched = false;
    float idleSeconds = 0.0F;
    float cycleTime = 0.0F;
    std::size_t lessonIndex = 0;
    std::optional<Placement> placement;
};
