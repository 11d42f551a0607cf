/*
 * Runs the rounds as a chain of coroutines, each starting or awaiting the next: the hats come in,
 * the piggy shows itself, the hats are shuffled and canClickHat opens the choice. A tap or key
 * closes it again through PickHat, the reveal changes the score, and CheckStateOfGame starts
 * another shuffle, the four-hat stage or the end. The piggy is a child of its hat, so it travels
 * along in a swap and its hat is found through its parent. Many waits are matched to tween
 * durations, so the two have to change together.
 */
#include "game/minigames/magician/Game2MagicianGameplayController.h"

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/magician/Game2MagicianHatEntrance.h"
#include "game/minigames/magician/Game2MagicianRoundSettings.h"
#include "game/minigames/magician/Game2MagicianSoundManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// HatClicked and ShowPiggyAfterMiss wait fixed times after a lift, and the pauses of 1.5 seconds
// less this value follow a lowering, so a longer lift needs those waits changed too.
constexpr float kHatLiftSeconds = 0.5F;
// The one-second waits after Sink match this. If it grew alone, a hat would come down, or an enemy
// be destroyed, while the hider was still moving.
constexpr float kRiseSeconds = 1.0F;
constexpr Vector3 kRevealScale{1.35F, 1.35F, 1.0F};
constexpr float kShakeSeconds = 1.0F;
constexpr float kShakeDegrees = 45.0F;
constexpr int kShakeVibrato = 5;
constexpr float kShakeRandomness = 75.0F;
// Coordinates 0.1 apart in the scene can differ by a hair more than 0.1 once stored as
// floats; such hats still count as side by side.
constexpr float kSameLineSlack = 1e-5F;
constexpr std::array<eKey, 4> kHatKeys{eKey::DIGIT1, eKey::DIGIT2, eKey::DIGIT3, eKey::DIGIT4};

bool OnOneLine(float a, float b) {
    return std::abs(a - b) <= Game2MagicianGameplayController::kSameLineDistance + kSameLineSlack;
}

// Works in world coordinates, like the positions the swaps note beforehand. The tween is returned
// so that the caller can add an ease or a delay.
Tween MoveAxis(GameObject& hat, bool across, float end, float duration) {
    return across ? Tween::MoveX(hat.transform(), end, duration)
                  : Tween::MoveY(hat.transform(), end, duration);
}

// Relative to the present order, so a second call with the negated value restores it and the
// sprites within one hat keep their order among themselves.
void ShiftOrder(GameObject& hat, int value) {
    for (SpriteRenderer* sprite : hat.GetComponentsInChildren<SpriteRenderer>(true))
        sprite->sortingOrder += value;
}

// Covers the whole hat with its front and whatever hides inside, so that they stay in one layer
// together.
void SetLayer(GameObject& root, eSortingLayer layer) {
    for (SpriteRenderer* sprite : root.GetComponentsInChildren<SpriteRenderer>(true))
        sprite->sortingLayer = layer;
}

// Touches only the object's own sprite, not its children, which is why the hat's front needs a
// call of its own.
void MakeTransparent(GameObject& object) {
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) sprite->color = {1.0F, 1.0F, 1.0F, 0.0F};
}

void RestartEntrance(GameObject& object) {
    if (auto* entrance = object.GetComponent<Game2MagicianHatEntrance>()) entrance->Restart();
}

// Out of the hat and a little larger, for all to see.
void Rise(GameObject& hider) {
    // The hider is a child of the hat, so the height is measured from the hat, wherever the
    // shuffle has left it.
    Tween::LocalMoveY(hider.transform(), Game2MagicianGameplayController::kShownHeight, kRiseSeconds)
        .SetEase(eEase::IN_OUT_QUART);
    Tween::Scale(hider.transform(), kRevealScale, kRiseSeconds).SetEase(eEase::IN_QUART);
}

void Sink(GameObject& hider) {
    Tween::LocalMoveY(hider.transform(), Game2MagicianGameplayController::kHiddenHeight, kRiseSeconds)
        .SetEase(eEase::IN_OUT_QUART);
    Tween::Scale(hider.transform(), Vector3::One(), kRiseSeconds).SetEase(eEase::OUT_QUART);
}

