/*
 * Drives the pages meant for adults, and the first-launch date kept for rating, through a whole
 * TestApp: a scene is opened, a few frames are stepped, and then buttons are tapped by name or
 * keys pressed. Results are read from what the app leaves behind, namely the active scene, the
 * stored preferences, the sounds played and the links handed to Platform. Store, screen size and
 * preferences are set after the TestApp is made and before the scene that depends on them is
 * opened.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/MoreAppsManager.h"
#include "game/menus/ParentsPageManager.h"
#include "game/menus/PublisherLinks.h"
#include "game/menus/RateButtonIOS.h"
#include "game/services/ads/GenericStats.h"
#include "tests/game/menus/MenuScenes.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
// Can be called only while the ParentsPage scene is open, since the manager it looks up is used
// without a null check.
GameObject& PrivacyView() {
    return *GameObject::FindObjectOfType<ParentsPageManager>()->privacyPolicyScrollView;
}

// Reads the order from the children of the list object, which is the order on screen, and not from
// the manager's own banners vector. That vector serves just to reach the parent.
std::vector<std::string> BannerOrder() {
    std::vector<std::string> order;
    const MoreAppsManager& manager = *GameObject::FindObjectOfType<MoreAppsManager>();
    GameObject& list = *manager.banners.front()->parent();
    order.reserve(static_cast<std::size_t>(list.childCount()));
    for (int i = 0; i < list.childCount(); ++i) order.push_back(list.GetChild(i).name());
    return order;
}
}  // namespace

// The list scrolls to the end of the text and no further: no long blank tail after it.
TEST(ParentsPage, PrivacyListEndsJustBelowItsLastLine) {
    TestApp app;
    OpenWithMenuScenes("ParentsPage");
    // The same steps open nearly all tests here: the scene gets its first frames before anything
    // is tapped or measured.
    app.StepFrames(2);
    ASSERT_TRUE(app.TapObject("buttonPrivacy"));
    app.StepFrames(1);
    const GameObject* content = GameObject::Find("privacyContent");
    ASSERT_NE(content, nullptr);
    const float listHeight = content->GetComponent<RectTransform>()->sizeDelta.y;
    // The height the text asks for when wrapped at a width of 820.
    const float textHeight = content->GetComponent<Text>()->PreferredHeight(820.0F);
    ASSERT_GT(textHeight, 0.0F);
    EXPECT_GE(listHeight, textHeight) << "the last lines are out of reach";
    // Up to 100 units of margin are allowed below the text, and a short text may still have a list
    // of 1180. A text of 900 may thus have a list of up to 1180, and one of 2000 a list of up to
    // 2100.
    EXPECT_LE(listHeight, std::max(textHeight + 100.0F, 1180.0F)) << "a blank tail after the text";
}

TEST(ParentsPage, BackClosesThePrivacyPolicyFirstThenGoesHome) {
    TestApp app;
    OpenWithMenuScenes("ParentsPage");
    app.StepFrames(2);
    ASSERT_TRUE(app.TapObject("buttonPrivacy"));
    EXPECT_TRUE(PrivacyView().activeSelf());
    app.PressKey(eKey::ESCAPE);
    EXPECT_FALSE(PrivacyView().activeSelf());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "ParentsPage");
    // Closing the policy does not leave the page, so the flag that tells the menu about a return
    // must not be written yet.
    EXPECT_FALSE(Prefs::HasKey("BackToMenu"));
    EXPECT_EQ(PlaysOf("buttonSound").size(), 3U) << "the privacy button, then back and the closing";
    app.PressKey(eKey::ESCAPE);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
}

// One button under one set-up: the store the build targets, the packages installed on the device,
// and the link that must be opened.
struct LinkCase {
    const char* store;
    std::vector<std::string> installed;
    const char* button;
    std::string expected;
};

class ParentsPageLinks : public testing::TestWithParam<LinkCase> {};

// The button is tapped once and the gate answered twice, wrong first and then right. The link may
// go out only after the right answer, and exactly once.
TEST_P(ParentsPageLinks, EachButtonOpensItsConfiguredLink) {
    const LinkCase& link = GetParam();
    TestApp app;
    // Set before the page opens, so that both the building of the page and the later tap see them.
    GenericStats::TargetStore = link.store;
    Platform::SetInstalledPackages(link.installed);
    OpenWithMenuScenes("ParentsPage");
    app.StepFrames(2);
    ASSERT_TRUE(app.TapObject(link.button));
    ASSERT_TRUE(AnswerGate(app, false));
    EXPECT_TRUE(Platform::OpenedUrls().empty()) << "a wrong answer opens nothing";
    ASSERT_TRUE(AnswerGate(app, true));
    ASSERT_EQ(Platform::OpenedUrls().size(), 1U);
    // Without this, an empty link in the content would match an empty opened link and the case
    // would pass.
    EXPECT_FALSE(link.expected.empty());
    EXPECT_EQ(Platform::OpenedUrls()[0], link.expected);
    EXPECT_TRUE(Platform::IsAllowedUrl(link.expected));
}

// The expected links are read from the content when the cases are made, before any test
// runs, so they need an engine of their own.
std::vector<LinkCase> ButtonLinks() {
    const Engine engine;
    // The flag passed to PublisherLinks is true in the Amazon cases and false in the Google ones.
    // The social button comes twice for the same store: with no packages it opens the web page,
    // and with a list of installed ones the page in the app.
    return {LinkCase{"Google", {}, "buttonRate", PublisherLinks::AppStorePage(false)},
            LinkCase{"Amazon", {}, "buttonRate", PublisherLinks::AppStorePage(true)},
            LinkCase{"Google", {}, "buttonOtherApps", PublisherLinks::PublisherApps(false)},
            LinkCase{"Amazon", {}, "buttonOtherApps", PublisherLinks::PublisherApps(true)},
            LinkCase{"Google", {}, "buttonSocial", PublisherLinks::SocialWebPage()},
            LinkCase{"Google",
                     {"com.example.other", "com.facebook.katana"},
                     "buttonSocial",
                     PublisherLinks::SocialAppPage()},
            LinkCase{"Google", {}, "buttonMail", PublisherLinks::ContactMail()}};
}

// Test names must be unique and hold only letters, digits and underscores. The two social cases
// share button and store, so the suffix tells them apart, as in
// buttonSocialOnGoogleWithAppsInstalled.
INSTANTIATE_TEST_SUITE_P(Buttons, ParentsPageLinks, testing::ValuesIn(ButtonLinks()),
                         [](const testing::TestParamInfo<LinkCase>& testCase) {
                             const LinkCase& link = testCase.param;
                             return std::string(link.button) + "On" + link.store +
                                    (link.installed.empty() ? "" : "WithAppsInstalled");
                         });

TEST(ParentsPage, MailHasTheSubjectHiAndAnEmptyBodyAndAmazonShowsItsOtherAppsPicture) {
    TestApp app;
    EXPECT_TRUE(PublisherLinks::ContactMail().starts_with("mailto:"));
    EXPECT_TRUE(PublisherLinks::ContactMail().ends_with("?subject=Hi!&body="));
    GenericStats::TargetStore = "Amazon";
    OpenWithMenuScenes("ParentsPage");
    app.StepFrames(1);
    // The picture follows the target store, so the store is set before the scene opens.
    EXPECT_EQ(GameObject::Find("buttonOtherApps")->GetComponent<Image>()->sprite,
              "Parents/IconOtherAppsAmazon");
}

TEST(MoreApps, BannersKeepTheirOrderWithoutTheShuffleKeyAndOpenGooglePlayInEveryBuild) {
    TestApp app;
    GenericStats::TargetStore = "Amazon";
    OpenWithMenuScenes("MoreApps");
    app.StepFrames(2);
    std::vector<std::string> designed;
    for (int i = 1; i <= 12; ++i) designed.push_back("Banner" + std::to_string(i));
    EXPECT_EQ(BannerOrder(), designed);
    ASSERT_TRUE(app.TapObject("Banner2"));
    ASSERT_EQ(Platform::OpenedUrls().size(), 1U);
    // The banner's number in its name is also the number of its link, whatever its place in the
    // list. Even with Amazon as the store the link leads to Google Play.
    EXPECT_EQ(Platform::OpenedUrls()[0], PublisherLinks::OtherApp(2));
    EXPECT_TRUE(Platform::OpenedUrls()[0].starts_with("https://play.google.com/"));
    // Unlike the buttons of the parents' page, a banner opens its link without the button sound.
    EXPECT_TRUE(PlaysOf("buttonSound").empty());
}

TEST(MoreApps, TheShuffleKeyReordersTheBannersAndBackGoesHome) {
    TestApp app;
    // The value is 0 on purpose: having the key is enough to shuffle, whatever it holds.
    Prefs::SetInt("MoreAppsShuffle", 0);
    OpenWithMenuScenes("MoreApps");
    app.StepFrames(2);
    std::vector<std::string> designed;
    for (int i = 1; i <= 12; ++i) designed.push_back("Banner" + std::to_string(i));
    EXPECT_NE(BannerOrder(), designed);
    // The top banner is the first sibling, whichever it is.
    const std::string top = BannerOrder().front();
    ASSERT_TRUE(app.TapObject(top));
    // "Banner" has six letters, so substr(6) leaves the number: "Banner12" gives 12.
    EXPECT_EQ(Platform::OpenedUrls().back(), PublisherLinks::OtherApp(std::stoi(top.substr(6))));
    ASSERT_TRUE(app.TapObject("buttonBack"));
    // Read straight after the tap, before another frame is stepped in which the menu could clear
    // the flag.
    EXPECT_EQ(Prefs::GetInt("BackToMenu"), 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
}

// However tall the screen, the list runs from below the title and the back button down to
// the screen's foot: no band of bare background under a banner cut off mid-screen.
TEST(MoreApps, TheBannerListReachesTheFootOfEveryScreenBelowTheTitle) {
    for (const int height : {720, 960, 1260, 1600}) {
        SCOPED_TRACE("540x" + std::to_string(height));
        TestApp app;
        Screen::SetSize(540, height);
        OpenWithMenuScenes("MoreApps");
        app.StepFrames(2);
        // Screen rectangles are measured from the bottom up: y is the lower edge and y + height
        // the upper one.
        const Rect list = GameObject::Find("bannerList")->GetComponent<RectTransform>()->ScreenRect();
        const Rect title = GameObject::Find("title")->GetComponent<RectTransform>()->ScreenRect();
        const Rect back = GameObject::Find("buttonBack")->GetComponent<RectTransform>()->ScreenRect();
        // The gap may be 3 percent of the height, which is 21.6 at 720 and 48 at 1600.
        EXPECT_LE(list.y, 0.03F * static_cast<float>(height)) << "bare band under the list";
        EXPECT_GE(list.y, 0.0F);
        EXPECT_LE(list.y + list.height, title.y) << "the list runs under the title";
        EXPECT_LE(list.y + list.height, back.y) << "the list runs under the back button";
    }
}

// Opening the main menu stands for a launch. The first one writes the date, the later ones must
// read what is stored and leave it alone.
TEST(RateButtonIOS, TheFirstLaunchDateIsWrittenOnceAndReadBack) {
    TestApp app;
    OpenWithMenuScenes("MainMenu");
    app.StepFrames(2);
    ASSERT_TRUE(Prefs::HasKey("DateInitialized"));
    ASSERT_TRUE(RateButtonIOS::startDate.Get().has_value());
    EXPECT_GE(RateButtonIOS::GetDaysPassed(), 0.0);

    // Three days of 86400 seconds before the date just written, put into the same text form that
    // the app stores.
    const std::string earlier = RateButtonIOS::FormatDate(*RateButtonIOS::startDate.Get() - 3 * 86400);
    Prefs::SetString("DateInitialized", earlier);
    OpenWithMenuScenes("MainMenu");
    app.StepFrames(2);
    EXPECT_EQ(Prefs::GetString("DateInitialized"), earlier) << "a later launch never overwrites it";
    // The tolerance of 0.05 days is 72 minutes, which leaves room for the time the test takes and
    // for rounding in the text form.
    EXPECT_NEAR(RateButtonIOS::GetDaysPassed(), 3.0, 0.05);

    // A text that cannot be read as a date leaves startDate empty. It is still not replaced, since
    // the key exists.
    Prefs::SetString("DateInitialized", "31.02.");
    OpenWithMenuScenes("MainMenu");
    app.StepFrames(2);
    EXPECT_FALSE(RateButtonIOS::startDate.Get().has_value());
    EXPECT_EQ(Prefs::GetString("DateInitialized"), "31.02.");
}
