/*
 * Runs the game's adverts over three network clients. OnCreate claims the single instance and
 * configures the networks; after that RequestInterstitialAd stocks full-screen adverts and
 * PlayInterstitialAd spends them, with the timer deciding whether one may show. Load results come
 * back through callbacks: the primary network hands over an advert object owned here, while the
 * second only sets hasSecondNetworkAd. The child-safe network keeps its own stock and is polled.
 * Banners take a separate path, one view for each slot, and FitTopHUD makes room for them.
 */
#include "game/services/ads/Ads.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/services/ads/GenericStats.h"
#include "game/ui/UiBuilder.h"

#include <cmath>

ClassWide<Ads*> Ads::instance = nullptr;

const std::string Ads::kSecondNetworkInterstitialUnit = "snoutabout_interstitial";
const std::string Ads::kAmazonPrimaryInterstitialID = "ca-app-pub-1000000000000000/2000000001";
const std::string Ads::kAmazonPrimaryBannerID = "ca-app-pub-1000000000000000/2000000002";

namespace {
#ifdef __ANDROID__
constexpr bool kIsAndroid = true;
#else
constexpr bool kIsAndroid = false;
#endif

using eKind = ChildSafeAdNetwork::eKind;
}  // namespace

void Ads::OnCreate() {
    // A later copy leaves here with its network pointers possibly still null, which is why Update
    // checks instance before using them and OnDestroy checks it before clearing the live
    // controller's pointer.
    if (instance != nullptr) {
        GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
    GameObject::DontDestroyOnLoad(gameObject());
    // Must come before the first use of a network below, since the builder may have left any slot
    // null.
    networks.CompleteWithLaunchStandIns();

    networks.childSafe->Initialize(false);
    if (GenericStats::IsAmazon()) {
        primaryInterstitialID = kAmazonPrimaryInterstitialID;
        primaryBannerID = kAmazonPrimaryBannerID;
    }
    // The swap happens once, here, so the later availability checks, loads and plays all use the
    // same placement.
    if (IsMobile()) intersAdID = mobileIntersAdID;
    networks.childSafe->SetTestMode(eKind::INTERSTITIAL, false);
    networks.childSafe->SetTestMode(eKind::VIDEO, false);

    // The child-directed settings go in before Initialize, as the consent data does for the second
    // network below, so both start with them in place.
    networks.primary->SetRequestConfiguration(AdRequestConfiguration{
        .tagForChildDirectedTreatment = true, .tagForUnderAgeOfConsent = true, .maxAdContentRating = "G"});
    networks.primary->Initialize([] {});

    networks.second->SetConsentMetaData("gdpr", "consent", "false");
    networks.second->SetConsentMetaData("privacy", "consent", "false");
    networks.second->Initialize(secondNetworkGameID, false);
}

void Ads::Update() {
    if (instance != this) return;
    // At exactly 0 an advert is still blocked; the first frame with a positive delta takes the
    // timer below 0 and opens the way. A time scale of zero freezes the cooldown.
    timer -= Time::DeltaTime();
    networks.primary->Update();
}

void Ads::OnApplicationQuit() {
    if (instance == this) DestroyBanners();
}

void Ads::OnDestroy() {
    if (instance != this) return;
    // The adverts go while their networks still exist, because a view's Destroy may call back into
    // its network, as the demonstration banner's does.
    DestroyBanners();
    if (primaryInterstitial) {
        primaryInterstitial->Destroy();
        primaryInterstitial.reset();
    }
    instance = nullptr;
}

void Ads::RequestBanner() { RequestBannerView(primaryBanner); }

void Ads::RequestBannerAirHockey() { RequestBannerView(primaryBannerAirHockey); }

// Takes the slot by reference so that both banners share one path. A hidden banner comes back
// without a new load, because the slot stays filled until DestroyBanners empties it.
void Ads::RequestBannerView(std::unique_ptr<AdBannerView>& view) {
    if (view) {
        view->Show();
        return;
    }
    view = networks.primary->CreateTopBanner(primaryBannerID);
    view->Load();
}

void Ads::MoveTopHUD() { FitTopHUD(primaryBanner.get()); }

void Ads::MoveTopHUDAirHockey() { FitTopHUD(primaryBannerAirHockey.get()); }

void Ads::FitTopHUD(const AdBannerView* view) {
    GameObject* topHUD = GameObject::FindWithTag("TopHUD");
    // GetChild needs an index below the child count, so a display without the spacer is left
    // alone.
    if (topHUD == nullptr || topHUD->childCount() <= UiBuilder::kTopHudSpacerChild) return;
    auto* spacer = topHUD->GetChild(UiBuilder::kTopHudSpacerChild).GetComponent<RectTransform>();
    const GameObject* canvas = GameObject::FindWithTag("Canvas");
    if (spacer == nullptr || canvas == nullptr) return;
    const float canvasScale = canvas->transform().localScale().y;
    if (canvasScale <= 0.0F) return;
    // No view counts as height 0, which collapses the spacer.
    const float bannerHeight = view != nullptr ? view->GetHeightInPixels() : 0.0F;
    // The banner is measured in screen pixels but sizeDelta in canvas units: 150 pixels at a
    // canvas scale of 1.5 become 100 units.
    spacer->sizeDelta.y = bannerHeight / canvasScale;
}

void Ads::HideBanner() {
    if (primaryBanner) primaryBanner->Hide();
    if (primaryBannerAirHockey) primaryBannerAirHockey->Hide();
}

void Ads::RequestInterstitialAd() {
    if (!networks.childSafe->IsAvailable(eKind::INTERSTITIAL, intersAdID)) {
        networks.childSafe->Load(eKind::INTERSTITIAL, intersAdID);
    }
    if (!networks.childSafe->IsAvailable(eKind::VIDEO, videoAdID)) {
        networks.childSafe->Load(eKind::VIDEO, videoAdID);
    }
    // A primary advert that can still show is kept, and only the second network may need a load.
    if (PrimaryInterstitialCanShow()) {
        if (!hasSecondNetworkAd) networks.second->Load(kSecondNetworkInterstitialUnit, *this);
        return;
    }
    // What is stored here can no longer show, for instance because it has been shown already, so
    // it is released before a replacement is requested.
    if (primaryInterstitial) {
        primaryInterstitial->Destroy();
        primaryInterstitial.reset();
    }
    // The network owns the callback and dies with this controller, so it never outlives it.
    networks.primary->LoadInterstitial(
        primaryInterstitialID,
        [this](std::unique_ptr<PrimaryInterstitialAd> ad, const std::string& /*error*/) {
            StorePrimaryInterstitial(std::move(ad));
        });
    if (!hasSecondNetworkAd) networks.second->Load(kSecondNetworkInterstitialUnit, *this);
}

void Ads::StorePrimaryInterstitial(std::unique_ptr<PrimaryInterstitialAd> ad) {
    // A failed load arrives as null and leaves the stored advert, if there is one, in place.
    if (!ad) return;
    Log::Info("Interstitial ad loaded with response : " + ad->GetResponseInfo().value_or(""));
    // Two requests made before either load arrives will both deliver; the later advert replaces
    // the earlier one, which has to be destroyed first.
    if (primaryInterstitial) primaryInterstitial->Destroy();
    primaryInterstitial = std::move(ad);
}

bool Ads::PrimaryInterstitialCanShow() const {
    return primaryInterstitial && primaryInterstitial->CanShowAd();
}

// Tests the same cooldown and the same four sources as PlayInterstitialAd. The two must change
// together, or callers would be promised an advert that does not play.
bool Ads::HasInterstitialAd() const {
    if (timer >= 0.0F) return false;
    return networks.childSafe->IsAvailable(eKind::VIDEO, videoAdID) ||
           networks.childSafe->IsAvailable(eKind::INTERSTITIAL, intersAdID) || PrimaryInterstitialCanShow() ||
           hasSecondNetworkAd;
}

void Ads::PlayInterstitialAd() {
    // The timer is restarted only inside a branch that shows something, so a call that finds no
    // advert costs no cooldown and the next call may try again at once.
    if (!(timer < 0.0F)) return;
    ChildSafeAdNetwork& childSafe = *networks.childSafe;
    if (childSafe.IsAvailable(eKind::VIDEO, videoAdID)) {
        childSafe.SetParentalGate(eKind::VIDEO, false);
        childSafe.ForcePortrait(eKind::VIDEO);
        childSafe.EnableBackButton(eKind::VIDEO);
        childSafe.EnableCloseButton();
        childSafe.EnableCloseAtEnd();
        childSafe.Play(eKind::VIDEO, videoAdID);
        timer = kCooldownSeconds;
        Log::Info("Child-safe ad network video shown");
    } else if (childSafe.IsAvailable(eKind::INTERSTITIAL, intersAdID)) {
        childSafe.SetParentalGate(eKind::INTERSTITIAL, false);
        childSafe.ForcePortrait(eKind::INTERSTITIAL);
        childSafe.EnableBackButton(eKind::INTERSTITIAL);
        childSafe.Play(eKind::INTERSTITIAL, intersAdID);
        timer = kCooldownSeconds;
        Log::Info("Child-safe ad network interstitial shown");
    } else if (PrimaryInterstitialCanShow()) {
        // The shown advert stays stored; once its CanShowAd turns false, the next
        // RequestInterstitialAd destroys and replaces it.
        primaryInterstitial->Show();
        timer = kCooldownSeconds;
        Log::Info("Primary ad network interstitial shown");
    } else if (hasSecondNetworkAd) {
        timer = kCooldownSeconds;
        networks.second->Show(kSecondNetworkInterstitialUnit, *this);
        // This flag is the only record of the second network's stock; clearing it lets the next
        // RequestInterstitialAd load again.
        hasSecondNetworkAd = false;
    }
}

bool Ads::IsMobile() { return IsPhone(kIsAndroid, Screen::Width(), Screen::Height(), Screen::Dpi()); }

// Compares the physical diagonal, so orientation does not matter: 1200 by 1600 pixels at 400 dpi
// is 3 by 4 inches, a 5 inch phone, while at 200 dpi it is 10 inches and no phone. An unknown
// density of 0 or less counts as no phone and never reaches the division.
bool Ads::IsPhone(bool isAndroid, int widthPixels, int heightPixels, float dpi) {
    if (!isAndroid || dpi <= 0.0F) return false;
    const double widthInches = widthPixels / static_cast<double>(dpi);
    const double heightInches = heightPixels / static_cast<double>(dpi);
    return std::sqrt(widthInches * widthInches + heightInches * heightInches) < kPhoneDiagonalInches;
}

void Ads::OnInitializationComplete() { Log::Info("Second ad network initialization complete."); }

void Ads::OnInitializationFailed(eInitializationError error, std::string_view message) {
    Log::Info("Second ad network initialization failed: " + NameOf(error) + " - " + std::string(message));
}

void Ads::OnSecondNetworkAdLoaded(std::string_view /*adUnitId*/) { hasSecondNetworkAd = true; }

// Leaves hasSecondNetworkAd as it is; while that is false, each RequestInterstitialAd asks again.
void Ads::OnSecondNetworkFailedToLoad(std::string_view adUnitId, eLoadError error, std::string_view message) {
    Log::Info("Error loading Ad Unit: " + std::string(adUnitId) + " - " + NameOf(error) + " - " +
              std::string(message));
}

void Ads::OnSecondNetworkShowFailure(std::string_view adUnitId, eShowError error, std::string_view message) {
    Log::Info("Error showing Ad Unit " + std::string(adUnitId) + ": " + NameOf(error) + " - " +
              std::string(message));
}

// May run at quit and again on destruction; the reset leaves the second pass nothing to do.
void Ads::DestroyBanners() {
    // The list holds pointers to the slots because a unique_ptr cannot be copied into it.
    for (std::unique_ptr<AdBannerView>* view : {&primaryBanner, &primaryBannerAirHockey}) {
        if (*view) {
            (*view)->Destroy();
            view->reset();
        }
    }
}
