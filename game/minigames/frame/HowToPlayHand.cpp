/*
 * Shows a hand that acts out a tap, hold or drag on a target while the game waits for a child who
 * is not playing. Update decides each frame whether the hand may be seen: input hides it and
 * restarts the idle count, and otherwise Animate draws the current lesson. Animate asks the lesson
 * for its target, has Place choose a side once per cycle, and moves on to the next lesson when the
 * cycle ends. Hand and ring are hidden through their alpha, so their objects stay active.
 */
#include "game/minigames/frame/HowToPlayHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/ui/UiBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {
// Reference units the picture is drawn at, and the ring's.
constexpr float kHandUnits = 260.0F;
constexpr float kRingUnits = 150.0F;
// The way in, the press and the let-go of one cycle, in seconds from its start.
constexpr float kPressAt = 0.35F;
// The finger is down from 0.35 to 0.6, a quarter of a second; a hold stays down for 1.15 seconds.
constexpr float kTapLiftAt = 0.6F;
constexpr float kHoldLiftAt = 1.5F;
// The drag rests for 0.15 seconds after the press and again before the lift, so that press, move
// and let-go read as three steps.
constexpr float kDragMoveFrom = 0.5F;
constexpr float kDragMoveTo = 1.3F;
constexpr float kDragLiftAt = 1.45F;
// The longest gesture, the hold, is over at 1.5 + 0.2 = 1.7 seconds; a cycle shorter than that
// would cut off its lift.
constexpr float kLiftSeconds = 0.2F;
// How far the hand comes from, in screen pixels, and how much a press squeezes it.
constexpr float kApproachPixels = 24.0F;
constexpr float kPressedScale = 0.88F;
// The share of the hand's picture that must be on screen.
constexpr float kLeastOnScreen = 0.7F;

// Both sides must be tested before multiplying: boxes apart by 2 and by 3 would give -2 times -3,
// an overlap of 6. Boxes that only touch give 0.
float OverlapArea(const Rect& a, const Rect& b) {
    const float width = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float height = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return width > 0.0F && height > 0.0F ? width * height : 0.0F;
}

// Eases in and out: a quarter of the time gives about 0.16 of the way, half gives half. The clamp
// lets callers pass times before the start or after the end.
float Smooth(float from, float to, float t) {
    const float s = std::clamp(t, 0.0F, 1.0F);
    return from + (to - from) * s * s * (3.0F - 2.0F * s);
}
}  // namespace

HowToPlayHand& HowToPlayHand::Add(GameObject& canvas, std::vector<HandLesson> lessons,
                                  std::function<bool()> awaitsInput) {
    Image& ring = UiBuilder::AddPicture("howToPlayRing", canvas, kRingSprite, UiBuilder::kCentre, {0, 0},
                                        {kRingUnits, kRingUnits});
    auto& ringGroup = ring.gameObject().AddComponent<CanvasGroup>();
    ringGroup.alpha = 0.0F;
    // Neither ring nor hand may block pointers, or they would swallow the very touch they ask for.
    ringGroup.blocksRaycasts = false;
    Image& picture = UiBuilder::AddPicture("howToPlayHand", canvas, kSprite, UiBuilder::kCentre, {0, 0},
                                           {kHandUnits, kHandUnits});
    // The fingertip is measured from the picture's top, the pivot from its bottom, hence the 1
    // minus. With the pivot on the fingertip, setting the position places the tip, and squeezing
    // or mirroring leaves it there.
    picture.gameObject().GetComponent<RectTransform>()->pivot = {kFingertip.x / kPictureSize,
                                                                 1.0F - kFingertip.y / kPictureSize};
    // Added before the HowToPlayHand component, whose OnCreate looks the group up only once.
    auto& group = picture.gameObject().AddComponent<CanvasGroup>();
    group.alpha = 0.0F;
    group.blocksRaycasts = false;
    auto& hand = picture.gameObject().AddComponent<HowToPlayHand>();
    hand.ring = &ring.gameObject();
    hand.lessons = std::move(lessons);
    hand.awaitsInput = std::move(awaitsInput);
    return hand;
}

void HowToPlayHand::OnCreate() {
    frame = gameObject().GetComponent<RectTransform>();
    group = gameObject().GetComponent<CanvasGroup>();
}

// No box for a null or inactive object or one without a RectTransform; a lesson's target that
// returns this has nothing to point at.
std::optional<Rect> HowToPlayHand::ScreenBoxOf(GameObject* object) {
    if (object == nullptr || !object->activeInHierarchy()) return std::nullopt;
    RectTransform* rect = object->GetComponent<RectTransform>();
    if (rect == nullptr) return std::nullopt;
    return rect->ScreenRect();
}

