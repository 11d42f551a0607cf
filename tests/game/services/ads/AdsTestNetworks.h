/*
 * Records what the advert controller asks of its networks and lets a test decide how they answer.
 * The networks and the banner and interstitial objects they make share one AdsCallLog, so the
 * order of calls across networks is kept. TestAdNetworks builds the set, and CreateAds moves it
 * into a new controller while the test keeps references for steering. Answers come at different
 * times: a primary interstitial waits for Update, while the second network reports a filled load
 * inside Load itself. Questions such as IsAvailable or CanShowAd, and Update, leave no entry in
 * the log.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/services/ads/Ads.h"
#include "tests/harness/TestApp.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Stand-ins for the three network clients that tests steer: which adverts fill, and a log
// of every call in order that outlives the controller that owns them.
struct AdsCallLog {
    // Each entry is the owner and method, then any arguments, such as "childSafe.Play video 2".
    // Tests compare this text exactly, so changing a format here means changing their expectations
    // too.
    std::vector<std::string> calls;

    // Matches whole entries, not prefixes: "primary.LoadInterstitial" without its unit id finds
    // nothing.
    bool Has(const std::string& call) const {
        for (const std::string& made : calls) {
            if (made == call) return true;
        }
        return false;
    }
    int Count(const std::string& call) const {
        int count = 0;
        for (const std::string& made : calls) count += made == call ? 1 : 0;
        return count;
    }
};

// Anything other than VIDEO is written as "interstitial", so a further kind would need its own
// case to be told apart in the log.
inline std::string KindName(ChildSafeAdNetwork::eKind kind) {
    return kind == ChildSafeAdNetwork::eKind::VIDEO ? "video" : "interstitial";
}

// The entries carry no unit id, so two banners can be counted in the log but not told apart. The
// height is fixed when the view is made.
class TestBannerView final : public AdBannerView {
public:
    TestBannerView(std::shared_ptr<AdsCallLog> callLog, float bannerHeight)
        : log(std::move(callLog)), height(bannerHeight) {}
    void Load() override { log->calls.push_back("banner.Load"); }
    void Show() override { log->calls.push_back("banner.Show"); }
    void Hide() override { log->calls.push_back("banner.Hide"); }
    void Destroy() override { log->calls.push_back("banner.Destroy"); }
    float GetHeightInPixels() const override { return height; }

private:
    std::shared_ptr<AdsCallLog> log;
    float height;
};

// An advert that can be shown once. Whether it starts out showable, and the response text it
// carries, are set when the network delivers it.
class TestPrimaryInterstitial final : public PrimaryInterstitialAd {
public:
    TestPrimaryInterstitial(std::shared_ptr<AdsCallLog> callLog, bool showable,
                            std::optional<std::string> adInfo)
        : log(std::move(callLog)), canShow(showable), info(std::move(adInfo)) {}
    bool CanShowAd() const override { return canShow; }
    void Show() override {
        // Logged without looking at canShow, so a controller that shows an advert without asking
        // first still leaves a trace.
        log->calls.push_back("primary.ShowInterstitial");
        canShow = false;
    }
    // Records the call and frees nothing; the object itself goes when its unique_ptr does.
    void Destroy() override { log->calls.push_back("primary.DestroyInterstitial"); }
    std::optional<std::string> GetResponseInfo() const override { return info; }

private:
    std::shared_ptr<AdsCallLog> log;
    bool canShow;
    std::optional<std::string> info;
};

class TestPrimaryNetwork final : public PrimaryAdNetwork {
public:
    explicit TestPrimaryNetwork(std::shared_ptr<AdsCallLog> callLog) : log(std::move(callLog)) {}

    void SetRequestConfiguration(const AdRequestConfiguration& configuration) override {
        log->calls.push_back("primary.SetRequestConfiguration childDirected=" +
                             std::to_string(configuration.tagForChildDirectedTreatment) +
                             " underAgeOfConsent=" + std::to_string(configuration.tagForUnderAgeOfConsent) +
                             " rating=" + configuration.maxAdContentRating);
    }
    void Initialize(std::function<void()> onComplete) override {
        log->calls.push_back("primary.Initialize");
        // Completion is reported before Initialize returns, but after its own entry, so any
        // network call made by the callback is logged behind "primary.Initialize". The callback
        // must not be empty, since calling an empty std::function throws.
        onComplete();
    }
    std::unique_ptr<AdBannerView> CreateTopBanner(std::string_view unitId) override {
        log->calls.push_back("primary.CreateTopBanner " + std::string(unitId));
        // A banner is made whatever fills says. It copies bannerHeight now, so a test that wants
        // another height must set it before the request.
        return std::make_unique<TestBannerView>(log, bannerHeight);
    }
    // Loads arrive on the next Update, as a network's callbacks would.
    void LoadInterstitial(std::string_view unitId, InterstitialLoaded onLoaded) override {
        log->calls.push_back("primary.LoadInterstitial " + std::string(unitId));
        // Several loads may wait here at once; they are answered together, in the order they were
        // asked for.
        pending.push_back(std::move(onLoaded));
    }
    void Update() override {
        std::vector<InterstitialLoaded> arrived;
        // The waiting callbacks are moved out first because a callback may ask for another
        // interstitial. That request then joins the emptied list and is answered on the next
        // Update, instead of growing the vector being looped over.
        arrived.swap(pending);
        for (InterstitialLoaded& onLoaded : arrived) {
            if (fills) {
                onLoaded(std::make_unique<TestPrimaryInterstitial>(log, canShow, responseInfo), "");
            } else {
                // A failed load hands over a null advert with a reason, so the receiver has to
                // check the pointer.
                onLoaded(nullptr, "no fill");
            }
        }
    }

    // The interstitial settings are read when Update delivers, not when the load is asked for, so
    // a test may still change them in between. Loads fail unless a test turns this on.
    bool fills = false;
    bool canShow = true;
    std::optional<std::string> responseInfo = "test response";
    float bannerHeight = 84.0F;

private:
    std::shared_ptr<AdsCallLog> log;
    std::vector<InterstitialLoaded> pending;
};

class TestChildSafeNetwork final : public ChildSafeAdNetwork {
public:
    explicit TestChildSafeNetwork(std::shared_ptr<AdsCallLog> callLog) : log(std::move(callLog)) {}

    void Initialize(bool networkLogging) override {
        // std::to_string turns a bool into 1 or 0, which is why the log reads "logging=0" and not
        // "logging=false".
        log->calls.push_back("childSafe.Initialize logging=" + std::to_string(networkLogging));
    }
    void SetTestMode(eKind kind, bool testMode) override {
        log->calls.push_back("childSafe.SetTestMode " + KindName(kind) + "=" + std::to_string(testMode));
    }
    bool IsAvailable(eKind kind, int placement) const override {
        // Only the test puts entries in this set. Load is logged but makes nothing available, so a
        // placement must be inserted by hand before the controller can find it.
        return available.contains({kind, placement});
    }
    void Load(eKind kind, int placement) override {
        log->calls.push_back("childSafe.Load " + KindName(kind) + " " + std::to_string(placement));
    }
    void SetParentalGate(eKind kind, bool enabled) override {
        log->calls.push_back("childSafe.SetParentalGate " + KindName(kind) + "=" + std::to_string(enabled));
    }
    void ForcePortrait(eKind kind) override {
        log->calls.push_back("childSafe.ForcePortrait " + KindName(kind));
    }
    void EnableBackButton(eKind kind) override {
        log->calls.push_back("childSafe.EnableBackButton " + KindName(kind));
    }
    void EnableCloseButton() override { log->calls.push_back("childSafe.EnableCloseButton video"); }
    void EnableCloseAtEnd() override { log->calls.push_back("childSafe.EnableCloseAtEnd video"); }
    void Play(eKind kind, int placement) override {
        log->calls.push_back("childSafe.Play " + KindName(kind) + " " + std::to_string(placement));
        // Playing uses the advert up: after Play(VIDEO, 2) the pair is gone and IsAvailable(VIDEO,
        // 2) is false until a test inserts it again. Erasing a pair that is not there does
        // nothing.
        available.erase({kind, placement});
    }

    std::set<std::pair<eKind, int>> available;

private:
    std::shared_ptr<AdsCallLog> log;
};

class TestSecondNetwork final : public SecondAdNetwork {
public:
    explicit TestSecondNetwork(std::shared_ptr<AdsCallLog> callLog) : log(std::move(callLog)) {}

    void SetConsentMetaData(std::string_view category, std::string_view key,
                            std::string_view value) override {
        log->calls.push_back("second.SetConsentMetaData " + std::string(category) + " " + std::string(key) +
                             "=" + std::string(value));
    }
    void Initialize(std::string_view gameId, bool testMode) override {
        log->calls.push_back("second.Initialize " + std::string(gameId) +
                             " test=" + std::to_string(testMode));
    }
    void Load(std::string_view adUnitId, SecondAdNetworkListener& listener) override {
        log->calls.push_back("second.Load " + std::string(adUnitId));
        // The listener hears of the advert before Load returns, with no frame in between. When
        // fills is false it hears nothing, not even a failure; a test that wants one calls the
        // listener itself.
        if (fills) listener.OnSecondNetworkAdLoaded(adUnitId);
    }
    void Show(std::string_view adUnitId, SecondAdNetworkListener& /*listener*/) override {
        // The listener is left alone, so start, click and completion reports have to come from the
        // test.
        log->calls.push_back("second.Show " + std::string(adUnitId));
    }

    bool fills = false;

