/*
 * Imitates the primary ad network, drawing through a single DemoAdOverlay. Banner views and
 * interstitials keep a reference to the network and reach the overlay through it, so they must not
 * outlive it. Interstitial loads wait in pendingLoads until an Update finds their time reached, so
 * nothing is delivered unless Update keeps being called. Network and overlay hold raw pointers to
 * each other, and whichever goes first clears the other's.
 */
#include "game/services/ads/DemoPrimaryAdNetwork.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "game/services/ads/DemoAdOverlay.h"

#include <algorithm>
#include <cmath>

namespace {
// Screens report 160 dots per inch for one density-independent point per pixel.
constexpr float kBaselineDpi = 160.0F;

class DemoBannerView final : public AdBannerView {
public:
    DemoBannerView(DemoPrimaryAdNetwork& owner, int bannerId) : network(owner), id(bannerId) {}

    void Load() override { network.Overlay().AddBanner(id, GetHeightInPixels()); }
    // Only Load may build the overlay; showing, hiding or removing a strip does nothing when there
    // is none, so teardown never creates a new one.
    void Show() override {
        if (DemoAdOverlay* overlay = network.ExistingOverlay()) overlay->SetBannerVisible(id, true);
    }
    void Hide() override {
        if (DemoAdOverlay* overlay = network.ExistingOverlay()) overlay->SetBannerVisible(id, false);
    }
    void Destroy() override {
        if (DemoAdOverlay* overlay = network.ExistingOverlay()) overlay->RemoveBanner(id);
    }
    float GetHeightInPixels() const override { return DemoPrimaryAdNetwork::BannerHeightInPixels(); }

private:
    // The controller frees its banner views before its networks.
    DemoPrimaryAdNetwork& network;
    int id;
};

class DemoInterstitial final : public PrimaryInterstitialAd {
public:
    explicit DemoInterstitial(DemoPrimaryAdNetwork& owner) : network(owner) {}

    bool CanShowAd() const override { return !shown; }
    void Show() override {
        shown = true;
        network.Overlay().ShowCard();
    }
    // Marks the advert as spent, so CanShowAd is false from here on; a card already on screen is
    // left to close by itself.
    void Destroy() override { shown = true; }
    std::optional<std::string> GetResponseInfo() const override { return "demonstration card"; }

private:
    DemoPrimaryAdNetwork& network;
    bool shown = false;
};
}  // namespace

DemoPrimaryAdNetwork::~DemoPrimaryAdNetwork() {
    if (overlay == nullptr) return;
    // Cleared before the overlay is destroyed, so that its OnDestroy does not call back into this
    // network.
    overlay->network = nullptr;
    GameObject::Destroy(overlay->gameObject());
}

void DemoPrimaryAdNetwork::Initialize(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

std::unique_ptr<AdBannerView> DemoPrimaryAdNetwork::CreateTopBanner(std::string_view /*unitId*/) {
    // Counting up before use gives ids 1, 2 and so on, which keeps each view's strip name distinct
    // within the overlay.
    return std::make_unique<DemoBannerView>(*this, ++bannerCount);
}

void DemoPrimaryAdNetwork::LoadInterstitial(std::string_view /*unitId*/, InterstitialLoaded onLoaded) {
    // Real time, as a network's download goes on while the game is paused.
    pendingLoads.emplace_back(Time::UnscaledNow() + kLoadSeconds, std::move(onLoaded));
}

void DemoPrimaryAdNetwork::Update() {
    std::vector<InterstitialLoaded> arrived;
    std::erase_if(pendingLoads, [&arrived](auto& pending) {
        if (Time::UnscaledNow() < pending.first) {
            Time::ExpectChangeInRealSeconds(static_cast<float>(pending.first - Time::UnscaledNow()));
            return false;
        }
        arrived.push_back(std::move(pending.second));
        return true;
    });
    // Called after the list is settled: a callback may ask for another load.
    for (InterstitialLoaded& onLoaded : arrived) onLoaded(std::make_unique<DemoInterstitial>(*this), "");
}

DemoAdOverlay& DemoPrimaryAdNetwork::Overlay() {
    if (overlay == nullptr) overlay = &DemoAdOverlay::Create(*this);
    return *overlay;
}

float DemoPrimaryAdNetwork::BannerHeightInPixels() {
    // The floor of 1 keeps the ratio above zero when the screen reports no density, since the next
    // line divides by it.
    const float pixelsPerPoint = std::max(Screen::Dpi(), 1.0F) / kBaselineDpi;
    const float widthPoints = static_cast<float>(Screen::Width()) / pixelsPerPoint;
    // A width of 1080 pixels at 320 dpi is 540 points; 540 * 50 / 320 rounds to 84 points, or 168
    // pixels. At 1920 pixels and 160 dpi the result of 300 is cut to 90.
    const float heightPoints = std::clamp(std::round(widthPoints * 50.0F / 320.0F), 50.0F, 90.0F);
    return std::round(heightPoints * pixelsPerPoint);
}
