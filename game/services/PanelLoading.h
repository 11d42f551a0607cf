#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>

// Covers a scene change that may show a full-screen advert. It hides itself on its first
// frame; a caller about to leave the scene shows it and calls SceneToLoad. The game behind
// it stands still (time scale 0) and the scene opens 2 s of real time after the panel became
// visible, whether an advert showed or not, with the time scale back at 1.
class PanelLoading final : public Behaviour {
public:
    static constexpr float kAdvertDelaySeconds = 0.5F;

    float timer = 2.0F;
    std::string sceneToLoad;

    void OnStart() override;
    void Update() override;

    // Call right after making the panel visible.
    void SceneToLoad(std::string_view sceneName);

private:
    Routine PlayAdvertAfterDelay();

    bool loadRequested = false;
    bool counting = false;
};
