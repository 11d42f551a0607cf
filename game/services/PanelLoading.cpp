#include "game/services/PanelLoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/services/Ads.h"

void PanelLoading::OnStart() { gameObject().SetActive(false); }

void PanelLoading::Update() {
    timer -= Time::DeltaTime();
    // Asked once: a load waits for the end of the frame, and a name without a scene would
    // otherwise log an error every frame.
    if (timer <= 0.0F && !loadRequested) {
        loadRequested = true;
        SceneManager::LoadScene(sceneToLoad);
    }
}

void PanelLoading::SceneToLoad(std::string_view sceneName) {
    if (Ads::instance != nullptr) Ads::instance->HideBanner();
    sceneToLoad = sceneName;
    StartRoutine(PlayAdvertAfterDelay());
}

Routine PanelLoading::PlayAdvertAfterDelay() {
    co_await WaitSeconds(kAdvertDelaySeconds);
    if (Ads::instance != nullptr) Ads::instance->PlayInterstitialAd();
}
