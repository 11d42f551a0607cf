/*
 * Checks the demo adverts that the demoAds launch option turns on: a banner strip along the top,
 * and a card that arrives after a delay, closes by its clock, its button or the back key, and
 * keeps key presses to itself while it shows. LaunchAds makes a controller with the networks
 * chosen at launch, the test asks for adverts and steps time, and Overlay finds the object that
 * holds them. Without the option no advert arrives and no overlay is made.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/services/ads/Ads.h"
#include "game/services/ads/DemoAdOverlay.h"
#include "game/services/ads/DemoPrimaryAdNetwork.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

namespace {
LaunchOptions DemoAds() {
    LaunchOptions options;
    options.demoAds = true;
    return options;
}

// The controller as start-up makes it, with the launch's stand-ins.
Ads& LaunchAds(TestApp& app) {
    // If start-up has already made a controller, it is destroyed and a frame is run so that it is
    // gone before the new one is created. Otherwise two would exist at once.
    if (Ads::instance != nullptr) {
        GameObject::Destroy(Ads::instance->gameObject());
        app.StepFrames(1);
    }
    return GameObject::Create("Ads").AddComponent<Ads>();
}

// Searches afresh on each call and gives null when there is no overlay, which tests also use to
// show that it was never made or has gone.
DemoAdOverlay* Overlay() {
    GameObject* root = GameObject::Find("DemoAdOverlay");
    return root != nullptr ? root->GetComponent<DemoAdOverlay>() : nullptr;
}
}  // namespace

TEST(AdsDemo, WithoutTheFlagNoAdvertEverShows) {
    TestApp app;
    Ads& ads = LaunchAds(app);
    ads.RequestBanner();
    ads.RequestInterstitialAd();
    app.StepSeconds(3.0);
    EXPECT_FALSE(ads.HasInterstitialAd());
    EXPECT_EQ(Overlay(), nullptr);
}

TEST(AdsDemo, BannerIsAStripAlongTheTopThatHidesAndShows) {
    TestApp app("MainMenu", 1234, DemoAds());
    Ads& ads = LaunchAds(app);
    ads.RequestBanner();
    app.StepFrames(1);
    ASSERT_NE(Overlay(), nullptr);
    GameObject* strip = GameObject::Find("DemoBanner1");
    ASSERT_NE(strip, nullptr);
    // 540 pixels at 160 dpi: 540 points wide, so the strip is 84 points tall.
    EXPECT_FLOAT_EQ(ads.primaryBanner->GetHeightInPixels(), 84.0F);
    const Rect onScreen = strip->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(onScreen.width, static_cast<float>(Screen::Width()), 0.5F);
    EXPECT_NEAR(onScreen.height, 84.0F, 0.5F);
    // Screen rectangles are measured from the bottom here, so the strip touches the top when its y
    // plus its height equals the screen height.
    EXPECT_NEAR(onScreen.y + onScreen.height, static_cast<float>(Screen::Height()), 0.5F);

    ads.HideBanner();
    EXPECT_FALSE(strip->activeSelf());
    // Asking again brings back the same strip object that was hidden.
    ads.RequestBanner();
    EXPECT_TRUE(strip->activeSelf());
}

TEST(AdsDemo, CardArrivesAfterAShortDelayShowsAndClosesByItself) {
    TestApp app("MainMenu", 1234, DemoAds());
    Ads& ads = LaunchAds(app);
    app.StepFrames(1);
    ads.RequestInterstitialAd();
    // This step ends 0.1 s before the load delay is over and the next one 0.1 s after it, so the
    // arrival is checked from both sides.
    app.StepSeconds(DemoPrimaryAdNetwork::kLoadSeconds - 0.1);
    EXPECT_FALSE(ads.HasInterstitialAd());
    app.StepSeconds(0.2);
    ASSERT_TRUE(ads.HasInterstitialAd());

    ads.PlayInterstitialAd();
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(Overlay()->IsCardShowing());
    // The advert is used up by being shown, so nothing is on offer while its card is still up.
    EXPECT_FALSE(ads.HasInterstitialAd());
    // The card keeps its own real-time clock while the game is paused.
    Time::SetTimeScale(0.0F);
    app.StepSeconds(DemoAdOverlay::kCardSeconds + 0.1);
    EXPECT_FALSE(Overlay()->IsCardShowing());
}

TEST(AdsDemo, CloseButtonClosesTheCard) {
    TestApp app("MainMenu", 1234, DemoAds());
    Ads& ads = LaunchAds(app);
    app.StepFrames(1);
    ads.RequestInterstitialAd();
    app.StepSeconds(DemoPrimaryAdNetwork::kLoadSeconds + 0.1);
    ads.PlayInterstitialAd();
    app.StepFrames(1);
    const Vector2 close = GameObject::Find("buttonClose")->GetComponent<RectTransform>()->ScreenCenter();
    // ScreenCenter is in pixels from the bottom, while Tap takes fractions of the screen from the
    // top, so y is divided by the height and taken from 1. On a screen 1000 pixels high, a centre
    // at y = 900 becomes 1 - 0.9 = 0.1, close to the top.
    app.Tap({close.x / static_cast<float>(Screen::Width()),
             1.0F - close.y / static_cast<float>(Screen::Height())});
    EXPECT_FALSE(Overlay()->IsCardShowing());
}

// The back key on an advert closes it, as on a device, and the screen underneath sees no key
// while the card shows: no pause, no leaving, no quitting behind the child's back.
TEST(AdsDemo, KeysPressedOverTheCardAreTheCardsAndBackClosesIt) {
    TestApp app("MainMenu", 1234, DemoAds());
    Ads& ads = LaunchAds(app);
    app.StepFrames(1);
    ads.RequestInterstitialAd();
    app.StepSeconds(DemoPrimaryAdNetwork::kLoadSeconds + 0.1);
    ads.PlayInterstitialAd();
    // Presses a key for one frame, releases it for another, and tells whether the screens' input
    // saw any of it: down or held in the first frame, up in the second. A release that leaks
    // through after a swallowed press counts as seen too.
    const auto pressSeenByScreen = [&app](eKey key) {
        Input::KeyDown(key);
        app.StepFrames(1);
        const bool seen = Input::GetKeyDown(key) || Input::GetKey(key);
        Input::KeyUp(key);
        app.StepFrames(1);
        return seen || Input::GetKeyUp(key);
    };
    EXPECT_FALSE(pressSeenByScreen(eKey::LEFT));
    // An ordinary key is swallowed but does not close the card.
    EXPECT_TRUE(Overlay()->IsCardShowing());
    // The press that closes the card is swallowed as well, up to its release, so one press cannot
    // act on both the card and the screen beneath.
    EXPECT_FALSE(pressSeenByScreen(eKey::ESCAPE));
    EXPECT_FALSE(Overlay()->IsCardShowing());
    EXPECT_TRUE(pressSeenByScreen(eKey::ESCAPE)) << "with the card closed the screens have the keys again";

    ads.RequestInterstitialAd();
    app.StepSeconds(DemoPrimaryAdNetwork::kLoadSeconds + 0.1);
    ads.PlayInterstitialAd();
    app.StepSeconds(DemoAdOverlay::kCardSeconds + 0.1);
    ASSERT_FALSE(Overlay()->IsCardShowing());
    EXPECT_TRUE(pressSeenByScreen(eKey::LEFT)) << "a card that closed by itself lets keys through";
}

TEST(AdsDemo, OverlayGoesWithTheController) {
    TestApp app("MainMenu", 1234, DemoAds());
    Ads& ads = LaunchAds(app);
    ads.RequestBanner();
    app.StepFrames(1);
    ASSERT_NE(Overlay(), nullptr);
    // Only the controller is destroyed here, so the overlay's absence afterwards shows that it
    // goes along with its controller.
    GameObject::Destroy(ads.gameObject());
    app.StepFrames(2);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(Ads::instance, nullptr);
}
