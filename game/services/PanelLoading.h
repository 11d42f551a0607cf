#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>

// Covers a scene change that may show a full-screen advert. It hides itself on its first
// frame; a caller about to leave the scene shows it and calls SceneToLoad. The scene then
// opens 2 s of game time after the panel became visible, whether an advert showed or not.
class PanelLoading final : public Behaviour {
public:
    static constexpr float kAdvertDelaySeconds = 0.5F;

    float timer = 2.0F;
    std::string sceneToLoad;

    void OnStart() override;
    void Update() override;

    // Call right after making the panel visible (with the time scale back at 1).
    void SceneToLoad(std::string_view sceneName);

private:
    Routine PlayAdvertAfterDelay();

    bool loadRequested = false;
};
