/*
 * Walks through the menu pages by tapping named objects, answering the parental gate on the way,
 * and then audits the links the platform recorded as opened. The scene name is checked after the
 * main page changes, so a tap that leads elsewhere fails near its cause. The link checks come last
 * because they judge the whole tour: the number opened, membership of the configured set and the
 * allowed schemes.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "game/menus/ParentalGate.h"
#include "game/menus/PublisherLinks.h"
#include "tests/game/menus/MenuScenes.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// A grown-up's tour: the landing, a theme and back, the parents page with every link, the
// gate and the other apps; every link opened is a configured one, through the safe opener.
TEST(MenuJourney, AGrownUpVisitsEveryPageAndOnlyConfiguredLinksOpen) {
    TestApp app;
    // An empty scene is registered only if there is no Gameplay yet, so an existing one is kept.
    if (!SceneManager::HasScene("Gameplay")) SceneManager::Register("Gameplay", [] {});
    OpenWithMenuScenes("MainMenu");
    app.StepSeconds(4.0);
    EXPECT_EQ(PlaysOf("landingPageSounds_3").size(), 1U);

    ASSERT_TRUE(app.TapObject("buttonMedium"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LevelSelect");
    ASSERT_TRUE(app.TapObject("buttonHome"));
    app.StepSeconds(4.0);
    EXPECT_EQ(PlaysOf("landingPageSounds_0").size(), 1U) << "home skips the landing";

    ASSERT_TRUE(app.TapObject("buttonRate"));
    ASSERT_TRUE(AnswerGate(app, true));
    ASSERT_TRUE(app.TapObject("buttonInfo"));
    for (const char* button : {"buttonRate", "buttonOtherApps", "buttonSocial", "buttonMail"}) {
        ASSERT_TRUE(app.TapObject(button)) << button;
        // The wrong answer comes first and the right one follows without another tap on the
        // button, so the gate has to stay open after a mistake.
        ASSERT_TRUE(AnswerGate(app, false)) << button;
        ASSERT_TRUE(AnswerGate(app, true)) << button;
    }
    ASSERT_TRUE(app.TapObject("buttonBack"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
    app.StepFrames(2);

    ASSERT_TRUE(app.TapObject("buttonMoreApps"));
    ASSERT_TRUE(AnswerGate(app, false));
    ASSERT_TRUE(AnswerGate(app, true));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MoreApps");
    app.StepFrames(2);
    ASSERT_TRUE(app.TapObject("Banner1"));
    app.PressKey(eKey::ESCAPE);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");

    std::set<std::string> configured = {PublisherLinks::AppStorePage(false),
                                        PublisherLinks::PublisherApps(false), PublisherLinks::SocialWebPage(),
                                        PublisherLinks::SocialAppPage(), PublisherLinks::ContactMail()};
    for (int number = 1; number <= PublisherLinks::kOtherAppCount; ++number) {
        configured.insert(PublisherLinks::OtherApp(number));
    }
    // One link from the main menu's rate button, four from the parents page and one from the
    // banner make six. A wrong answer that opened a link would raise the count, and the gate
    // before MoreApps leads to a scene, not a link.
    ASSERT_EQ(Platform::OpenedUrls().size(), 6U);
    for (const std::string& url : Platform::OpenedUrls()) {
        EXPECT_TRUE(configured.contains(url)) << url;
        EXPECT_TRUE(Platform::IsAllowedUrl(url)) << url;
        EXPECT_TRUE(url.starts_with("https://") || url.starts_with("mailto:")) << url;
    }
    EXPECT_FALSE(TestApp::LogContains("Refused to open link"));
}