std::optional<Rect> HowToPlayHand::WorldBoxOf(GameObject* object) {
    const Camera* camera = Camera::Main();
    if (object == nullptr || !object->activeInHierarchy() || camera == nullptr) return std::nullopt;
    Bounds world;
    for (const Renderer* renderer : object->GetComponentsInChildren<Renderer>()) {
        const Bounds drawn = renderer->WorldBounds();
        // An empty renderer has no real corners and would stretch the box.
        if (drawn.empty) continue;
        world.Encapsulate(drawn.min);
        world.Encapsulate(drawn.max);
    }
    if (world.empty) return std::nullopt;
    // Two opposite corners are enough while the camera is not rolled; the min and abs below keep
    // the size positive whichever way the axes run.
    const Vector3 low = camera->WorldToScreenPoint({world.min.x, world.min.y, 0.0F});
    const Vector3 high = camera->WorldToScreenPoint({world.max.x, world.max.y, 0.0F});
    return Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                std::abs(high.y - low.y)};
}

bool HowToPlayHand::AnyInputThisFrame() {
    // A finger or key held down counts: a child holding an arrow is playing.
    if (Input::TouchCount() > 0 || Input::GetMouseButton() || Input::GetMouseButtonUp()) return true;
    // Both ends are included, and a key numbered outside ESCAPE to SHIFT_TAB is not noticed. The
    // frame of a release counts too, so idling starts after it.
    for (int key = static_cast<int>(eKey::ESCAPE); key <= static_cast<int>(eKey::SHIFT_TAB); ++key) {
        if (Input::GetKey(static_cast<eKey>(key)) || Input::GetKeyUp(static_cast<eKey>(key))) return true;
    }
    return false;
}

void HowToPlayHand::Update() {
    // An empty awaitsInput means the game is waiting. Without lessons it never is, which also
    // keeps Animate from taking a remainder by zero.
    const bool waiting = (!awaitsInput || awaitsInput()) && !lessons.empty();
    if (AnyInputThisFrame()) {
        // The tap that closes a rules card, with no hand to be seen, is not yet the child's
        // first go; a tap that starts a move ends the wait in the same frame.
        if (waiting || showing) touched = true;
        idleSeconds = 0.0F;
        Show(false);
        return;
    }
    if (!waiting) {
        // Waiting through a countdown's end or a computer's turn is not the child's idling.
        idleSeconds = 0.0F;
        Show(false);
        return;
    }
    if (!showing) {
        idleSeconds += Time::DeltaTime();
        // Until touched is set the hand comes at the first waiting frame; after that the child
        // must idle for the full kIdleSeconds.
        if (touched && idleSeconds < kIdleSeconds) {
            Time::ExpectChangeIn(kIdleSeconds - idleSeconds);
            return;
        }
        Show(true);
    }
    Animate();
}

// Acts only on a change, as a reset each frame would hold the cycle at 0. Both alphas start at 0
// even when showing, and Animate raises them. The lesson index is kept, so an interrupted lesson
// is the one shown next.
void HowToPlayHand::Show(bool shown) {
    if (shown == showing) return;
    showing = shown;
    cycleTime = 0.0F;
    placement.reset();
    if (group != nullptr) group->alpha = 0.0F;
    if (CanvasGroup* ringGroup = ring != nullptr ? ring->GetComponent<CanvasGroup>() : nullptr) {
        ringGroup->alpha = 0.0F;
    }
}

