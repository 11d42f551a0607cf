/*
 * Plays the climb in an endless loop: wait until the controller allows a hop, pause, look one
 * block ahead, then press one of the two hop buttons. Presses are sent through Input at the
 * button's place on screen, not by calling the controller.
 */
#include "game/minigames/jump/Game4JumpAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/ScreenLocator.h"
#include "game/minigames/jump/Game4JumpGameplayController.h"

#include <optional>

void Game4JumpAutoplay::OnStart() {
    if (controller == nullptr) return;
    wrongChance = Random::Range(0.0F, kMostWrongChance);
    StartRoutine(Climb());
}

bool Game4JumpAutoplay::ShortHopLands() const {
    const Vector3 pig = controller->player->position();
    const Vector2 landing{pig.x + controller->singBlockXdist, pig.y + controller->singBlockYdist};
    // Same direction, length and SetOf test as the controller's own landing check, so both agree
    // on what counts as a block.
    const RaycastHit2D hit =
        Physics2D::Raycast(landing, {0.0F, -1.0F}, Game4JumpGameplayController::kRayLength);
    return hit && controller->SetOf(hit.gameObject()) != nullptr;
}

Routine Game4JumpAutoplay::Climb() {
    auto ready = [this] { return controller->CanHop(); };
    for (;;) {
        co_await WaitUntil(ready);
        co_await WaitSeconds(kThinkSeconds);
        // The state can change during the pause, for example when the pause panel opens.
        if (!controller->CanHop()) continue;
        const bool wrong = Random::Value() < wrongChance;
        // The inequality flips the answer when wrong is true: a block ahead then gives "jump2".
        const bool shortHop = ShortHopLands() != wrong;
        co_await Tap(shortHop ? "jump1" : "jump2");
    }
}

Routine Game4JumpAutoplay::Tap(std::string_view buttonName) {
    const std::optional<Vector2> centre = ScreenLocator::Locate(buttonName);
    if (!centre) co_return;
    Input::PointerDown(0, *centre);
    co_await NextFrame();
    Input::PointerUp(0, *centre);
    co_await NextFrame();
}
