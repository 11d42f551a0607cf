#include "game/services/ads/EmptyPrimaryAdNetwork.h"

namespace {
// Without a banner there is nothing to make room for: its height is 0.
class EmptyBannerView final : public AdBannerView {
public:
    void Load() override {}
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
    float GetHeightInPixels() const override { return 0.0F; }
};
}  // namespace

void EmptyPrimaryAdNetwork::Initialize(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

std::unique_ptr<AdBannerView> EmptyPrimaryAdNetwork::CreateTopBanner(std::string_view /*unitId*/) {
    return std::make_unique<EmptyBannerView>();
}

void EmptyPrimaryAdNetwork::LoadInterstitial(std::string_view /*unitId*/, InterstitialLoaded onLoaded) {
    onLoaded(nullptr, "no advert on this platform");
}
