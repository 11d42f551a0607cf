#pragma once

#include "game/services/ads/PrimaryAdNetwork.h"

// The desktop's primary ad network: banner views that stay empty, interstitials that never fill.
class EmptyPrimaryAdNetwork final : public PrimaryAdNetwork {
public:
    void SetRequestConfiguration(const AdRequestConfiguration& /*configuration*/) override {}
    void Initialize(std::function<void()> onComplete) override;
    std::unique_ptr<AdBannerView> CreateTopBanner(std::string_view unitId) override;
    void LoadInterstitial(std::string_view unitId, InterstitialLoaded onLoaded) override;
};