void Shake(GameObject& hider) {
    Tween::ShakeRotation(hider.transform(), kShakeSeconds, kShakeDegrees, kShakeVibrato, kShakeRandomness,
                         true);
}
}  // namespace

Game2MagicianGameplayController::Game2MagicianGameplayController()
    : MinigameFrame(MinigameFrameSettings::Magician()) {}

void Game2MagicianGameplayController::SetUpMinigame() {
    // The child counts are checked before GetChild. Without the hand the game goes on, and
    // SwingWand leaves out the movement and the sparkles.
    if (magician != nullptr && magician->childCount() > kIdlePose &&
        magician->GetChild(kIdlePose).childCount() > kWandHandChild) {
        handWithWand = &magician->GetChild(kIdlePose).GetChild(kWandHandChild);
    } else {
        Log::Error("Magician's hand with the wand not found");
    }
    if (hat3Holder != nullptr) hat3Holder->SetActive(true);
    // The first round runs at this speed with the shuffle and fake counts the fields already hold,
    // as SetRoundSettings is called only after a reveal.
    currentSpeed = speed1;
    TakeHatsOf(hat3Holder);
    if (progressBar != nullptr && progressBar->childCount() > kProgressFillChild) {
        progressFill = progressBar->GetChild(kProgressFillChild).GetComponent<RectTransform>();
    }
    if (progressFill == nullptr) Log::Error("Progress bar fill not found");
}

void Game2MagicianGameplayController::StartMinigame() { StartRoutine(FirstRound()); }

Routine Game2MagicianGameplayController::FirstRound() {
    // One frame, as the frame waits before it measures the progress bar.
    co_await NextFrame();
    co_await MoveHatsInPosition();
}

void Game2MagicianGameplayController::TakeHatsOf(GameObject* holder) {
    currentHats.clear();
    if (holder == nullptr) {
        Log::Error("Hat holder not found");
        return;
    }
    // Plain pointers that own nothing: the holder keeps the hats, and this list must be refilled
    // when another holder comes into play, as ChangeStage does.
    for (const auto& hat : holder->children()) currentHats.push_back(hat.get());
}

// A panel that is not set counts as closed, so play is not blocked by its absence.
bool Game2MagicianGameplayController::IsPlaying() const {
    return (pausePanel == nullptr || !pausePanel->activeSelf()) &&
           (endPanel == nullptr || !endPanel->activeSelf());
}

void Game2MagicianGameplayController::UpdateMinigame() {
    if (!canClickHat || !IsPlaying()) return;
    TapHatAtPointer();
    PickHatByKey();
}

void Game2MagicianGameplayController::TapHatAtPointer() {
    if (!Input::GetMouseButtonDown()) return;
    const Vector2 screenPoint = Input::PrimaryPointerPosition();
    // A tap on the heads-up display or a panel is for that control, never for a hat below.
    if (EventSystem::IsPointOverUI(screenPoint)) return;
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return;
    const Vector2 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0F}).XY();
    // Several colliders can lie under the point. The first that leads to a hat in play is taken
    // and the search ends, so one tap picks at most one hat.
    for (Collider2D* collider : Physics2D::OverlapPointAll(world)) {
        if (GameObject* hat = HatOf(*collider)) {
            PickHat(*hat);
            return;
        }
    }
}

void Game2MagicianGameplayController::PickHatByKey() {
    // By place, never by which hat it is: in a column of hats the upper one comes first, so
    // a key always names the same spot however the hats were shuffled.
    std::vector<GameObject*> fromLeft = currentHats;
    // Hats in line on x are ordered by height, others by x: hats at x -2, 0 and 2 answer to the
    // first, second and third key.
    std::sort(fromLeft.begin(), fromLeft.end(), [](const GameObject* a, const GameObject* b) {
        const Vector3 placeA = a->transform().position();
        const Vector3 placeB = b->transform().position();
        if (!OnOneLine(placeA.x, placeB.x)) return placeA.x < placeB.x;
        return placeA.y > placeB.y;
    });
    // Bounded by both lists: with three hats the fourth key is never asked for.
    for (std::size_t index = 0; index < kHatKeys.size() && index < fromLeft.size(); ++index) {
        if (PlayKeyDown(kHatKeys[index])) {
            PickHat(*fromLeft[index]);
            return;
        }
    }
}

