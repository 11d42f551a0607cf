#include "game/menus/MenuLandingAnimation.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/services/GameSettings.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kTitleDropHeight = 1400.0F;
constexpr float kPigRiseDepth = 1500.0F;
constexpr float kPigRiseStart = 1.4F;
constexpr float kPigRiseEnd = 2.6F;
constexpr float kBobHeight = 30.0F;
constexpr Vector3 kHidden{0.0F, 0.0F, 1.0F};

// The scale found on entry is the one the object grows back to, so it has to be read before the
// object is hidden.
void PopIn(GameObject& object, float delay, float duration) {
    const Vector3 size = object.transform().localScale();
    object.transform().SetLocalScale(kHidden);
    Tween::Scale(object.transform(), size, duration).SetDelay(delay).SetEase(eEase::OUT_BOUNCE);
}
}  // namespace

void MenuLandingAnimation::OnStart() { StartRoutine(BobBalloons()); }

Routine MenuLandingAnimation::BobBalloons() {
    // The menu decides in its own first frame whether to land; the pig bobs once it is up.
    co_await NextFrame();
    // Calm motion keeps the pig still: the bob is the menu's only motion once it has landed.
    if (balloonPig == nullptr || GameSettings::CalmMotion()) co_return;
    if (animated) {
        co_await WaitSeconds(kPigRiseEnd);
    }
    const float restY = balloonPig->transform().localPosition().y;
    // The bob need show no more levels than the pixels it spans.
    const auto* canvas = balloonPig->GetComponentInParent<Canvas>();
    const float pixels = kBobHeight * (canvas != nullptr ? canvas->ScaleFactor() : 1.0F);
    Tween::LocalMoveY(balloonPig->transform(), restY + kBobHeight, 1.6F)
        .SetEase(eEase::IN_OUT_SINE)
        .SetLoops(-1, eLoopType::YOYO)
        .SetAmbient(std::max(1, static_cast<int>(std::lround(pixels))));
}

void MenuLandingAnimation::SetTrigger(std::string_view trigger) {
    // A second run could take a displaced position for the resting one, so the landing plays once
    // per object.
    if (trigger == "Animate" && !animated) Animate();
}

void MenuLandingAnimation::Animate() {
    animated = true;
    // The first sound (0.5 s) is the title's whoosh, the second (1.1 s) its bounces, the
    // third (2.3 s) the pig's squeak and the fourth (3.0 s) the sparkles.
    if (titleBoard != nullptr) {
        Transform& title = titleBoard->transform();
        const Vector3 rest = title.localPosition();
        title.SetLocalPosition(rest + Vector3(0.0F, kTitleDropHeight, 0.0F));
        // The drop lasts from 0.5 s to 1.4 s.
        Tween::LocalMoveY(title, rest.y, 0.9F).SetDelay(0.5F).SetEase(eEase::OUT_BOUNCE);
    }
    float delay = 1.1F;
    for (GameObject* button : themeButtons) {
        if (button == nullptr) continue;
        PopIn(*button, delay, 0.5F);
        // Buttons start at 1.1 s, 1.3 s, 1.5 s and so on; a missing one takes up no slot.
        delay += 0.2F;
    }
    if (balloonPig != nullptr) {
        Transform& pig = balloonPig->transform();
        const Vector3 rest = pig.localPosition();
        pig.SetLocalPosition(rest - Vector3(0.0F, kPigRiseDepth, 0.0F));
        Tween::LocalMoveY(pig, rest.y, kPigRiseEnd - kPigRiseStart)
            .SetDelay(kPigRiseStart)
            .SetEase(eEase::OUT_CUBIC);
    }
    for (GameObject* button : roundButtons) {
        if (button != nullptr) PopIn(*button, 2.3F, 0.45F);
    }
    float sparkleDelay = 3.0F;
    for (GameObject* sparkle : sparkles) {
        if (sparkle == nullptr) continue;
        PopIn(*sparkle, sparkleDelay, 0.4F);
        sparkleDelay += 0.12F;
    }
}
