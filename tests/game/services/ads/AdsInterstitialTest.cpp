/*
 * Checks when a full-screen advert may show and which network supplies it. The test networks
 * answer as each test sets them and write their calls to one shared log, which is compared with
 * the calls expected. A timer holds adverts back: it falls with game time, an advert may show once
 * it is below zero, and showing one sets it to kCooldownSeconds. A primary interstitial arrives on
 * the frame after its request, so tests step a frame between asking and checking.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/services/ads/Ads.h"
#include "tests/game/services/ads/AdsTestNetworks.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

namespace {
using eKind = ChildSafeAdNetwork::eKind;

// Puts the video straight into the set of available adverts, as if a load had finished. Playing it
// uses it up, so a test that wants another video calls this again.
void MakeVideoAvailable(TestAdNetworks& networks, const Ads& ads) {
    networks.childSafe.available.insert({eKind::VIDEO, ads.videoAdID});
}

// Entries of the call log that show a full-screen advert.
std::vector<std::string> Shows(const AdsCallLog& log) {
    std::vector<std::string> shows;
    for (const std::string& call : log.calls) {
        // The child-safe and second network entries end in an id or a name, so they are matched by
        // their beginning. The primary entry has nothing after it and is compared whole.
        if (call.starts_with("childSafe.Play") || call == "primary.ShowInterstitial" ||
            call.starts_with("second.Show")) {
            shows.push_back(call);
        }
    }
    return shows;
}
}  // namespace

TEST(AdsCooldown, FirstAdvertMayShowFromTheFirstFrame) {
    TestApp app;
    TestAdNetworks networks;
    Ads& ads = CreateAds(app, networks);
    MakeVideoAvailable(networks, ads);
    // The timer starts at 0 and has to be below zero, so before the first frame even an available
    // video is held back and the play call does nothing.
    EXPECT_FALSE(ads.HasInterstitialAd());
    ads.PlayInterstitialAd();
    EXPECT_TRUE(Shows(*networks.log).empty());

    app.StepFrames(1);
    EXPECT_LT(ads.timer, 0.0F);
    EXPECT_TRUE(ads.HasInterstitialAd());
    ads.PlayInterstitialAd();
    EXPECT_EQ(Shows(*networks.log), std::vector<std::string>{"childSafe.Play video 31001"});
    // The cooldown restarts within the play call itself, with no frame in between.
    EXPECT_EQ(ads.timer, Ads::kCooldownSeconds);
}

TEST(AdsCooldown, NoSecondAdvertForSixtySecondsOfGameTime) {
    TestApp app;
    TestAdNetworks networks;
    Ads& ads = CreateAds(app, networks);
    app.StepFrames(1);
    MakeVideoAvailable(networks, ads);
    ads.PlayInterstitialAd();
    MakeVideoAvailable(networks, ads);
    // A second network's advert is loaded beside the new video, so two networks are ready during
    // the wait and only the cooldown can hold them back.
    networks.second.fills = true;
    ads.RequestInterstitialAd();
    ASSERT_TRUE(ads.hasSecondNetworkAd);

    // After 59.9 s about 0.1 s is left on the timer, and the 0.2 s further down take it to about
    // -0.1, just below zero.
    app.StepSeconds(59.9);
    EXPECT_FALSE(ads.HasInterstitialAd());
    ads.PlayInterstitialAd();
    EXPECT_EQ(Shows(*networks.log).size(), 1U);

    app.StepSeconds(0.2);
    EXPECT_TRUE(ads.HasInterstitialAd());
    ads.PlayInterstitialAd();
    EXPECT_EQ(Shows(*networks.log).size(), 2U);
}

TEST(AdsCooldown, StandsStillWhileTheGameIsPaused) {
    TestApp app;
    TestAdNetworks networks;
    Ads& ads = CreateAds(app, networks);
    app.StepFrames(1);
    MakeVideoAvailable(networks, ads);
    ads.PlayInterstitialAd();
    MakeVideoAvailable(networks, ads);

    Time::SetTimeScale(0.0F);
    app.StepSeconds(10.0);
    // Ten seconds of frames at time scale 0 must take nothing at all off the timer, so the
    // comparison is exact.
    EXPECT_EQ(ads.timer, Ads::kCooldownSeconds);
    EXPECT_FALSE(ads.HasInterstitialAd());

    Time::SetTimeScale(1.0F);
    // The whole cooldown is still to run after the pause: 59.9 s of game time are not enough,
    // although 69.9 s have been stepped in all.
    app.StepSeconds(59.9);
    EXPECT_FALSE(ads.HasInterstitialAd());
    app.StepSeconds(0.2);
    EXPECT_TRUE(ads.HasInterstitialAd());
}

TEST(AdsCooldown, KeepsFallingWithoutAFloorWhileNoAdvertShows) {
    TestApp app;
    TestAdNetworks networks;
    Ads& ads = CreateAds(app, networks);
    app.StepSeconds(3.0);
    // From 0, three seconds of frames lead to -3. The tolerance allows for the rounding of many
    // small float steps.
    EXPECT_NEAR(ads.timer, -3.0F, 0.001F);
}

TEST(AdsInterstitial, NetworksAreTriedInAFixedOrder) {
    // One row says which networks have an advert to give and what must come of it. An empty list
    // in shows means that nothing may show, and a null logLine skips the log check.
    struct Case {
        const char* name;
        bool video;
        bool childSafeInterstitial;
        bool primaryFills;
        bool primaryCanShow;
        bool second;
        std::vector<std::string> shows;
        const char* logLine;
    };
    // Each of the first four rows takes away the advert that won in the row before, so the next
    // network in the order has to step in. In the fifth the primary advert is delivered but cannot
    // show, and must be passed over just like one that never came.
    const std::vector<Case> cases = {
        {"video first of all",
         true,
         true,
         true,
         true,
         true,
         {"childSafe.Play video 31001"},
         "Child-safe ad network video shown"},
        {"child-safe interstitial next",
         false,
         true,
         true,
         true,
         true,
         {"childSafe.Play interstitial 31002"},
         "Child-safe ad network interstitial shown"},
        {"primary interstitial next",
         false,
         false,
         true,
         true,
         true,
         {"primary.ShowInterstitial"},
         "Primary ad network interstitial shown"},
        {"second network when the primary never delivered",
         false,
         false,
         false,
         false,
         true,
         {"second.Show snoutabout_interstitial"},
         nullptr},
        {"second network when the primary cannot show",
         false,
         false,
         true,
         false,
         true,
         {"second.Show snoutabout_interstitial"},
         nullptr},
        {"nothing without any advert", false, false, true, false, false, {}, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TestApp app;
        TestAdNetworks networks;
        // Set before the request below, because these values decide how the networks answer it.
        networks.primary.fills = test.primaryFills;
        networks.primary.canShow = test.primaryCanShow;
        networks.second.fills = test.second;
        Ads& ads = CreateAds(app, networks);
        if (test.video) networks.childSafe.available.insert({eKind::VIDEO, ads.videoAdID});
        if (test.childSafeInterstitial)
            networks.childSafe.available.insert({eKind::INTERSTITIAL, ads.intersAdID});
        ads.RequestInterstitialAd();
        // This frame does two jobs: it delivers the primary interstitial and takes the cooldown
        // timer below zero. Without it the play call would do nothing in any row.
        app.StepFrames(1);

        const bool anyAdvert = !test.shows.empty();
        // HasInterstitialAd has to agree with what PlayInterstitialAd then does, so both are
        // checked against the same row.
        EXPECT_EQ(ads.HasInterstitialAd(), anyAdvert);
        ads.PlayInterstitialAd();
        EXPECT_EQ(Shows(*networks.log), test.shows);
        if (test.logLine != nullptr) {
            EXPECT_TRUE(Log::Contains(test.logLine));
        }
        // Only an advert that showed restarts the cooldown. After a call that found nothing the
        // timer stays below zero, so the next try is not held back.
        if (anyAdvert) {
            EXPECT_EQ(ads.timer, Ads::kCooldownSeconds);
        } else {
            EXPECT_LT(ads.timer, 0.0F);
        }
    }
}

TEST(AdsInterstitial, ChildSafeAdvertsPlayWithoutTheirParentalGateInPortrait) {
    TestApp app;
    TestAdNetworks networks;
    Ads& ads = CreateAds(app, networks);
    app.StepFrames(1);
    MakeVideoAvailable(networks, ads);
    // Set-up calls are dropped here, so the lists below are the complete sequence of one play
    // call.
    networks.log->calls.clear();
    ads.PlayInterstitialAd();
    // The settings come before the play call, so they are in place when the advert starts. A video
    // also gets a close button and closes at its end, which the interstitial below does not ask
    // for.
    EXPECT_EQ(networks.log->calls, (std::vector<std::string>{
                                       "childSafe.SetParentalGate video=0",
                                       "childSafe.ForcePortrait video",
                                       "childSafe.EnableBackButton video",
                                       "childSafe.EnableCloseButton video",
                                       "childSafe.EnableCloseAtEnd video",
                                       "childSafe.Play video 31001",
                                   }));

    // Puts the timer below zero by hand, which saves stepping through the cooldown. The video was
    // used up by the first play, so the interstitial is next in order.
    ads.timer = -1.0F;
    networks.childSafe.available.insert({eKind::INTERSTITIAL, ads.intersAdID});
    networks.log->calls.clear();
    ads.PlayInterstitialAd();
    EXPECT_EQ(networks.log->calls, (std::vector<std::string>{
                                       "childSafe.SetParentalGate interstitial=0",
                                       "childSafe.ForcePortrait interstitial",
                                       "childSafe.EnableBackButton interstitial",
                                       "childSafe.Play interstitial 31002",
                                   }));
}

TEST(AdsInterstitial, SecondNetworkAdvertIsOfferedOnce) {
    TestApp app;
    TestAdNetworks networks;
    networks.second.fills = true;
    Ads& ads = CreateAds(app, networks);
    ads.RequestInterstitialAd();
    app.StepFrames(1);
    ASSERT_TRUE(ads.hasSecondNetworkAd);
    ads.PlayInterstitialAd();
    // The flag is cleared when the advert is shown, so the same advert is not offered twice. It
    // takes a new request to set it again.
    EXPECT_FALSE(ads.hasSecondNetworkAd);
    EXPECT_EQ(ads.timer, Ads::kCooldownSeconds);
}

TEST(AdsInterstitial, RequestLoadsOnlyWhatIsMissing) {
    TestApp app;
    TestAdNetworks networks;
    networks.primary.fills = true;
    networks.second.fills = true;
    Ads& ads = CreateAds(app, networks);
    networks.log->calls.clear();
    ads.RequestInterstitialAd();
    // Nothing is loaded yet, so one request asks for all four adverts: both child-safe kinds, then
    // the primary network, then the second one.
    EXPECT_EQ(networks.log->calls, (std::vector<std::string>{
                                       "childSafe.Load interstitial 31002",
                                       "childSafe.Load video 31001",
                                       "primary.LoadInterstitial ca-app-pub-1000000000000000/1000000001",
                                       "second.Load snoutabout_interstitial",
                                   }));
    // The primary interstitial is delivered on this frame, whereas the second network's flag is
    // already set when the request returns.
    app.StepFrames(1);
    ASSERT_NE(ads.primaryInterstitial, nullptr);

    // Everything is ready now: no network is asked again.
    networks.childSafe.available.insert({eKind::VIDEO, ads.videoAdID});
    // A load from the child-safe test network does not make an advert available by itself, so both
    // kinds are added by hand.
    networks.childSafe.available.insert({eKind::INTERSTITIAL, ads.intersAdID});
    networks.log->calls.clear();
    ads.RequestInterstitialAd();
    EXPECT_TRUE(networks.log->calls.empty());

    // Without a second-network advert, a showable primary one still asks only that network.
    ads.hasSecondNetworkAd = false;
    // The network is also set to deliver nothing, so the request is logged but leaves the flag
    // down.
    networks.second.fills = false;
    ads.RequestInterstitialAd();
    EXPECT_EQ(networks.log->calls, std::vector<std::string>{"second.Load snoutabout_interstitial"});
}

TEST(AdsInterstitial, PrimaryInterstitialThatCannotShowIsReplaced) {
    TestApp app;
    TestAdNetworks networks;
    networks.primary.fills = true;
    // The first interstitial will be delivered, so the pointer is set, but it will refuse to show.
    networks.primary.canShow = false;
    Ads& ads = CreateAds(app, networks);
    ads.RequestInterstitialAd();
    app.StepFrames(1);
    ASSERT_NE(ads.primaryInterstitial, nullptr);

    // Counts for interstitials delivered from now on. The one already held still cannot show,
    // which is why the next request replaces it.
    networks.primary.canShow = true;
    networks.log->calls.clear();
    ads.RequestInterstitialAd();
    // The old interstitial is destroyed and the pointer cleared within the request, while the new
    // one comes a frame later. In between there is no primary interstitial at all.
    EXPECT_EQ(ads.primaryInterstitial, nullptr);
    EXPECT_EQ(networks.log->Count("primary.DestroyInterstitial"), 1);
    EXPECT_EQ(networks.log->Count("primary.LoadInterstitial ca-app-pub-1000000000000000/1000000001"), 1);
    app.StepFrames(1);
    ASSERT_NE(ads.primaryInterstitial, nullptr);
    EXPECT_TRUE(ads.primaryInterstitial->CanShowAd());
}

TEST(AdsInterstitial, PrimaryLoadIsLoggedWithItsResponseAndAFailureIsNot) {
    // The info field is the response text the network reports, if it has one. The expected field
    // is the whole log line, or null when no such line may appear.
    struct Case {
        const char* name;
        bool fills;
        std::optional<std::string> info;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"with response", true, "adapter test, id 42",
         "Interstitial ad loaded with response : adapter test, id 42"},
        {"without response", true, std::nullopt, "Interstitial ad loaded with response : "},
        {"failed load", false, std::nullopt, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TestApp app;
        TestAdNetworks networks;
        // Both values are set before the request, so they apply to the load that it starts.
        networks.primary.fills = test.fills;
        networks.primary.responseInfo = test.info;
        Ads& ads = CreateAds(app, networks);
        ads.RequestInterstitialAd();
        app.StepFrames(1);
        std::vector<std::string> loadLines;
        for (const std::string& line : TestApp::LogLines()) {
            if (line.starts_with("Interstitial ad loaded")) loadLines.push_back(line);
        }
        if (test.expected == nullptr) {
            EXPECT_TRUE(loadLines.empty());
            EXPECT_EQ(ads.primaryInterstitial, nullptr);
        } else {
            // Comparing the whole list also proves that the line was logged once and not repeated.
            // Without a response the line simply ends after the colon and the space.
            EXPECT_EQ(loadLines, std::vector<std::string>{test.expected});
        }
    }
}

TEST(AdsInterstitial, DefaultStandInsNeverHaveAnAdvert) {
    TestApp app;
    // Start-up may already have made a controller, so one is created only if there is none. No
    // test networks are handed over, so the controller keeps those it has by default.
    if (Ads::instance == nullptr) GameObject::Create("Ads").AddComponent<Ads>();
    ASSERT_NE(Ads::instance, nullptr);
    Ads& ads = *Ads::instance;
    ads.RequestInterstitialAd();
    app.StepSeconds(1.0);
    EXPECT_FALSE(ads.HasInterstitialAd());
    ads.PlayInterstitialAd();
    // A play call with nothing to show must not restart the cooldown: the timer has been falling
    // for a second and is still below zero.
    EXPECT_LT(ads.timer, 0.0F);
    EXPECT_EQ(ads.primaryInterstitial, nullptr);
}