bool Game2MagicianGameplayController::PickHat(GameObject& hat) {
    if (!canClickHat || !IsPlaying()) return false;
    // Closed before the reveal starts, so a key in the same frame as a tap, or a second tap during
    // the reveal, is refused. ShuffleCups opens it again.
    canClickHat = false;
    StartRoutine(HatClicked(&hat));
    return true;
}

GameObject* Game2MagicianGameplayController::HatOf(const Collider2D& collider) const {
    // Climbs from the collider's own object through its parents, so a collider on a hat's child,
    // such as a hidden piggy, also leads to the hat.
    for (GameObject* object = &collider.gameObject(); object != nullptr; object = object->parent()) {
        if (std::find(currentHats.begin(), currentHats.end(), object) != currentHats.end()) return object;
    }
    return nullptr;
}

GameObject* Game2MagicianGameplayController::PiggyHat() const {
    if (piggyObject == nullptr || piggyObject->IsDestroyed()) return nullptr;
    GameObject* hat = piggyObject->parent();
    // The parent counts only while it is among the hats in play; a missing parent or a hat of
    // another holder gives null.
    return std::find(currentHats.begin(), currentHats.end(), hat) != currentHats.end() ? hat : nullptr;
}

bool Game2MagicianGameplayController::HoldsPiggy(const GameObject& hat) const { return PiggyHat() == &hat; }

void Game2MagicianGameplayController::SetRoundSettings(std::int32_t winsSoFar) {
    const Game2MagicianRoundSettings round = Game2MagicianRoundSettings::ForWins(winsSoFar);
    // The chosen value is passed on as the duration of a swap in seconds, so a larger one makes a
    // slower swap. A round speed other than 1 or 2 takes speed3.
    currentSpeed = round.speed == 1 ? speed1 : (round.speed == 2 ? speed2 : speed3);
    numberOfShuffles = round.shuffles;
    numberOfFakes = round.fakes;
}

Routine Game2MagicianGameplayController::MoveHatsInPosition() {
    for (GameObject* hat : currentHats) {
        // Hidden first, hat and front alike, so that nothing shows during the second before the
        // entrances restart together.
        MakeTransparent(*hat);
        if (hat->childCount() > kHatFrontChild) MakeTransparent(hat->GetChild(kHatFrontChild));
    }
    co_await WaitSeconds(1.0F);
    Game2MagicianSoundManager::Get().PlayAppearSound();
    for (GameObject* hat : currentHats) {
        RestartEntrance(*hat);
        if (hat->childCount() > kHatFrontChild) RestartEntrance(hat->GetChild(kHatFrontChild));
    }
    co_await WaitSeconds(2.5F);
    co_await SpawnPiggy();
}

// Puts a copy of the template into the hat as its child, for the piggy and the enemies alike. An
// empty template gives null, which the callers check before moving it.
GameObject* Game2MagicianGameplayController::MakeHider(const Template& hiderTemplate, GameObject& hat) {
    if (!hiderTemplate) {
        Log::Error("Magician: no template for what hides in the hat");
        return nullptr;
    }
    GameObject& hider = GameObject::Instantiate(hiderTemplate, hat.transform().position(), {}, &hat);
    // Replaces the world position given at creation with one inside the hat, a little below its
    // origin.
    hider.transform().SetLocalPosition({0.0F, kHiddenHeight, 0.0F});
    // Takes over the hat's present layer, which earlier swaps may have changed, so that the hider
    // does not stay in the layer of its template.
    if (const auto* hatSprite = hat.GetComponent<SpriteRenderer>()) SetLayer(hider, hatSprite->sortingLayer);
    return &hider;
}

Routine Game2MagicianGameplayController::SpawnPiggy() {
    // The chain ends here without hats: no shuffle follows and the choice stays closed.
    if (currentHats.empty()) co_return;
    GameObject& hat =
        *currentHats[static_cast<std::size_t>(Random::Range(0, static_cast<int>(currentHats.size())))];
    // The piggy is made once per stage and then stays in this hat from round to round. ChangeStage
    // has removed the earlier one before this runs again.
    piggyObject = MakeHider(piggyHatTemplate, hat);
    if (piggyObject != nullptr) {
        Tween::LocalMoveY(piggyObject->transform(), kShownHeight, kRiseSeconds).SetEase(eEase::IN_OUT_QUART);
    }
    Game2MagicianSoundManager::Get().PlayAppearFromHatSound();
    // One second for the rise and half a second in full view.
    co_await WaitSeconds(1.5F);
    if (piggyObject != nullptr) {
        Tween::LocalMoveY(piggyObject->transform(), kHiddenHeight, kRiseSeconds).SetEase(eEase::IN_OUT_QUART);
    }
    Game2MagicianSoundManager::Get().PlayGoingBackIntoHatSound();
    // As long as the way down, so the piggy is back inside before the first swap begins.
    co_await WaitSeconds(1.0F);
    co_await ShuffleCups();
}