// Tries four poses and returns the one covering the least of the enabled controls and of the
// target itself. Sizes are in screen pixels: at a canvas scale of 1 the picture is 260 wide.
HowToPlayHand::Placement HowToPlayHand::Place(const Rect& target) const {
    const Canvas* canvas = frame != nullptr ? frame->canvas() : nullptr;
    const float pixels = (canvas != nullptr ? canvas->ScaleFactor() : 1.0F) * kHandUnits / kPictureSize;
    const float size = kPictureSize * pixels;
    const float tipX = kFingertip.x * pixels;
    const float tipY = kFingertip.y * pixels;
    const Rect screen{0.0F, 0.0F, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    std::vector<Rect> avoid;
    for (Selectable* control : Selectable::Enabled()) {
        if (!control->TakesPointers()) continue;
        if (auto* rect = control->gameObject().GetComponent<RectTransform>())
            avoid.push_back(rect->ScreenRect());
    }
    avoid.push_back(target);
    const float centreX = target.x + target.width * 0.5F;
    // Pointing up from below the target, down from above it, each way round.
    const std::array<Placement, 4> candidates = {
        Placement{{centreX, target.y - tipY}, {1.0F, 1.0F}},
        Placement{{centreX, target.y - tipY}, {-1.0F, 1.0F}},
        Placement{{centreX, target.y + target.height + tipY}, {1.0F, -1.0F}},
        Placement{{centreX, target.y + target.height + tipY}, {-1.0F, -1.0F}},
    };
    // Mirroring swaps the distances on either side of the tip: with size 260 and tipX 100, the
    // left edge is 100 from the tip, or 160 when mirrored.
    const auto boxOf = [&](const Placement& where) {
        const float left = where.mirror.x > 0.0F ? where.tip.x - tipX : where.tip.x - (size - tipX);
        const float bottom = where.mirror.y > 0.0F ? where.tip.y - (size - tipY) : where.tip.y - tipY;
        return Rect{left, bottom, size, size};
    };
    const Placement* best = nullptr;
    float bestCost = 0.0F;
    for (const Placement& candidate : candidates) {
        const Rect box = boxOf(candidate);
        float cost = 0.0F;
        for (const Rect& control : avoid) cost += OverlapArea(box, control);
        // The hand may come in from the screen's edge, but most of it must be seen: hidden
        // is worse than over a control.
        if (screen.width > 0.0F && OverlapArea(box, screen) < size * size * kLeastOnScreen)
            cost += size * size * 4.0F;
        // A tie keeps the earlier pose, so pointing up from below is preferred. The first pose is
        // taken whatever its cost, so best is set by the return.
        if (best == nullptr || cost < bestCost) {
            best = &candidate;
            bestCost = cost;
        }
        if (cost <= 0.0F) break;
    }
    return *best;
}

void HowToPlayHand::Animate() {
    if (frame == nullptr) return;
    // The index keeps growing and wraps here: with three lessons, 7 gives lesson 1.
    const HandLesson& lesson = lessons.at(lessonIndex % lessons.size());
    const std::optional<Rect> target = lesson.target ? lesson.target() : std::nullopt;
    if (!target) {
        if (group != nullptr) group->alpha = 0.0F;
        placement.reset();
        return;
    }
    // Kept for the whole cycle, so the hand does not jump from side to side if controls or target
    // move meanwhile.
    if (!placement) placement = Place(*target);
    const float t = cycleTime;
    const float liftAt = lesson.gesture == eHandGesture::HOLD   ? kHoldLiftAt
                         : lesson.gesture == eHandGesture::DRAG ? kDragLiftAt
                                                                : kTapLiftAt;
    // Runs from 1 to 0 by the press; halfway, at 0.175 seconds, the hand is still 12 of its 24
    // pixels away.
    const float approach = 1.0F - Smooth(0.0F, 1.0F, t / kPressAt);
    const float pressed = t < kPressAt ? 0.0F
                          : t < liftAt ? 1.0F
                                       : 1.0F - Smooth(0.0F, 1.0F, (t - liftAt) / kLiftSeconds);
    // Halfway through the move, at 0.9 seconds, the hand has gone half of dragBy.
    const Vector2 drag =
        lesson.gesture == eHandGesture::DRAG
            ? lesson.dragBy * Smooth(0.0F, 1.0F, (t - kDragMoveFrom) / (kDragMoveTo - kDragMoveFrom))
            : Vector2{};
    // The hand comes in from its own side: from below when it points up, from above when mirrored.
    const Vector2 away{0.0F, -placement->mirror.y * kApproachPixels * approach};
    const Vector2 tip = placement->tip + away + drag;
    transform().SetPosition({tip.x, tip.y, 0.0F});
    const float squeeze = 1.0F - (1.0F - kPressedScale) * pressed;
    transform().SetLocalScale({placement->mirror.x * squeeze, placement->mirror.y * squeeze, 1.0F});
    if (group != nullptr) group->alpha = 1.0F;
    if (ring != nullptr) {
        // Leaves out the approach, so the ring marks the touch point itself.
        const Vector2 touch = placement->tip + drag;
        ring->transform().SetPosition({touch.x, touch.y, 0.0F});
        // Grows from press to end of lift, 0.45 seconds for a tap, taking the scale from 0.6 to
        // 1.2. When the tap lifts at 0.6 it is 0.56, and the ring's alpha about 0.72.
        const float grown = std::clamp((t - kPressAt) / (liftAt + kLiftSeconds - kPressAt), 0.0F, 1.0F);
        ring->transform().SetLocalScale({0.6F + 0.6F * grown, 0.6F + 0.6F * grown, 1.0F});
        if (auto* ringGroup = ring->GetComponent<CanvasGroup>())
            ringGroup->alpha = pressed * (1.0F - 0.5F * grown);
    }
    cycleTime += Time::DeltaTime();
    // The next lesson may have another target, so the side is chosen afresh.
    if (cycleTime >= kCycleSeconds) {
        cycleTime = 0.0F;
        ++lessonIndex;
        placement.reset();
    }
}

// Hiding changes only the alpha, so a filled rectangle does not mean that the hand can be seen.
Rect HowToPlayHand::HandScreenRect() const {
    if (frame == nullptr) return {};
    return frame->ScreenRect();
}