private:
    std::shared_ptr<AdsCallLog> log;
};

// The three stand-ins before the controller takes them, with handles that stay valid while
// the controller lives.
struct TestAdNetworks {
    // Members are initialised in the order they are declared, so the log must come before the
    // networks that take it, and the owning pointers before the references bound to them.
    std::shared_ptr<AdsCallLog> log = std::make_shared<AdsCallLog>();
    std::unique_ptr<TestPrimaryNetwork> primaryOwned = std::make_unique<TestPrimaryNetwork>(log);
    std::unique_ptr<TestChildSafeNetwork> childSafeOwned = std::make_unique<TestChildSafeNetwork>(log);
    std::unique_ptr<TestSecondNetwork> secondOwned = std::make_unique<TestSecondNetwork>(log);
    // Refers to the network and not to the pointer that owns it. Take moves the ownership but
    // leaves the object where it is, so settings changed through this reference still reach the
    // controller's network.
    TestPrimaryNetwork& primary = *primaryOwned;
    TestChildSafeNetwork& childSafe = *childSafeOwned;
    TestSecondNetwork& second = *secondOwned;

    // Works once: the owning pointers are null afterwards, and a second call would return three
    // null networks. The log stays shared with this struct.
    AdNetworks Take() {
        AdNetworks networks;
        networks.primary = std::move(primaryOwned);
        networks.childSafe = std::move(childSafeOwned);
        networks.second = std::move(secondOwned);
        return networks;
    }
};

// Creates a controller with the given networks as a start-up would, after removing one
// that the app's start-up may already have made.
inline Ads& CreateAds(TestApp& app, TestAdNetworks& networks) {
    if (Ads::instance != nullptr) {
        GameObject::Destroy(Ads::instance->gameObject());
        // The frame lets the old controller go before the next is made. While one is live, a new
        // controller removes itself, and the reference returned below would not last.
        app.StepFrames(1);
    }
    World::ConstructionScope scope;
    Ads& ads = GameObject::Create("Ads").AddComponent<Ads>();
    // The scope stays open until the function returns, so the networks are in place before it
    // closes.
    ads.networks = networks.Take();
    return ads;
}
