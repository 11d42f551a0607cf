/*
 * Runs the other-apps page: it orders and places the banners once on creation, then watches for
 * the back key and for drags. A banner's place follows from its sibling index, so any shuffle must
 * come before the layout, and the banners must be in the list by then.
 */
#include "game/menus/MoreAppsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/menus/PublisherLinks.h"
#include "game/scenenames/MenuSceneNames.h"
#include "game/services/SoundManager.h"

void MoreAppsManager::OnCreate() {
    // Only the key's presence counts; a stored 0 shuffles as well.
    if (Prefs::HasKey("MoreAppsShuffle")) ShuffleBanners();
    LayoutBanners();
}

void MoreAppsManager::Update() {
    if (Input::GetKeyDown(eKey::ESCAPE)) {
        BackButtonClicked();
        return;
    }
    const bool dragging = bannerList != nullptr && bannerList->IsDragging();
    // Plays once as a drag begins, not on every frame of it.
    if (dragging && !wasDragging) PlaySlideSound();
    wasDragging = dragging;
}

void MoreAppsManager::BackButtonClicked() {
    Prefs::SetInt("BackToMenu", 1);
    SoundManager::Get().PlayButtonSound();
    SceneManager::LoadScene(MenuSceneNames::kMainMenu);
}

void MoreAppsManager::PlaySlideSound() { SoundManager::Get().PlayCameraSlideSound(); }

void MoreAppsManager::OpenApp(int number) {
    PublisherLinks::Open(PublisherLinks::OtherApp(number), "another app");
}

void MoreAppsManager::ShuffleBanners() {
    // Each banner in turn moves to a fresh random place; not every order is equally likely.
    const int count = static_cast<int>(banners.size());
    for (GameObject* banner : banners) {
        if (banner != nullptr) banner->SetSiblingIndex(Random::Range(0, count));
    }
}

void MoreAppsManager::LayoutBanners() {
    for (GameObject* banner : banners) {
        if (banner == nullptr) continue;
        auto* frame = banner->GetComponent<RectTransform>();
        if (frame == nullptr) continue;
        // The position set is that of the pivot, so the height above the pivot is taken off the
        // top. For sibling index 2 the top is -40 - 920 = -960; a banner 420 high with its pivot
        // in the middle goes to -1170.
        const float top = firstBannerY - bannerSpacing * static_cast<float>(banner->GetSiblingIndex());
        frame->SetAnchoredPosition(
            {frame->anchoredPosition().x, top - frame->sizeDelta.y * (1.0F - frame->pivot.y)});
    }
}
