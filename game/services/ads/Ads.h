#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ClassWide.h"
#include "game/services/ads/AdNetworks.h"
#include "game/services/ads/SecondAdNetworkListener.h"

#include <memory>
#include <string>
#include <string_view>

// The advertising controller: the top banner, and full-screen adverts from three networks
// tried in a fixed order, at most one per 60 s of game time. Every network is configured
// for a child audience. One live controller survives every scene load; a later copy
// removes itself.
class Ads final : public Behaviour, public SecondAdNetworkListener {
public:
    static constexpr float kCooldownSeconds = 60.0F;
    static constexpr double kPhoneDiagonalInches = 6.5;

    // The live controller, or null.
    static ClassWide<Ads*> instance;

    // Child-safe network placements; intersAdID becomes mobileIntersAdID on phones.
    int videoAdID = 31001;
    int intersAdID = 31002;
    int mobileIntersAdID = 31003;
    // Primary network units of the Google Play build; the Amazon build has its own.
    std::string primaryInterstitialID = "ca-app-pub-1000000000000000/1000000001";
    std::string primaryBannerID = "ca-app-pub-1000000000000000/1000000002";
    std::string secondNetworkGameID = "4000001";
    // The network clients; those left empty by the builder are the launch's stand-ins.
    // Declared before the adverts, which may refer to their network while they are freed.
    AdNetworks networks;

    std::unique_ptr<PrimaryInterstitialAd> primaryInterstitial;
    std::unique_ptr<AdBannerView> primaryBanner;
    std::unique_ptr<AdBannerView> primaryBannerAirHockey;
    bool hasSecondNetworkAd = false;
    // A full-screen advert may show only while this is below 0; it falls by the scaled
    // frame time from 0, without a floor, and is set to the cooldown by each advert.
    float timer = 0.0F;

    void OnCreate() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Shows the banner, creating and loading its view on the first request.
    void RequestBanner();
    // True once the banner view exists, loaded or not.
    bool IsBannerActive() const { return primaryBanner != nullptr; }
    // Makes the first child of the object tagged "TopHUD" as tall as the banner.
    void MoveTopHUD();
    void RequestBannerAirHockey();
    bool IsBannerActiveAirHockey() const { return primaryBannerAirHockey != nullptr; }
    void MoveTopHUDAirHockey();
    void HideBanner();

    // Asks every network to have a full-screen advert ready.
    void RequestInterstitialAd();
    // True when a full-screen advert could show now.
    bool HasInterstitialAd() const;
    // Shows one full-screen advert if the cooldown is over and a network has one.
    void PlayInterstitialAd();

    // Banner-event handlers for clients that report banner loads; nothing subscribes them,
    // since callers fit the heads-up display themselves.
    void HandleOnAdLoaded() { MoveTopHUD(); }
    void HandleOnAdLoadedAirHockey() { MoveTopHUDAirHockey(); }
    void HandleOnAdClosed() {}

    // An Android device whose screen diagonal is below 6.5 inches.
    static bool IsMobile();
    static bool IsPhone(bool isAndroid, int widthPixels, int heightPixels, float dpi);

    void OnInitializationComplete() override;
    void OnInitializationFailed(eInitializationError error, std::string_view message) override;
    void OnSecondNetworkAdLoaded(std::string_view adUnitId) override;
    void OnSecondNetworkFailedToLoad(std::string_view adUnitId, eLoadError error,
                                     std::string_view message) override;
    void OnSecondNetworkShowFailure(std::string_view adUnitId, eShowError error,
                                    std::string_view message) override;
    void OnSecondNetworkShowStart(std::string_view /*adUnitId*/) override {}
    void OnSecondNetworkShowClick(std::string_view /*adUnitId*/) override {}
    void OnSecondNetworkShowComplete(std::string_view /*adUnitId*/,
                                     eShowCompletionState /*showCompletionState*/) override {}

    // The second network's interstitial unit, the same for loading and showing.
    static const std::string kSecondNetworkInterstitialUnit;
    static const std::string kAmazonPrimaryInterstitialID;
    static const std::string kAmazonPrimaryBannerID;

private:
    void RequestBannerView(std::unique_ptr<AdBannerView>& view);
    static void FitTopHUD(const AdBannerView* view);
    void StorePrimaryInterstitial(std::unique_ptr<PrimaryInterstitialAd> ad);
    bool PrimaryInterstitialCanShow() const;
    void DestroyBanners();
};
