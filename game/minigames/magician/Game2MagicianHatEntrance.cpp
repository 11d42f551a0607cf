#include "game/minigames/magician/Game2MagicianHatEntrance.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

void Game2MagicianHatEntrance::OnCreate() {
    restPosition = transform().localPosition();
    // The progress runs from 0 to 1 whatever the object's state, so a rewind always starts
    // from the same offset and transparency.
    entrance =
        Tween::To(
            gameObject(), [] { return 0.0F; }, [this](float progress) { Apply(progress); }, 1.0F, duration)
            .SetEase(ease)
            .SetDelay(delay)
            .SetAutoKill(false);
    entrance.Pause();
}

void Game2MagicianHatEntrance::Restart() {
    entrance.Rewind();
    entrance.Play();
}

void Game2MagicianHatEntrance::Apply(float progress) {
    transform().SetLocalPosition(restPosition + startOffset * (1.0F - progress));
    if (auto* sprite = gameObject().GetComponent<SpriteRenderer>()) {
        sprite->color.a = std::clamp(progress * 2.0F, 0.0F, 1.0F);
    }
}