Routine Game2MagicianGameplayController::ShuffleCups() {
    while (numberOfShuffles > 0) {
        // Counted down first, so below it means the swaps still to come after this one.
        --numberOfShuffles;
        co_await NextFrame();
        currentHatsHelper = currentHats;
        const int count = static_cast<int>(currentHatsHelper.size());
        // Two different hats are needed; with fewer the shuffle is over at once.
        if (count < 2) {
            Log::Error("Magician: fewer than two hats to shuffle");
            break;
        }
        const int first = Random::Range(0, count);
        // Drawn again until it differs from the first, which can end only because there are at
        // least two hats here.
        int second = Random::Range(0, count);
        while (second == first) second = Random::Range(0, count);
        bool fake = false;
        // With 3 swaps and 2 fakes, the first step leaves 2 swaps for 2 fakes and must be a fake,
        // the second leaves 1 for 1 and is a fake too, and the third finds no fakes left and is
        // real. This needs fewer fakes than swaps at the start. Otherwise 51 of 100 draws give a
        // fake.
        if (numberOfFakes > 0) {
            // Once as many swaps are left as fakes, every one left is a fake, so the round
            // always has all its fakes and ends on a real swap.
            fake = Random::Range(0, 100) <= 50 || numberOfShuffles == numberOfFakes;
            if (fake) --numberOfFakes;
        }
        // The list is not reordered by a swap, only the places change, so an index stands for the
        // same hat throughout a stage and says nothing about where it is.
        GameObject* cup1 = currentHats[static_cast<std::size_t>(first)];
        GameObject* cup2 = currentHats[static_cast<std::size_t>(second)];
        if (fake) {
            co_await SwitchCupsFake(cup1, cup2, currentSpeed);
        } else {
            co_await SwitchCups(cup1, cup2, currentSpeed);
        }
    }
    // Opened only after the last swap has put its hats in place. This also runs when the loop was
    // left for want of hats.
    canClickHat = true;
}

// Exchanges two hats for real, moving them on each axis by its own tweens, and returns only when
// both stand on each other's place.
Routine Game2MagicianGameplayController::SwitchCups(GameObject* cup1, GameObject* cup2, float time) {
    const float half = time / 2.0F;
    Game2MagicianSoundManager::Get().PlayShuffleSound();
    ChangeLayerOrder(*cup1, *cup2, kSwapOrderShift);
    // Both places are noted before a tween starts, since they are the targets now and the exact
    // end positions later.
    const Vector3 from1 = cup1->transform().position();
    const Vector3 from2 = cup2->transform().position();
    // For hats at (-2, 0) and (2, 0), y is in line: the first goes to 0.25 and back to 0, the
    // second to -0.25 and back to 0, while on x they cross straight between -2 and 2. The two
    // together make the arcs.
    for (const bool across : {false, true}) {
        const float a = across ? from1.x : from1.y;
        const float b = across ? from2.x : from2.y;
        if (OnOneLine(a, b)) {
            // Side by side: one goes round above (or beyond), the other below, so they never
            // pass through each other.
            MoveAxis(*cup1, across, b + kArcOffset, half).SetEase(eEase::OUT_SINE);
            MoveAxis(*cup1, across, b, half).SetDelay(half).SetEase(eEase::IN_SINE);
            MoveAxis(*cup2, across, a - kArcOffset, half).SetEase(eEase::OUT_SINE);
            MoveAxis(*cup2, across, a, half).SetDelay(half).SetEase(eEase::IN_SINE);
        } else if (across) {
            MoveAxis(*cup1, across, b, time);
            MoveAxis(*cup2, across, a, time);
        } else {
            MoveAxis(*cup1, across, b, time).SetEase(eEase::IN_SINE);
            MoveAxis(*cup2, across, a, time).SetEase(eEase::IN_SINE);
        }
    }
    // Started and not awaited, so that the wand swings while the hats move.
    StartRoutine(SwingWand(time));
    // The tweens end after the given time; the extra quarter lets them finish before the positions
    // are set by hand.
    co_await WaitSeconds(1.25F * time);
    // Must come before the layers are exchanged, since the shift depends on them: a front hat
    // lowered by 5 would, once behind, be lowered by 5 again and end 10 below its order.
    ChangeLayerOrder(*cup1, *cup2, -kSwapOrderShift);
    // The layer belongs to the place, so each hat takes over the one of the place it has reached.
    SwitchSortingLayers(*cup1, *cup2);
    // Exactly on the other's place, so that later swaps still find the hats in line.
    cup1->transform().SetPosition(from2);
    cup2->transform().SetPosition(from1);
}

