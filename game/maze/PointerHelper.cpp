/*
 * Runs a one-shot timed hint: start-up either destroys the object or starts a routine that looks
 * up the pig, moves the hand onto it, reveals and animates it, and finally destroys it.
 */
#include "game/maze/PointerHelper.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/PreferenceKeys.h"

void PointerHelper::OnCreate() {
    animator = gameObject().GetComponent<Animator>();
    canvasGroup = gameObject().GetComponent<CanvasGroup>();
}

void PointerHelper::OnStart() {
    // With no level stored, the default 0 fails this test too and the hand is removed.
    if (Prefs::GetInt(PreferenceKeys::kLevelSelected, 0) != 1) {
        GameObject::Destroy(gameObject());
        return;
    }
    StartRoutine(ShowOnPig());
}

// The hand shows about 2.1 seconds after the start (1.55 + 0.55) and goes about 2.5 seconds later.
Routine PointerHelper::ShowOnPig() {
    co_await WaitSeconds(kWaitForPig);
    if (const GameObject* player = GameObject::FindWithTag("Player")) target = player->transform().position();
    co_await WaitSeconds(kWaitBeforeShowing);
    if (const Camera* camera = Camera::Main()) {
        const Vector3 screen = camera->WorldToScreenPoint(target);
        transform().SetPosition({screen.x, screen.y, 0.0F});
    }
    if (canvasGroup != nullptr) canvasGroup->alpha = 1.0F;
    co_await NextFrame();
    if (animator != nullptr) animator->SetTrigger("Animate");
    co_await WaitSeconds(kShownSeconds);
    GameObject::Destroy(gameObject());
}
