/*
 * Drives the advert controller and checks what it asks of its networks. A typical test starts a
 * TestApp, passes a TestAdNetworks to CreateAds, calls the controller's request methods and then
 * reads the shared call log, the controller's public fields or the engine log. The app has to
 * exist before the controller, and launch options have to be applied before the controller is
 * created. A TestAdNetworks gives its networks away on creation, so each controller gets a new
 * one.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Screen.h"
#include "game/services/ads/Ads.h"
#include "game/services/ads/GenericStats.h"
#include "tests/game/services/ads/AdsTestNetworks.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

namespace {
// Compared as a whole vector, so a missing, extra or reordered call fails the test. The entries
// must match the text built by the recording networks character for character, with flags written
// as 0 or 1.
const std::vector<std::string> kCreationCalls = {
    "childSafe.Initialize logging=0",
    "childSafe.SetTestMode interstitial=0",
    "childSafe.SetTestMode video=0",
    "primary.SetRequestConfiguration childDirected=1 underAgeOfConsent=1 rating=G",
    "primary.Initialize",
    "second.SetConsentMetaData gdpr consent=false",
    "second.SetConsentMetaData privacy consent=false",
    "second.Initialize 4000001 test=0",
};

LaunchOptions WithStore(std::string store) {
    LaunchOptions options;
    options.store = std::move(store);
    return options;
}
}  // namespace

TEST(AdsCreation, ConfiguresEveryNetworkForChildrenInOrder) {
    TestApp app;
    TestAdNetworks networks;
    Ads& ads = CreateAds(app, networks);
    EXPECT_EQ(Ads::instance, &ads);
    // No frame is stepped after creation, so the whole sequence must be logged by the time
    // CreateAds returns.
    EXPECT_EQ(networks.log->calls, kCreationCalls);
    EXPECT_EQ(ads.timer, 0.0F);
    EXPECT_FALSE(ads.hasSecondNetworkAd);
}

TEST(AdsCreation, LaterCopyRemovesItselfAndTouchesNoNetwork) {
    TestApp app;
    TestAdNetworks first;
    Ads& live = CreateAds(app, first);
    TestAdNetworks second;
    std::shared_ptr<AdsCallLog> secondLog = second.log;
    GameObject* copyObject = nullptr;
    {
        // The networks are assigned while the scope is still open, the same order CreateAds uses.
        // The copy therefore has networks it could have called, which gives the empty log below
        // its meaning.
        World::ConstructionScope scope;
        copyObject = &GameObject::Create("Ads");
        copyObject->AddComponent<Ads>().networks = second.Take();
    }
    // The instance is checked before and after the frame: the copy must neither take it over when
    // created nor clear it when it goes.
    EXPECT_EQ(Ads::instance, &live);
    app.StepFrames(1);
    // Both objects are named "Ads", so the lookup by name and the count of one together show that
    // the copy is the one that went.
    EXPECT_EQ(GameObject::Find("Ads"), &live.gameObject());
    EXPECT_EQ(GameObject::FindObjectsOfType<Ads>().size(), 1U);
    EXPECT_TRUE(secondLog->calls.empty());
    EXPECT_EQ(Ads::instance, &live);
}

TEST(AdsCreation, LiveControllerSurvivesSceneLoads) {
    TestApp app;
    SceneManager::Register("Other", [] { GameObject::Create("OtherRoot"); });
    TestAdNetworks networks;
    Ads& ads = CreateAds(app, networks);
    // The banner is requested before the load so that a controller torn down with its old scene
    // would leave a "banner.Destroy" in the log.
    ads.RequestBanner();
    SceneManager::LoadScene("Other");
    app.StepFrames(2);
    // Surviving means nothing unless the scene really changed, so the test stops here if it did
    // not.
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Other");
    EXPECT_EQ(Ads::instance, &ads);
    EXPECT_TRUE(ads.IsBannerActive());
    EXPECT_FALSE(networks.log->Has("banner.Destroy"));
}

TEST(AdsCreation, DestroyingTheControllerFreesBannersAndInterstitial) {
    TestApp app;
    TestAdNetworks networks;
    // Without this the test network answers the load with a null advert, and there would be no
    // interstitial to destroy.
    networks.primary.fills = true;
    Ads& ads = CreateAds(app, networks);
    ads.RequestBanner();
    ads.RequestBannerAirHockey();
    ads.RequestInterstitialAd();
    // The load only queues its callback, which the test network's Update delivers, so a frame has
    // to pass before the interstitial can arrive.
    app.StepFrames(1);
    ASSERT_NE(ads.primaryInterstitial, nullptr);
    GameObject::Destroy(ads.gameObject());
    app.StepFrames(1);
    EXPECT_EQ(Ads::instance, nullptr);
    // The ordinary banner and the air hockey banner log the same text, so two entries mean one for
    // each view.
    EXPECT_EQ(networks.log->Count("banner.Destroy"), 2);
    EXPECT_EQ(networks.log->Count("primary.DestroyInterstitial"), 1);
}

TEST(AdsCreation, QuittingDestroysBothBannerViews) {
    TestApp app;
    TestAdNetworks networks;
    Ads& ads = CreateAds(app, networks);
    ads.RequestBanner();
    ads.RequestBannerAirHockey();
    // No frame follows the quit notice, so both views must be destroyed within this call.
    World::NotifyQuit();
    EXPECT_EQ(networks.log->Count("banner.Destroy"), 2);
    EXPECT_FALSE(ads.IsBannerActive());
    EXPECT_FALSE(ads.IsBannerActiveAirHockey());
}

TEST(AdsStore, TargetStoreIsTheBuildsUnlessTheCommandLineNamesOne) {
    {
        // This app ends with the inner block, before the next one starts with default options. The
        // second half then shows that the earlier "Amazon" choice does not carry over.
        TestApp app("MainMenu", 1234, WithStore("Amazon"));
        GenericStats::ApplyLaunchOptions();
        EXPECT_EQ(GenericStats::TargetStore, "Amazon");
        EXPECT_TRUE(GenericStats::IsAmazon());
    }
    TestApp app;
    GenericStats::ApplyLaunchOptions();
    EXPECT_EQ(GenericStats::TargetStore, SNOUT_TARGET_STORE);
}

TEST(AdsStore, AmazonBuildUsesItsOwnPrimaryUnits) {
    struct Case {
        std::string store;
        std::string interstitial;
        std::string banner;
    };
    // A controller attached to no object, used only to read the default unit ids.
    const Ads defaults;
    const std::vector<Case> cases = {
        {"Google", defaults.primaryInterstitialID, defaults.primaryBannerID},
        {"Amazon", Ads::kAmazonPrimaryInterstitialID, Ads::kAmazonPrimaryBannerID},
    };
    // If the two stores shared an id, the Amazon case would pass even with the default units in
    // use, so the ids must differ first.
    ASSERT_NE(defaults.primaryInterstitialID, Ads::kAmazonPrimaryInterstitialID);
    ASSERT_NE(defaults.primaryBannerID, Ads::kAmazonPrimaryBannerID);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.store);
        TestApp app("MainMenu", 1234, WithStore(test.store));
        // The store is settled before CreateAds, so the controller sees it from its creation on.
        GenericStats::ApplyLaunchOptions();
        TestAdNetworks networks;
        Ads& ads = CreateAds(app, networks);
        ads.RequestBanner();
        ads.RequestInterstitialAd();
        // Both requests are logged as they are made, with the unit id at the end, so no frame is
        // needed and the id must match in full.
        EXPECT_TRUE(networks.log->Has("primary.CreateTopBanner " + test.banner));
        EXPECT_TRUE(networks.log->Has("primary.LoadInterstitial " + test.interstitial));
    }
}

// The diagonal is the root of the summed squares of width and height in inches. 2399 pixels at 400
// dpi is 5.9975 inches, giving about 6.498 with the 2.5 inch side, just under the limit. The small
// phone comes to about 5.0 inches and the tablet to about 9.7. The limit itself is not a phone,
// and neither is a screen whose dpi is 0, for which no size can be worked out.
TEST(AdsPhone, ScreenDiagonalBelowSixAndAHalfInchesOnAndroidIsAPhone) {
    struct Case {
        const char* name;
        bool android;
        int width;
        int height;
        float dpi;
        bool phone;
    };
    // 1000 × 2400 at 400 dpi is 2.5 × 6 inches: a diagonal of exactly 6.5.
    const Case cases[] = {
        {"exactly 6.5 inches", true, 1000, 2400, 400.0F, false},
        {"just below 6.5 inches", true, 1000, 2399, 400.0F, true},
        {"small phone", true, 1080, 1920, 440.0F, true},
        {"tablet", true, 1536, 2048, 264.0F, false},
        {"small screen off Android", false, 1080, 1920, 440.0F, false},
        {"unknown dpi", true, 1080, 1920, 0.0F, false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Ads::IsPhone(test.android, test.width, test.height, test.dpi), test.phone) << test.name;
    }
}

TEST(AdsPhone, DesktopKeepsTheTabletInterstitialPlacement) {
    TestApp app;
    // Kept so that the last line can put it back for the tests that follow.
    const float dpi = Screen::Dpi();
    Screen::SetSize(1080, 1920);
    // 1080 × 1920 at 440 dpi counts as a phone on Android, so the platform alone must be what
    // keeps the default placement here.
    Screen::SetDpi(440.0F);
    TestAdNetworks networks;
    Ads& ads = CreateAds(app, networks);
    const Ads defaults;
    EXPECT_FALSE(Ads::IsMobile());
    EXPECT_EQ(ads.intersAdID, defaults.intersAdID);
    Screen::SetDpi(dpi);
}

// The test plays the network's part and calls the listener methods on the controller directly,
// because the recording network's Show reports nothing back.
TEST(AdsSecondNetworkListener, ReportsAreLoggedWithTheirTexts) {
    TestApp app;
    TestAdNetworks networks;
    Ads& ads = CreateAds(app, networks);
    using Listener = SecondAdNetworkListener;
    ads.OnSecondNetworkFailedToLoad("unit_a", Listener::eLoadError::NO_FILL, "nothing to show");
    ads.OnSecondNetworkShowFailure("unit_b", Listener::eShowError::NOT_READY, "not loaded");
    ads.OnInitializationComplete();
    ads.OnInitializationFailed(Listener::eInitializationError::INVALID_ARGUMENT, "bad game id");
    EXPECT_TRUE(Log::Contains("Error loading Ad Unit: unit_a - NO_FILL - nothing to show"));
    EXPECT_TRUE(Log::Contains("Error showing Ad Unit unit_b: NOT_READY - not loaded"));
    EXPECT_TRUE(Log::Contains("Second ad network initialization complete."));
    EXPECT_TRUE(Log::Contains("Second ad network initialization failed: INVALID_ARGUMENT - bad game id"));

    // Counted after the four reports above, so the start, click and completion reports that follow
    // must add no line at all.
    const std::size_t lines = Log::Lines().size();
    ads.OnSecondNetworkShowStart("unit_b");
    ads.OnSecondNetworkShowClick("unit_b");
    ads.OnSecondNetworkShowComplete("unit_b", Listener::eShowCompletionState::COMPLETED);
    EXPECT_EQ(Log::Lines().size(), lines);
    // Failures and show reports must leave the flag false; it turns true with the load report for
    // the interstitial unit below.
    EXPECT_FALSE(ads.hasSecondNetworkAd);
    ads.OnSecondNetworkAdLoaded(Ads::kSecondNetworkInterstitialUnit);
    EXPECT_TRUE(ads.hasSecondNetworkAd);
}
