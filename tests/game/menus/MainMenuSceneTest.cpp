/*
 * Drives the main menu as a player would: a TestApp runs the game, a scene is opened, frames are
 * stepped, and buttons are tapped or keys pressed. The results are read back from shared engine
 * state, such as recorded sounds, preferences, opened URLs, the quit request and the active scene.
 * That state belongs to the running app, so preferences and event recording are set up after the
 * app exists, or through its launch options, and before the menu opens. The later tests cover the
 * quit question, calm motion by comparing captured frames, and the screenshot key.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Platform.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menus/MenuLandingAnimation.h"
#include "game/menus/MenuManager.h"
#include "game/menus/ParentalGate.h"
#include "game/menus/PublisherLinks.h"
#include "game/menus/QuitPanel.h"
#include "game/menus/ScreenshotUtility.h"
#include "game/services/ads/GenericStats.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/UiBuilder.h"
#include "tests/game/menus/MenuScenes.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {
// Builds the event a test expects, with exactly one parameter, so that it can be compared whole
// with a recorded one.
AnalyticsEvent SelectContent(const std::string& key, const std::string& value) {
    return {"SelectContent", {{key, value}}};
}

// The game clock's reading when the landing started, for sound times relative to it.
double OpenMenu() {
    OpenWithMenuScenes("MainMenu");
    return Time::Now();
}

// A menu reached from another screen: shown at once, every button tappable.
void OpenMenuShown() {
    // The flag has to be stored before the scene loads, because the menu reads it as it starts.
    Prefs::SetInt("BackToMenu", 1);
    OpenWithMenuScenes("MainMenu");
}
}  // namespace

TEST(MainMenu, FirstLaunchAnimatesAndPlaysTheFourLandingSoundsOnTime) {
    TestApp app;
    const double start = OpenMenu();
    // Four seconds run past the last sound, which is due at 3.0.
    app.StepSeconds(4.0);
    const double expected[] = {0.5, 1.1, 2.3, 3.0};
    for (int i = 0; i < 4; ++i) {
        const auto plays = PlaysOf("landingPageSounds_" + std::to_string(i));
        // Stops here unless there is exactly one play, since the next line indexes it.
        ASSERT_EQ(plays.size(), 1U) << "landing sound " << i;
        // The tolerance is one and a half frames at 60 frames a second, or 0.025 s: the sound due
        // at 1.1 may fall between 1.075 and 1.125.
        EXPECT_NEAR(plays[0].gameTime - start, expected[i], 1.5 / 60.0) << "landing sound " << i;
    }
    EXPECT_TRUE(GameObject::FindObjectOfType<MenuLandingAnimation>()->HasAnimated());
    EXPECT_EQ(Platform::TargetFrameRate(), 60);
}

TEST(MainMenu, ComingBackHomeSkipsTheLandingAndClearsTheFlag) {
    TestApp app;
    Prefs::SetInt("BackToMenu", 1);
    OpenMenu();
    app.StepSeconds(4.0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(PlaysOf("landingPageSounds_" + std::to_string(i)).empty());
    EXPECT_FALSE(GameObject::FindObjectOfType<MenuLandingAnimation>()->HasAnimated());
    // The fallback of -1 tells a flag stored as 0 from one that is absent.
    EXPECT_EQ(Prefs::GetInt("BackToMenu", -1), 0);
}

// One theme button: the object to tap, the string stored under ThemeSelected, the value sent with
// the event, and the clip that must start.
struct ThemeCase {
    const char* button;
    const char* theme;
    const char* analyticsValue;
    const char* music;
};

class MainMenuThemes : public testing::TestWithParam<ThemeCase> {};

TEST_P(MainMenuThemes, ThemeButtonStoresTheThemeStartsItsMusicAndOpensTheLevelSelect) {
    const ThemeCase& theme = GetParam();
    TestApp app;
    // Recording starts before the menu opens, so an event sent merely by opening it would break
    // the count of one below.
    RecordingAnalyticsSink& events = Analytics::StartRecording();
    OpenMenuShown();
    app.StepFrames(2);
    // Half speed is set on purpose: the scale of 1.0 expected at the end then has to be restored
    // on the way to the level select, and cannot just be the starting value.
    Time::SetTimeScale(0.5F);
    ASSERT_TRUE(app.TapObject(theme.button));
    EXPECT_EQ(Prefs::GetString("ThemeSelected"), theme.theme);
    ASSERT_EQ(events.Events().size(), 1U);
    EXPECT_EQ(events.Events()[0], SelectContent("theme_button_clicked", theme.analyticsValue));
    EXPECT_EQ(PlaysOf(theme.music).size(), 1U);
    EXPECT_EQ(PlaysOf("buttonSound").size(), 1U);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LevelSelect");
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0F);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MainMenuThemes,
                         testing::Values(ThemeCase{"buttonEasy", "Classic", "easy_classic", "bgMusic_0"},
                                         ThemeCase{"buttonMedium", "Enemies", "medium_enemies", "bgMusic_1"},
                                         ThemeCase{"buttonHard", "Traps", "hard_traps", "bgMusic_2"}),
                         [](const testing::TestParamInfo<ThemeCase>& testCase) {
                             // The theme names the case in the test output, so it has to be unique
                             // in the list and made of characters GoogleTest accepts in a name.
                             return std::string(testCase.param.theme);
                         });

// The marks on the world buttons grow with the world's difficulty; they are not the stars a
// child earns on levels.
TEST(MainMenu, EachWorldButtonShowsItsDifficultyAsRisingBars) {
    TestApp app;
    OpenMenuShown();
    const std::pair<const char*, const char*> marks[] = {{"buttonEasy", "Menu/Difficulty1"},
                                                         {"buttonMedium", "Menu/Difficulty2"},
                                                         {"buttonHard", "Menu/Difficulty3"}};
    for (const auto& [button, mark] : marks) {
        const GameObject* object = GameObject::Find(button);
        ASSERT_NE(object, nullptr) << button;
        const Image* shown = nullptr;
        // Looks through the button's direct children by name. The pointer stays null both when
        // there is no such child and when the child has no Image, so one check covers both.
        for (int child = 0; child < object->childCount(); ++child) {
            if (object->GetChild(child).name() == "difficulty")
                shown = object->GetChild(child).GetComponent<Image>();
        }
        ASSERT_NE(shown, nullptr) << button;
        EXPECT_EQ(shown->sprite, mark) << button;
    }
}

TEST(MainMenu, ChoosingAThemeDuringTheLandingDropsTheRemainingSounds) {
    TestApp app;
    OpenMenu();
    // At two seconds the sounds due at 0.5 and 1.1 have played, and those due at 2.3 and 3.0 have
    // not.
    app.StepSeconds(2.0);
    ASSERT_TRUE(app.TapObject("buttonEasy"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LevelSelect");
    // Brings the total to five seconds, past both remaining due times, so their absence means they
    // were dropped and not merely late.
    app.StepSeconds(3.0);
    EXPECT_EQ(PlaysOf("landingPageSounds_0").size(), 1U);
    EXPECT_EQ(PlaysOf("landingPageSounds_1").size(), 1U);
    EXPECT_TRUE(PlaysOf("landingPageSounds_2").empty());
    EXPECT_TRUE(PlaysOf("landingPageSounds_3").empty());
}

// One store: the name given to GenericStats, the argument that picks the expected store page, and
// the scene that the more-apps button leads to after the gate.
struct StoreCase {
    const char* store;
    bool amazonLinks;
    const char* gateTarget;
};

class MainMenuStores : public testing::TestWithParam<StoreCase> {};

TEST_P(MainMenuStores, RateLinkAndGateTargetFollowTheStore) {
    const StoreCase& store = GetParam();
    TestApp app;
    // Set before the menu opens, so that its start and the later taps see the same store.
    GenericStats::TargetStore = store.store;
    RecordingAnalyticsSink& events = Analytics::StartRecording();
    OpenMenuShown();
    app.StepFrames(2);
    ASSERT_TRUE(app.TapObject("buttonRate"));
    EXPECT_TRUE(Platform::OpenedUrls().empty()) << "the store page waits for the gate";
    // The wrong try taps a single key, the answer's first digit plus one, modulo ten, so a 9
    // becomes 0. The gate must stay open and still take the full answer afterwards, because the
    // rate button is not tapped again.
    ASSERT_TRUE(AnswerGate(app, false));
    EXPECT_TRUE(Platform::OpenedUrls().empty()) << "a wrong answer opens nothing";
    ASSERT_TRUE(AnswerGate(app, true));
    ASSERT_EQ(Platform::OpenedUrls().size(), 1U);
    ASSERT_FALSE(events.Events().empty());
    EXPECT_EQ(Platform::OpenedUrls()[0], PublisherLinks::AppStorePage(store.amazonLinks));
    EXPECT_TRUE(Platform::IsAllowedUrl(Platform::OpenedUrls()[0]));
    EXPECT_EQ(events.Events().back(), SelectContent("menu_button_clicked", "rate_button"));

    ASSERT_TRUE(app.TapObject("buttonMoreApps"));
    ASSERT_TRUE(AnswerGate(app, true));
    EXPECT_EQ(SceneManager::ActiveSceneName(), store.gateTarget);
    EXPECT_EQ(Prefs::GetString("LastScene"), "MainMenu");
    // The one event is the rate button's, so neither the wrong answer nor the second trip through
    // the gate may add another.
    EXPECT_EQ(events.Events().size(), 1U) << "the more-apps button sends no event";
}

INSTANTIATE_TEST_SUITE_P(Stores, MainMenuStores,
                         testing::Values(StoreCase{"Google", false, "MoreApps"},
                                         StoreCase{"Amazon", true, "MoreAppsAmazon"},
                                         StoreCase{"Huawei", false, "MoreApps"}),
                         [](const testing::TestParamInfo<StoreCase>& testCase) {
                             return std::string(testCase.param.store);
                         });

// One ungated button: the object to tap, the value its event carries, and the scene it opens.
struct PageCase {
    const char* button;
    const char* analyticsValue;
    const char* scene;
};

class MainMenuPages : public testing::TestWithParam<PageCase> {};

TEST_P(MainMenuPages, ButtonSendsItsEventAndOpensItsPage) {
    const PageCase& page = GetParam();
    TestApp app;
    RecordingAnalyticsSink& events = Analytics::StartRecording();
    OpenMenuShown();
    app.StepFrames(2);
    ASSERT_TRUE(app.TapObject(page.button));
    ASSERT_FALSE(events.Events().empty());
    // Only the newest event is compared, so earlier ones would not fail the test.
    EXPECT_EQ(events.Events().back(), SelectContent("menu_button_clicked", page.analyticsValue));
    EXPECT_EQ(SceneManager::ActiveSceneName(), page.scene);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MainMenuPages,
                         testing::Values(PageCase{"buttonInfo", "info_button", "ParentsPage"},
                                         PageCase{"buttonMinigames", "game_icon", "MinigamesPage"}),
                         [](const testing::TestParamInfo<PageCase>& testCase) {
                             return std::string(testCase.param.scene);
                         });

TEST(MainMenu, MinigamesButtonRemembersTheMenuAsTheWayBack) {
    TestApp app;
    OpenMenuShown();
    app.StepFrames(2);
    ASSERT_TRUE(app.TapObject("buttonMinigames"));
    EXPECT_EQ(Prefs::GetString("LastSceneMinigames"), "MainMenu");
}

TEST(MainMenu, MissingButtonsAreLoggedAndTheOthersStillWork) {
    TestApp app;
    // A menu with a manager and a single button. The button is handed over only after the manager
    // was added, so the manager must look for missing buttons later than that, or it would log the
    // info button too.
    SceneManager::Register("SparseMenu", [] {
        auto& menu = GameObject::Create("MenuManager").AddComponent<MenuManager>();
        UiBuilder::AddCanvas();
        GameObject& info = UiBuilder::AddButton("buttonInfo", *GameObject::Find("Canvas"), "Menu/ButtonInfo",
                                                {0.5F, 0.5F}, {}, {200.0F, 200.0F})
                               .gameObject();
        menu.buttonInfo = info.GetComponent<Button>();
    });
    OpenWithMenuScenes("SparseMenu");
    app.StepFrames(2);
    for (const char* line :
         {"Button Easy not found", "Button Medium not found", "Button Hard not found",
          "Button Minigames not found", "Button Rate not found", "Button More Apps not found"}) {
        EXPECT_TRUE(TestApp::LogContains(line)) << line;
    }
    EXPECT_FALSE(TestApp::LogContains("Button Info not found"));
    // The fallback of 7 comes back only if nothing was stored; a menu that had cleared the flag
    // would give 0.
    EXPECT_EQ(Prefs::GetInt("BackToMenu", 7), 7) << "no animator: the flag is left alone";
    ASSERT_TRUE(app.TapObject("buttonInfo"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "ParentsPage");
}

// The back key asks first; "stay" (its button or the back key again) keeps the game, and only
// "leave" quits. With asking turned off it quits at once.
TEST(MainMenu, BackKeyAsksBeforeQuittingUntilLeaveIsChosen) {
    TestApp app;
    OpenMenu();
    app.StepFrames(2);
    app.PressKey(eKey::ESCAPE);
    EXPECT_FALSE(Platform::QuitRequested());
    ASSERT_NE(QuitPanel::Shown(), nullptr);
    ASSERT_TRUE(app.TapObject("buttonQuitNo"));
    // Gives the closed panel a frame to go away before it is looked for.
    app.StepFrames(1);
    EXPECT_EQ(QuitPanel::Shown(), nullptr);
    EXPECT_FALSE(Platform::QuitRequested());
    // The first press opens the question and the second answers it.
    app.PressKey(eKey::ESCAPE);
    app.PressKey(eKey::ESCAPE);
    app.StepFrames(1);
    EXPECT_EQ(QuitPanel::Shown(), nullptr) << "the back key answers stay";
    EXPECT_FALSE(Platform::QuitRequested());
    // The question is asked twice, once by key and once directly, and the second request must not
    // stack another panel on the first.
    app.PressKey(eKey::ESCAPE);
    QuitPanel::Ask();
    app.StepFrames(1);
    EXPECT_EQ(GameObject::FindObjectsOfType<QuitPanel>().size(), 1U) << "one question however often asked";
    ASSERT_TRUE(app.TapObject("buttonQuitYes"));
    EXPECT_TRUE(Platform::QuitRequested());
}

TEST(MainMenu, BackKeyQuitsAtOnceWhenAskingIsOff) {
    LaunchOptions options;
    // Passed as a launch option, so the setting is in place when the app boots.
    options.prefs = {{"SettingsAskBeforeQuit", "0"}};
    TestApp app(TestApp::kEmptyScene, 1234, options);
    OpenMenu();
    app.StepFrames(2);
    app.PressKey(eKey::ESCAPE);
    EXPECT_TRUE(Platform::QuitRequested());
}

// The window's close button asks on any screen, over what is there.
TEST(MainMenu, TheCloseButtonAsksOverAnyScreen) {
    TestApp app;
    SceneManager::LoadScene("MinigamesPage");
    app.StepFrames(2);
    // Called directly in place of closing a window; the page underneath is not the main menu, so
    // the panel cannot depend on that scene.
    QuitPanel::Ask();
    app.StepFrames(1);
    EXPECT_FALSE(Platform::QuitRequested());
    ASSERT_TRUE(app.TapObject("buttonQuitYes"));
    EXPECT_TRUE(Platform::QuitRequested());
}

namespace {
// Lets the given time pass, draws one more frame, writes it to the file and returns the file's
// bytes. The result is empty if the file cannot be read. The captured frame itself also advances
// the game by one step.
std::string FrameAfter(TestApp& app, double seconds, const std::filesystem::path& file) {
    app.StepSeconds(seconds);
    // Drawn for this frame alone: a headless run draws only what it captures.
    RenderSystem::Instance().SetDrawEveryFrame(true);
    app.StepFrames(1);
    RenderSystem::Instance().SetDrawEveryFrame(false);
    // A non-fatal check, because GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(RenderSystem::Instance().display()->WriteFrame(file));
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

// Once landed, calm motion leaves the menu still: frames a moment apart are the same.
TEST(MainMenu, CalmMotionStopsTheMenusAmbientMotion) {
    const std::filesystem::path folder = TestApp::MakeTempFolder();
    // The lively round is the control: its two frames must differ, which shows that the comparison
    // can detect motion at all.
    for (const bool calm : {false, true}) {
        LaunchOptions options;
        options.prefs = {{"SettingsCalmMotion", calm ? "1" : "0"}};
        TestApp app(TestApp::kEmptyScene, 1234, options);
        OpenMenu();
        // Five seconds are well past the last landing sound at 3.0, so the landing is not mistaken
        // for ambient motion.
        const std::string first = FrameAfter(app, 5.0, folder / "first.png");
        const std::string later = FrameAfter(app, 0.8, folder / "later.png");
        // Two empty strings would compare equal and let the calm round pass without a picture.
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first == later, calm) << (calm ? "calm" : "lively");
    }
    std::filesystem::remove_all(folder);
}

TEST(ScreenshotUtility, XWritesNumberedFilesAndOneCopyLivesAcrossScenes) {
    TestApp app;
    OpenMenu();
    app.StepFrames(2);
    app.PressKey(eKey::X);
    app.PressKey(eKey::X);
    EXPECT_TRUE(std::filesystem::exists(app.DataFolder() / "0.png"));
    EXPECT_TRUE(std::filesystem::exists(app.DataFolder() / "1.png"));
    // Loading the menu again could bring a second ScreenshotUtility. One key press must then write
    // 2.png alone; two live copies would also write 3.png, and a fresh counter would not reach 2.
    SceneManager::LoadScene("MainMenu");
    app.StepFrames(2);
    EXPECT_EQ(GameObject::FindObjectsOfType<ScreenshotUtility>().size(), 1U);
    app.PressKey(eKey::X);
    EXPECT_TRUE(std::filesystem::exists(app.DataFolder() / "2.png"));
    EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / "3.png"));
}

// A link planted at a screenshot's name would have the picture written outside the data
// folder, and a FIFO would hang the game; each is kept aside and the picture written anew.
TEST(ScreenshotUtility, APlantedLinkOrFifoAtTheNextNameIsKeptAside) {
    TestApp app;
    const std::filesystem::path outside = TestApp::MakeTempFolder();
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // game runs.
    std::ofstream(outside / "victim.png") << "not the game's";
    std::filesystem::create_symlink(outside / "victim.png", app.DataFolder() / "0.png");
    ASSERT_EQ(::mkfifo((app.DataFolder() / "1.png").c_str(), 0600), 0);
    OpenMenu();
    app.StepFrames(2);
    // One press for each planted name: the first meets the link at 0.png, the second the FIFO at
    // 1.png.
    app.PressKey(eKey::X);
    app.PressKey(eKey::X);
    std::ifstream victim(outside / "victim.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "not the game's");
    for (const char* name : {"0.png", "1.png"}) {
        // symlink_status does not follow links, so a link still in place would not count as a
        // regular file even though its target is one.
        EXPECT_TRUE(
            std::filesystem::is_regular_file(std::filesystem::symlink_status(app.DataFolder() / name)))
            << name;
        // The planted entry itself must survive under a new name, such as 0.png.unreadable.1.
        // Asking for its status does not open it, so the FIFO cannot block the test.
        EXPECT_TRUE(std::filesystem::exists(
            std::filesystem::symlink_status(app.DataFolder() / (std::string(name) + ".unreadable.1"))))
            << name;
    }
    std::filesystem::remove_all(outside);
}