// Looks like SwitchCups at first, but both hats turn back half way. It takes the same time as a
// real swap, so the pace does not give the fake away.
Routine Game2MagicianGameplayController::SwitchCupsFake(GameObject* cup1, GameObject* cup2, float time) {
    const float half = time / 2.0F;
    Game2MagicianSoundManager::Get().PlayShuffleFakeSound();
    const Vector3 from1 = cup1->transform().position();
    const Vector3 from2 = cup2->transform().position();
    ChangeLayerOrder(*cup1, *cup2, kSwapOrderShift);
    for (const bool across : {false, true}) {
        const float a = across ? from1.x : from1.y;
        const float b = across ? from2.x : from2.y;
        if (OnOneLine(a, b)) {
            // Here each hat bulges out from its own coordinate and comes back to it, not to the
            // other's as in a real swap.
            MoveAxis(*cup1, across, a + kArcOffset, half).SetEase(eEase::IN_SINE);
            MoveAxis(*cup2, across, b - kArcOffset, half).SetEase(eEase::IN_SINE);
            MoveAxis(*cup1, across, a, half).SetDelay(half).SetEase(eEase::OUT_SINE);
            MoveAxis(*cup2, across, b, half).SetDelay(half).SetEase(eEase::OUT_SINE);
        } else {
            // Each heads for the other's place as in a real swap; the tween back starts later
            // and so takes over half way.
            MoveAxis(*cup1, across, b, time).SetEase(eEase::IN_SINE);
            MoveAxis(*cup2, across, a, time).SetEase(eEase::IN_SINE);
            // With a time of 1 and hats at x -2 and 2, the first heads for 2, is caught by this
            // tween after 0.5 seconds and is back at -2 after 1.
            MoveAxis(*cup1, across, a, half).SetDelay(half).SetEase(eEase::OUT_SINE);
            MoveAxis(*cup2, across, b, half).SetDelay(half).SetEase(eEase::OUT_SINE);
        }
    }
    StartRoutine(SwingWand(time));
    co_await WaitSeconds(1.25F * time);
    // The sorting layers are not exchanged here, because each hat keeps its place.
    ChangeLayerOrder(*cup1, *cup2, -kSwapOrderShift);
    // The outward and the return tween may end a frame apart, the outward one last: the
    // hats go back to their noted places exactly, never left exchanged.
    cup1->transform().SetPosition(from1);
    cup2->transform().SetPosition(from2);
}

// With a time of 1 the hand is upright and the sparkles start at 0.5 seconds, the turn back begins
// at 1 and ends at 1.5, a little after the swap's own wait of 1.25.
Routine Game2MagicianGameplayController::SwingWand(float time) {
    const float half = time / 2.0F;
    if (handWithWand != nullptr) Tween::LocalRotate(handWithWand->transform(), Vector3::Zero(), half);
    Game2MagicianSoundManager::Get().PlayWandSound();
    co_await WaitSeconds(half);
    if (handWithWand == nullptr) co_return;
    if (auto* sparkles = handWithWand->GetComponentInChildren<ParticleSystem>(true)) sparkles->Play();
    Tween::LocalRotate(handWithWand->transform(), {0.0F, 0.0F, kWandRestDegrees}, half).SetDelay(half);
}

