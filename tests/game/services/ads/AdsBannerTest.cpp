/*
 * Checks the banners of the advert controller with test networks that log each call. The main
 * banner and the air hockey banner are separate views, each made on its first request and kept for
 * later ones, while HideBanner acts on both. The last tests check that the spacer at the top of
 * the heads-up display takes the banner's height, converted from pixels to canvas units by the
 * canvas scale.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/services/ads/Ads.h"
#include "tests/game/services/ads/AdsTestNetworks.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

namespace {
// A canvas at the given scale holding a heads-up display whose first child is the spacer.
RectTransform& MakeTopHUD(float canvasScale) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.SetTag("Canvas");
    canvas.transform().SetLocalScale({canvasScale, canvasScale, 1.0F});
    GameObject& topHUD = GameObject::Create("TopHUD", &canvas);
    topHUD.SetTag("TopHUD");
    RectTransform& spacer = GameObject::Create("Spacer", &topHUD).AddComponent<RectTransform>();
    // The starting height of 10 differs from the heights expected later, 168, 504 and 0, so a
    // spacer that was never resized cannot pass.
    spacer.sizeDelta = {1080.0F, 10.0F};
    // A second child, there to show that resizing leaves the spacer's siblings alone.
    GameObject::Create("Buttons", &topHUD).AddComponent<RectTransform>().sizeDelta = {1080.0F, 200.0F};
    return spacer;
}
}  // namespace

TEST(AdsBanner, TwoRequestsMakeOneBannerViewAndShowIt) {
    TestApp app;
    TestAdNetworks networks;
    Ads& ads = CreateAds(app, networks);
    EXPECT_FALSE(ads.IsBannerActive());
    // Drops what was logged during set-up, so the list below holds exactly what the two requests
    // cause.
    networks.log->calls.clear();
    ads.RequestBanner();
    EXPECT_TRUE(ads.IsBannerActive());
    ads.RequestBanner();
    EXPECT_EQ(networks.log->calls, (std::vector<std::string>{
                                       "primary.CreateTopBanner ca-app-pub-1000000000000000/1000000002",
                                       "banner.Load",
                                       "banner.Show",
                                   }));
    EXPECT_FALSE(ads.IsBannerActiveAirHockey());
}

TEST(AdsBanner, AirHockeyHasItsOwnBannerView) {
    TestApp app;
    TestAdNetworks networks;
    Ads& ads = CreateAds(app, networks);
    ads.RequestBannerAirHockey();
    ads.RequestBannerAirHockey();
    EXPECT_TRUE(ads.IsBannerActiveAirHockey());
    EXPECT_FALSE(ads.IsBannerActive());
    EXPECT_EQ(networks.log->Count("primary.CreateTopBanner ca-app-pub-1000000000000000/1000000002"), 1);
    ads.RequestBanner();
    // Both views are made with the same ad id, so one search string counts them together: 1 for
    // air hockey, 2 once the main view exists as well.
    EXPECT_EQ(networks.log->Count("primary.CreateTopBanner ca-app-pub-1000000000000000/1000000002"), 2);
}

TEST(AdsBanner, HideBannerHidesEveryViewThatExists) {
    // The number in hides is one for each view requested beforehand. With no view at all,
    // HideBanner must get by without a hide call.
    struct Case {
        const char* name;
        bool main;
        bool airHockey;
        int hides;
    };
    const Case cases[] = {{"none", false, false, 0}, {"main only", true, false, 1}, {"both", true, true, 2}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TestApp app;
        TestAdNetworks networks;
        Ads& ads = CreateAds(app, networks);
        if (test.main) ads.RequestBanner();
        if (test.airHockey) ads.RequestBannerAirHockey();
        ads.HideBanner();
        EXPECT_EQ(networks.log->Count("banner.Hide"), test.hides);
    }
}

TEST(AdsBanner, MoveTopHUDMakesTheSpacerAsTallAsTheBannerInCanvasUnits) {
    TestApp app;
    TestAdNetworks networks;
    networks.primary.bannerHeight = 84.0F;
    Ads& ads = CreateAds(app, networks);
    RectTransform& spacer = MakeTopHUD(0.5F);
    ads.RequestBanner();
    ads.MoveTopHUD();
    // 84 pixels at a canvas scale of 0.5 are 84 / 0.5 = 168 canvas units. The width and the other
    // child keep their sizes.
    EXPECT_FLOAT_EQ(spacer.sizeDelta.y, 168.0F);
    EXPECT_FLOAT_EQ(spacer.sizeDelta.x, 1080.0F);
    EXPECT_FLOAT_EQ(GameObject::Find("Buttons")->GetComponent<RectTransform>()->sizeDelta.y, 200.0F);
}

TEST(AdsBanner, MoveTopHUDAirHockeyReadsItsOwnBanner) {
    TestApp app;
    TestAdNetworks networks;
    networks.primary.bannerHeight = 126.0F;
    Ads& ads = CreateAds(app, networks);
    RectTransform& spacer = MakeTopHUD(0.25F);
    ads.RequestBannerAirHockey();
    ads.MoveTopHUDAirHockey();
    // 126 pixels / 0.25 = 504 canvas units.
    EXPECT_FLOAT_EQ(spacer.sizeDelta.y, 504.0F);
    ads.MoveTopHUD();
    // The main banner was never requested, so there is no height to make room for, and the spacer
    // shrinks to 0 although the air hockey banner had just set it.
    EXPECT_FLOAT_EQ(spacer.sizeDelta.y, 0.0F);
}

TEST(AdsBanner, MoveTopHUDWithoutAHeadsUpDisplayDoesNothing) {
    TestApp app;
    TestAdNetworks networks;
    Ads& ads = CreateAds(app, networks);
    ads.RequestBanner();
    // First no object carries the tag at all, then one does but has neither children nor a canvas
    // above it. Both calls must return without a crash.
    ads.MoveTopHUD();
    GameObject::Create("TopHUD").SetTag("TopHUD");
    ads.MoveTopHUD();
    app.StepFrames(1);
    EXPECT_EQ(Ads::instance, &ads);
}
