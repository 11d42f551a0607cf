#include "game/maze/PointerHelper.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/PreferenceKeys.h"

namespace {
constexpr float kTapSeconds = 0.6F;
constexpr int kTaps = 4;
}  // namespace

void PointerHelper::OnCreate() { canvasGroup = gameObject().GetComponent<CanvasGroup>(); }

void PointerHelper::OnStart() {
    if (Prefs::GetInt(PreferenceKeys::kLevelSelected, 0) != 1) {
        GameObject::Destroy(gameObject());
        return;
    }
    StartRoutine(ShowOnPig());
}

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
    Animate();
    co_await WaitSeconds(kShownSeconds);
    GameObject::Destroy(gameObject());
}

void PointerHelper::Animate() {
    Tween::PunchScale(transform(), {-0.15F, -0.15F, 0.0F}, kTapSeconds, 2, 0.5F).SetLoops(kTaps);
}