// Moves the two hats apart in drawing order for the length of a swap. Calling it again with the
// negated value undoes it, provided the layers are the same at both calls.
void Game2MagicianGameplayController::ChangeLayerOrder(GameObject& hat1, GameObject& hat2, int value) {
    const auto* sprite1 = hat1.GetComponent<SpriteRenderer>();
    const auto* sprite2 = hat2.GetComponent<SpriteRenderer>();
    if (sprite1 == nullptr || sprite2 == nullptr) return;
    if (sprite1->sortingLayer == sprite2->sortingLayer) {
        // In a shared layer it is enough to move one hat: with 5, all sprites of the second rise
        // by 5 and the first stays.
        ShiftOrder(hat2, value);
        return;
    }
    for (GameObject* hat : {&hat1, &hat2}) {
        const eSortingLayer layer = hat->GetComponent<SpriteRenderer>()->sortingLayer;
        // The front hat goes down and the one behind goes up; a hat in another layer keeps its
        // order.
        if (layer == eSortingLayer::FRONT) ShiftOrder(*hat, -value);
        if (layer == eSortingLayer::BEHIND) ShiftOrder(*hat, value);
    }
}

void Game2MagicianGameplayController::SwitchSortingLayers(GameObject& hat1, GameObject& hat2) {
    const auto* sprite1 = hat1.GetComponent<SpriteRenderer>();
    const auto* sprite2 = hat2.GetComponent<SpriteRenderer>();
    if (sprite1 == nullptr || sprite2 == nullptr) return;
    // Both layers are read before either is written, or the second hat would get its own layer
    // back.
    const eSortingLayer layer1 = sprite1->sortingLayer;
    const eSortingLayer layer2 = sprite2->sortingLayer;
    SetLayer(hat1, layer2);
    SetLayer(hat2, layer1);
}

// Plays one guess from the lift to the decision on what follows. The hat stays lifted until the
// reveal lowers it again.
Routine Game2MagicianGameplayController::HatClicked(GameObject* hat) {
    co_await NextFrame();
    // Noted so that the hat comes down exactly where it stood.
    const float restHeight = hat->transform().position().y;
    Game2MagicianSoundManager::Get().PlayHatClickSound();
    Tween::MoveY(hat->transform(), restHeight + kHatLift, kHatLiftSeconds);
    // Half a second for the lift, then half a second of suspense before anything comes out.
    co_await WaitSeconds(1.0F);
    if (HoldsPiggy(*hat)) {
        co_await RevealRight(hat, restHeight);
    } else {
        co_await RevealWrong(hat, restHeight);
    }
    // Runs only after the whole reveal, when wins and lives are settled and the hats are down
    // again, ready to be shuffled.
    CheckStateOfGame();
}

Routine Game2MagicianGameplayController::LowerHat(GameObject* hat, float restHeight) {
    Tween::MoveY(hat->transform(), restHeight, kHatLiftSeconds);
    Game2MagicianSoundManager::Get().PlayHatGoingBackSound();
    co_await WaitSeconds(kHatLiftSeconds);
    // Sets the height exactly once the tween's time is over, so that small errors do not add up
    // and later swaps still find the hats in line. The other axes stay as they are.
    hat->transform().SetPosition({hat->transform().position().x, restHeight, hat->transform().position().z});
}

Routine Game2MagicianGameplayController::RevealRight(GameObject* hat, float restHeight) {
    // Reached only when HoldsPiggy was true for this hat, so the piggy exists and is used without
    // a check.
    ++wins;
    GameObject* shown = piggyObject;
    Rise(*shown);
    Game2MagicianSoundManager::Get().PlayAppearFromHatSound();
    co_await WaitSeconds(0.5F);
    Shake(*shown);
    co_await WaitSeconds(0.5F);
    // Runs beside the reveal for 2 seconds. The waits still to come add up to 3.5, so the idle
    // pose with the wand is back before the next shuffle.
    StartRoutine(MagicianWinAnim(2.0F));
    Game2MagicianSoundManager::Get().PlayWinSound();
    co_await WaitSeconds(1.0F);
    Sink(*shown);
    Game2MagicianSoundManager::Get().PlayGoingBackIntoHatSound();
    co_await WaitSeconds(1.0F);
    co_await LowerHat(hat, restHeight);
    // The lowering counts towards this pause: 0.5 seconds down and 1 second more.
    co_await WaitSeconds(1.5F - kHatLiftSeconds);
}

