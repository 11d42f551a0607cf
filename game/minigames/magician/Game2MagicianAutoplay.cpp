/*
 * Repeats one cycle while the component runs: wait until the controller opens the hats, pause,
 * draw against skill to choose a hat, then press and release the pointer over it, so the guess
 * arrives as ordinary input.
 */
#include "game/minigames/magician/Game2MagicianAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/minigames/magician/Game2MagicianGameplayController.h"

#include <vector>

namespace {
// The finger of a child's tap: the primary pointer.
constexpr int kFinger = 0;
}  // namespace

void Game2MagicianAutoplay::OnStart() {
    skill = Random::Range(kLowestSkill, kHighestSkill);
    StartRoutine(Play());
}

Routine Game2MagicianAutoplay::Play() {
    Game2MagicianGameplayController* game = controller;
    if (game == nullptr) co_return;
    const auto hatsOpen = [game] { return game->canClickHat; };
    while (true) {
        co_await WaitUntil(hatsOpen);
        co_await WaitSeconds(kThinkSeconds);
        // The pause may have let a panel open or the choice close, so both are asked again before
        // tapping.
        if (!game->canClickHat || !game->IsPlaying()) continue;
        co_await Tap(ChooseHat());
    }
}

GameObject* Game2MagicianAutoplay::ChooseHat() const {
    GameObject* piggyHat = controller->PiggyHat();
    std::vector<GameObject*> others;
    for (GameObject* hat : controller->currentHats) {
        if (hat != piggyHat) others.push_back(hat);
    }
    // At a skill of 0.6 about six draws in ten fall below it and pick the piggy's hat.
    if (piggyHat != nullptr && (others.empty() || Random::Value() < skill)) return piggyHat;
    if (others.empty()) return nullptr;
    return others[static_cast<std::size_t>(Random::Range(0, static_cast<int>(others.size())))];
}

Routine Game2MagicianAutoplay::Tap(GameObject* hat) {
    const Camera* camera = Camera::Main();
    if (hat == nullptr || camera == nullptr) co_return;
    Vector2 world = hat->transform().position().XY();
    if (const auto* collider = hat->GetComponent<BoxCollider2D>()) world = world + collider->offset();
    const Vector2 screen = camera->WorldToScreenPoint({world.x, world.y, 0.0F}).XY();
    // Turns y upside down for the pointer: at a height of 600, 200 becomes 400.
    const Vector2 window{screen.x, static_cast<float>(Screen::Height()) - screen.y};
    Input::PointerDown(kFinger, window);
    // Press and release fall in different frames, so the controller's update can see the press.
    co_await NextFrame();
    Input::PointerUp(kFinger, window);
}
