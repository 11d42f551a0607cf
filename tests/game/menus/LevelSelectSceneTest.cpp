/*
 * Plays through the level list of a theme: which buttons show as passed, next or pending, where
 * the marker sits, how the list is scrolled, and what a tap stores and sends. Progress is written
 * to UserData before the scene opens, because the scene is built from it. UserData counts levels
 * from 0 and the buttons from 1, so completing 0 to 3 fills Level1 to Level4 and makes Level5 the
 * next.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/menus/LevelSelectManager.h"
#include "game/services/SoundManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/save/UserData.h"
#include "tests/game/menus/MenuScenes.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Stores the theme first, as the level list takes its theme from that preference when it opens.
void OpenLevelSelect(const char* theme) {
    Prefs::SetString("ThemeSelected", theme);
    // An empty Gameplay scene is enough: the tests check that a tap switches to it, not that a
    // maze is played. It is registered once, and left alone if there is one already.
    if (!SceneManager::HasScene("Gameplay")) SceneManager::Register("Gameplay", [] {});
    OpenWithMenuScenes("LevelSelect");
}

// Level is counted from 0 here, unlike in LevelButton, Face and MarkerShown, which take the number
// on the button.
void Complete(const char* theme, int level, int stars) {
    UserData::Instance().UnlockLevel(theme, level);
    UserData::Instance().SetStarsForLevel(theme, level, stars);
}

// The button must exist: the result of Find is used without a null check, so the LevelSelect scene
// has to be open.
GameObject& LevelButton(int level) { return *GameObject::Find("Level" + std::to_string(level)); }

std::string Face(int level) { return LevelButton(level).GetComponent<Image>()->sprite; }

// The marker is the button's second child and is told by being active; it exists on unmarked
// buttons as well, just switched off.
bool MarkerShown(int level) { return LevelButton(level).GetChild(1).activeSelf(); }

LevelSelectManager& Manager() { return *GameObject::FindObjectOfType<LevelSelectManager>(); }
}  // namespace

TEST(LevelSelect, FreshInstallOffersLevelOneAndPendingLevelsOnlyRefuse) {
    TestApp app;
    RecordingAnalyticsSink& events = Analytics::StartRecording();
    OpenLevelSelect("Classic");
    app.StepFrames(2);
    EXPECT_EQ(Face(1), "LevelSelect/LevelNext");
    EXPECT_TRUE(MarkerShown(1));
    for (int level = 2; level <= 30; ++level) {
        EXPECT_EQ(Face(level), "LevelSelect/LevelPending") << level;
        EXPECT_FALSE(MarkerShown(level)) << level;
    }
    // A refused tap is heard but leaves no trace: the other sound plays, no event is sent, no
    // level is stored and the scene stays.
    ASSERT_TRUE(app.TapObject("Level2"));
    EXPECT_EQ(PlaysOf("buttonSoundDisabled").size(), 1U);
    EXPECT_TRUE(PlaysOf("buttonSound").empty());
    EXPECT_TRUE(events.Events().empty());
    EXPECT_FALSE(Prefs::HasKey("LevelSelected"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LevelSelect");
}

TEST(LevelSelect, CompletedLevelsShowTheirStarsAndTheNextIsMarked) {
    TestApp app;
    const int stars[] = {3, 1, 2, 3};
    // The star counts differ from level to level, so a button that showed its neighbour's stars
    // would be caught: Level1 has 3, Level2 has 1.
    for (int i = 0; i < 4; ++i) Complete("Classic", i, stars[i]);
    OpenLevelSelect("Classic");
    app.StepFrames(2);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Face(i + 1), "LevelSelect/LevelPassed" + std::to_string(stars[i])) << i + 1;
        EXPECT_FALSE(MarkerShown(i + 1));
    }
    EXPECT_EQ(Face(5), "LevelSelect/LevelNext");
    EXPECT_TRUE(MarkerShown(5));
    EXPECT_EQ(Face(6), "LevelSelect/LevelPending");
    // The manager's piglet is the very marker object of the next level, here that of Level5.
    EXPECT_EQ(Manager().piglet, &LevelButton(5).GetChild(1));
    EXPECT_TRUE(Manager().buttonHolderEasy->activeSelf());
    EXPECT_FALSE(Manager().buttonHolderMedium->activeSelf());
    EXPECT_TRUE(Manager().backgroundEasy->activeSelf());
    EXPECT_FALSE(Manager().backgroundHard->activeSelf());

    // A completed level can be played again.
    ASSERT_TRUE(app.TapObject("Level2"));
    EXPECT_EQ(Prefs::GetInt("LevelSelected"), 2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Gameplay");
}

TEST(LevelSelect, ChoosingLevelTwelveOfTrapsSendsItsEventStoresTheListAndLowersTheMusic) {
    TestApp app;
    RecordingAnalyticsSink& events = Analytics::StartRecording();
    // Completes 0 to 10, which are the buttons 1 to 11, so Level12 is the next one.
    for (int i = 0; i < 11; ++i) Complete("Traps", i, 2);
    OpenLevelSelect("Traps");
    app.StepFrames(2);
    EXPECT_TRUE(Manager().backgroundHard->activeSelf());
    EXPECT_TRUE(MarkerShown(12));
    // Read before the tap, because the tap leaves the scene and the manager goes with it. The
    // stored position is compared with this value.
    const float shownAt = Manager().scrollRect->verticalNormalizedPosition();
    EXPECT_GT(shownAt, 0.0F) << "the list opened at the marker, not at the bottom";
    ASSERT_TRUE(app.TapObject("Level12"));
    ASSERT_EQ(events.Events().size(), 1U);
    EXPECT_EQ(events.Events()[0], (AnalyticsEvent{"SelectContent", {{"Traps_level_selected", "Level 12"}}}));
    EXPECT_EQ(Prefs::GetInt("LevelSelected"), 12);
    // The default of -1 lies outside the range of a scroll position, so a missing key cannot pass
    // for a stored one. The theme is part of the key, so the list of another theme is not touched.
    EXPECT_NEAR(Prefs::GetFloat("ScrollRectPosTraps", -1.0F), shownAt, 1e-4F);
    EXPECT_FALSE(Prefs::HasKey("ScrollRectPosClassic"));
    EXPECT_FLOAT_EQ(SoundManager::instance->backgroundMusicPlayer->volume(), 0.35F);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Gameplay");
}

TEST(LevelSelect, TheMarkerOpensInViewAndAFinishedThemeKeepsTheStoredPosition) {
    TestApp app;
    for (int i = 0; i < 19; ++i) Complete("Enemies", i, 1);
    OpenLevelSelect("Enemies");
    app.StepFrames(2);
    // After 19 completed levels the marker is on Level20. Both its lower and its upper edge must
    // be on the screen for it to show in full.
    const Rect marker = LevelButton(20).GetChild(1).GetComponent<RectTransform>()->ScreenRect();
    EXPECT_GE(marker.y, 0.0F);
    EXPECT_LE(marker.y + marker.height, static_cast<float>(Screen::Height()));

    // Completes the remaining eleven levels, 20 to 30 on the buttons. With no next level there is
    // no marker to scroll to, and the position stored by hand, halfway up, must be the one used.
    for (int i = 19; i < 30; ++i) Complete("Enemies", i, 3);
    Prefs::SetFloat("ScrollRectPosEnemies", 0.5F);
    OpenLevelSelect("Enemies");
    app.StepFrames(2);
    EXPECT_EQ(Manager().piglet, nullptr);
    EXPECT_NEAR(Manager().scrollRect->verticalNormalizedPosition(), 0.5F, 1e-3F);
}

// A child near the end of a theme finds the list at its top: the next level's marker shows in
// full, below a banner and clear of the home button that the banner pushes down.
TEST(LevelSelect, ATopRowMarkerShowsBelowTheBannerAndTheHomeButton) {
    // Three screen heights by three next levels, each with a new app so that no progress carries
    // over. To make level 28 the next, 27 levels are completed.
    for (const int height : {720, 960, 1260}) {
        for (const int next : {28, 29, 30}) {
            SCOPED_TRACE("540x" + std::to_string(height) + ", next level " + std::to_string(next));
            LaunchOptions options;
            // Turns on the demo ads, which provide the DemoBanner1 object looked up below.
            options.demoAds = true;
            TestApp app(TestApp::kEmptyScene, 1234, options);
            Screen::SetSize(540, height);
            for (int i = 0; i < next - 1; ++i) Complete("Traps", i, 3);
            OpenLevelSelect("Traps");
            // Steps a full second rather than two frames, so that the banner and the home button
            // have time to reach their places.
            app.StepSeconds(1.0);
            const GameObject* banner = GameObject::Find("DemoBanner1");
            ASSERT_NE(banner, nullptr);
            const Rect bannerRect = banner->GetComponent<RectTransform>()->ScreenRect();
            const Rect home = GameObject::Find("buttonHome")->GetComponent<RectTransform>()->ScreenRect();
            const Rect marker = LevelButton(next).GetChild(1).GetComponent<RectTransform>()->ScreenRect();
            // With y measured upwards, the marker's upper edge must not pass the banner's lower
            // one.
            EXPECT_LE(marker.y + marker.height, bannerRect.y) << "the marker is under the banner";
            // One of the two is enough: the marker starts to the right of the home button, or it
            // ends below it.
            EXPECT_TRUE(marker.x >= home.x + home.width || marker.y + marker.height <= home.y)
                << "the marker is under the home button";
        }
    }
}

class LevelSelectHome : public testing::TestWithParam<bool> {};

TEST_P(LevelSelectHome, HomeButtonAndBackKeyGoHomeWithoutStoringTheList) {
    TestApp app;
    OpenLevelSelect("Classic");
    app.StepFrames(2);
    if (GetParam()) {
        ASSERT_TRUE(app.TapObject("buttonHome"));
    } else {
        app.PressKey(eKey::ESCAPE);
    }
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
    EXPECT_EQ(PlaysOf("buttonSound").size(), 1U);
    // Going home does not store the scroll position; choosing a level does.
    EXPECT_FALSE(Prefs::HasKey("ScrollRectPosClassic"));
    // The menu read the flag and cleared it, skipping its landing.
    app.StepFrames(1);
    // The default of -1 tells a flag that was cleared to 0 from one that was never written.
    EXPECT_EQ(Prefs::GetInt("BackToMenu", -1), 0);
    EXPECT_TRUE(PlaysOf("landingPageSounds_0").empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, LevelSelectHome, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& testCase) {
                             return std::string(testCase.param ? "BackKey" : "HomeButton");
                         });