Routine Game2MagicianGameplayController::RevealWrong(GameObject* hat, float restHeight) {
    GameObject* enemy = nullptr;
    if (enemyTemplates.empty()) {
        Log::Error("Magician: no enemy to come out of a wrong hat");
    } else {
        const int pick = Random::Range(0, static_cast<int>(enemyTemplates.size()));
        // Still null when the picked template is empty; the reveal then keeps its sounds and
        // timing without an enemy.
        enemy = MakeHider(enemyTemplates[static_cast<std::size_t>(pick)], *hat);
    }
    if (enemy != nullptr) Rise(*enemy);
    Game2MagicianSoundManager::Get().PlayAppearFromHatSound();
    co_await WaitSeconds(0.5F);
    // Lasts as long as the two waits that follow, 1.5 and 1 second, so the idle pose returns about
    // when the life is taken.
    StartRoutine(MagicianLoseAnim(2.5F));
    co_await WaitSeconds(1.5F);
    if (enemy != nullptr) Sink(*enemy);
    Game2MagicianSoundManager::Get().PlayGoingBackIntoHatSound();
    co_await WaitSeconds(1.0F);
    LoseLife();
    // Only after the way down is over, and before the hat is lowered. Left in place, the enemy
    // would stay a child of the hat and travel with it in later swaps.
    if (enemy != nullptr) GameObject::Destroy(*enemy);
    co_await LowerHat(hat, restHeight);
    co_await ShowPiggyAfterMiss();
}

// After a miss the child sees where the piggy was, and it stays there for the next round.
Routine Game2MagicianGameplayController::ShowPiggyAfterMiss() {
    GameObject* hat = PiggyHat();
    // Without a piggy to show, a short pause still separates the miss from what comes next.
    if (hat == nullptr) {
        co_await WaitSeconds(1.5F);
        co_return;
    }
    GameObject* shown = piggyObject;
    // Noted afresh, because this is another hat than the one guessed and may stand at another
    // height.
    const float restHeight = hat->transform().position().y;
    Tween::MoveY(hat->transform(), restHeight + kHatLift, kHatLiftSeconds);
    co_await WaitSeconds(0.5F);
    Rise(*shown);
    Game2MagicianSoundManager::Get().PlayPigAppearWrongSound();
    co_await WaitSeconds(1.0F);
    Shake(*shown);
    co_await WaitSeconds(0.5F);
    Sink(*shown);
    Game2MagicianSoundManager::Get().PlayGoingBackIntoHatSound();
    co_await WaitSeconds(1.0F);
    co_await LowerHat(hat, restHeight);
    co_await WaitSeconds(1.5F - kHatLiftSeconds);
}

// Null without the magician or with too few children, so callers check the result and a missing
// pose is simply not shown.
GameObject* Game2MagicianGameplayController::Pose(int index) const {
    return magician != nullptr && index < magician->childCount() ? &magician->GetChild(index) : nullptr;
}

Routine Game2MagicianGameplayController::MagicianWinAnim(float seconds) {
    GameObject* idle = Pose(kIdlePose);
    GameObject* winning = Pose(kWinPose);
    // The hand with the wand is a child of the idle pose and disappears with it.
    if (idle != nullptr) idle->SetActive(false);
    if (winning != nullptr) {
        winning->SetActive(true);
        if (winning->childCount() > kWinSparklesChild) {
            if (auto* particles = winning->GetChild(kWinSparklesChild).GetComponent<ParticleSystem>())
                particles->Play();
        }
    }
    co_await WaitSeconds(seconds);
    if (idle != nullptr) idle->SetActive(true);
    if (winning != nullptr) winning->SetActive(false);
}

Routine Game2MagicianGameplayController::MagicianLoseAnim(float seconds) {
    GameObject* idle = Pose(kIdlePose);
    GameObject* losing = Pose(kLosePose);
    if (idle != nullptr) idle->SetActive(false);
    if (losing != nullptr) losing->SetActive(true);
    // With no pictures the pose keeps its own, with the first kind of sound.
    const int picture = Random::Range(0, static_cast<int>(magicianLoseSprites.size()));
    // With three pictures, the first goes with the first sound, the second and third with the
    // other.
    if (picture == 0) {
        Game2MagicianSoundManager::Get().PlayLose1Sound();
    } else {
        Game2MagicianSoundManager::Get().PlayLose2Sound();
    }
    auto* sprite = losing != nullptr ? losing->GetComponent<SpriteRenderer>() : nullptr;
    // Fails for an empty list, since 0 is not below 0, and the pose keeps the picture it has.
    if (sprite != nullptr && picture < static_cast<int>(magicianLoseSprites.size())) {
        sprite->sprite = magicianLoseSprites[static_cast<std::size_t>(picture)];
    }
    co_await WaitSeconds(seconds);
    if (idle != nullptr) idle->SetActive(true);
    if (losing != nullptr) losing->SetActive(false);
}

