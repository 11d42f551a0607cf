#pragma once

#include "engine/core/Behaviour.h"

#include <vector>

class GameObject;
class ScrollRect;

// The other-apps page: twelve banners, each opening the Google Play page of another app of
// the publisher. The banners stand in the list in their sibling order; with the preference
// "MoreAppsShuffle" present they are shuffled first.
class MoreAppsManager final : public Behaviour {
public:
    // Siblings under one parent, set by the scene.
    std::vector<GameObject*> banners;
    // The list the banners slide in; its drags play the slide sound.
    ScrollRect* bannerList = nullptr;
    // Top of the first banner and the distance between banners, in list units.
    float firstBannerY = -40.0F;
    float bannerSpacing = 460.0F;

    void OnCreate() override;
    void Update() override;

    void BackButtonClicked();
    void PlaySlideSound();
    // Opens the store page of other app 1 to 12, the order of the banners as designed.
    void OpenApp(int number);

private:
    void ShuffleBanners();
    // Places each banner by its sibling index.
    void LayoutBanners();

    bool wasDragging = false;
};
