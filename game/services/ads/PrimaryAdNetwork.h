#pragma once

#include "game/services/ads/AdBannerView.h"
#include "game/services/ads/PrimaryInterstitialAd.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// What every advert request of the primary network declares about its audience.
struct AdRequestConfiguration {
    bool tagForChildDirectedTreatment = false;
    bool tagForUnderAgeOfConsent = false;
    std::string maxAdContentRating;
};

// The primary ad network: the top banner and one kind of full-screen interstitial.
// Callbacks arrive on the main thread, from Update.
class PrimaryAdNetwork {
public:
    // The advert, or null with the reason.
    using InterstitialLoaded =
        std::function<void(std::unique_ptr<PrimaryInterstitialAd> ad, const std::string& error)>;

    PrimaryAdNetwork() = default;
    PrimaryAdNetwork(const PrimaryAdNetwork&) = delete;
    PrimaryAdNetwork& operator=(const PrimaryAdNetwork&) = delete;
    virtual ~PrimaryAdNetwork() = default;

    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // An adaptive banner at full screen width for the current orientation, anchored at the
    // top of the screen; it shows nothing until loaded.
    virtual std::unique_ptr<AdBannerView> CreateTopBanner(std::string_view unitId) = 0;
    virtual void LoadInterstitial(std::string_view unitId, InterstitialLoaded onLoaded) = 0;
    // Delivers what has arrived since the last frame.
    virtual void Update() {}
};