// Decides what follows a reveal, in a fixed order: the bar is updated even for the last round, the
// end comes before everything else, and only then is the next round prepared.
void Game2MagicianGameplayController::CheckStateOfGame() {
    UpdateProgressBar();
    // Ten wins and two lost lives make twelve rounds and end the game, as does the last life at
    // any earlier point.
    if (lives <= 0 || RoundsPlayed() >= kRounds) {
        StartRoutine(ShowEndPanel());
        return;
    }
    // The last shuffle has used up the swap count, so it is set again before either way on; both
    // lead to ShuffleCups.
    SetRoundSettings(wins);
    // After a miss in the first round with four hats the wins are still 6. The holder being active
    // already keeps the stage from changing a second time.
    if (wins == kWinsForFourHats && hat4Holder != nullptr && !hat4Holder->activeSelf()) {
        ChangeStage();
        return;
    }
    StartRoutine(ShuffleCups());
}

void Game2MagicianGameplayController::ChangeStage() {
    // The piggy sits in a hat of the group being put away, so it is removed and forgotten here.
    // PiggyHat gives null until SpawnPiggy makes a new one.
    if (piggyObject != nullptr) GameObject::Destroy(*piggyObject);
    piggyObject = nullptr;
    if (hat3Holder != nullptr) hat3Holder->SetActive(false);
    // Used without a check, as CheckStateOfGame calls this only when the holder is set.
    hat4Holder->SetActive(true);
    TakeHatsOf(hat4Holder);
    // Goes through the entrance and a new piggy to the shuffle, so the caller must not start a
    // shuffle as well.
    StartRoutine(MoveHatsInPosition());
}

void Game2MagicianGameplayController::UpdateProgressBar() {
    // As a fraction: whole-number division would keep the bar empty until the last round.
    const float fraction = static_cast<float>(RoundsPlayed()) / static_cast<float>(kRounds);
    if (SetProgressFraction(fraction)) Game2MagicianSoundManager::Get().PlayBarEndsSound();
}

// The choice has been closed since the last pick and nothing opens it again, and the active panel
// makes IsPlaying false as well.
Routine Game2MagicianGameplayController::ShowEndPanel() {
    co_await NextFrame();
    if (endPanel != nullptr) endPanel->SetActive(true);
    ApplyThreeLivesRule();
    RecordEnd(PlayStats::eMinigame::MAGICIAN,
              lives > 0 ? PlayStats::eOutcome::WON : PlayStats::eOutcome::LOST, wins);
}

void Game2MagicianGameplayController::PlayEndPanelComingLoseSound() {
    Game2MagicianSoundManager::Get().PlayEndPanelComingLoseSound();
}

void Game2MagicianGameplayController::PlayLifeLostSound() {
    Game2MagicianSoundManager::Get().PlayLifeLostSound();
}

std::vector<HandLesson> Game2MagicianGameplayController::HowToPlayLessons() {
    // Any hat will do for the lesson: the one nearest the middle of the screen.
    return {{eHandGesture::TAP,
             [this]() -> std::optional<Rect> {
                 // Worked out at each call from the hats then in play, so it follows the shuffles
                 // and the change of stage. Hats without a box are passed over, of two equally
                 // near the earlier stays, and with none the result is empty.
                 std::optional<Rect> nearest;
                 const float middle = static_cast<float>(Screen::Width()) * 0.5F;
                 for (GameObject* hat : currentHats) {
                     const std::optional<Rect> box = HowToPlayHand::WorldBoxOf(hat);
                     if (box && (!nearest || std::abs(box->center().x - middle) <
                                                 std::abs(nearest->center().x - middle))) {
                         nearest = box;
                     }
                 }
                 return nearest;
             },
             {}}};
}
