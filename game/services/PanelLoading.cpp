#include "game/services/PanelLoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/services/ads/Ads.h"

void PanelLoading::OnStart() { gameObject().SetActive(false); }

void PanelLoading::Update() {
    if (!counting) return;
    timer -= Time::UnscaledDeltaTime();
    // Asked once: a load waits for the end of the frame, and a name without a scene would
    // otherwise log an error every frame.
    if (!loadRequested) Time::ExpectChangeInRealSeconds(timer);
    if (timer <= 0.0F && !loadRequested) {
        loadRequested = true;
        Time::SetTimeScale(1.0F);
        SceneManager::LoadScene(sceneToLoad);
    }
}

void PanelLoading::SceneToLoad(std::string_view sceneName) {
    if (Ads::instance != nullptr) Ads::instance->HideBanner();
    sceneToLoad = sceneName;
    counting = true;
    Time::SetTimeScale(0.0F);
    StartRoutine(PlayAdvertAfterDelay());
}

Routine PanelLoading::PlayAdvertAfterDelay() {
    co_await WaitRealSeconds(kAdvertDelaySeconds);
    if (Ads::instance != nullptr) Ads::instance->PlayInterstitialAd();
}
