#pragma once

#include "game/services/ads/PrimaryAdNetwork.h"

#include <utility>
#include <vector>

class DemoAdOverlay;

// The primary network of --demo-ads, so that the advert flow can be seen on the desktop:
// banners are a strip along the top of the screen, and each interstitial load delivers,
// after a short delay of real time, a local full-screen card.
class DemoPrimaryAdNetwork final : public PrimaryAdNetwork {
public:
    static constexpr double kLoadSeconds = 1.5;

    DemoPrimaryAdNetwork() = default;
    ~DemoPrimaryAdNetwork() override;

    void SetRequestConfiguration(const AdRequestConfiguration& /*configuration*/) override {}
    void Initialize(std::function<void()> onComplete) override;
    std::unique_ptr<AdBannerView> CreateTopBanner(std::string_view unitId) override;
    void LoadInterstitial(std::string_view unitId, InterstitialLoaded onLoaded) override;
    void Update() override;

    // The overlay, built on first use.
    DemoAdOverlay& Overlay();
    // The overlay when it exists.
    DemoAdOverlay* ExistingOverlay() const { return overlay; }
    // Called by the overlay when it is destroyed first.
    void OverlayGone() { overlay = nullptr; }
    // An adaptive banner's height: 50 to 90 density-independent points by screen width.
    static float BannerHeightInPixels();

private:
    DemoAdOverlay* overlay = nullptr;
    std::vector<std::pair<double, InterstitialLoaded>> pendingLoads;
    int bannerCount = 0;
};
