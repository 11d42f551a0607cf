#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "game/maze/EnemyController.h"
#include "game/maze/GameplayManager.h"
#include "game/menus/QuitPanel.h"
#include "game/minigames/racing/Game1RacingPlayerController.h"
#include "game/scenenames/MinigameSceneNames.h"
#include "game/services/PreferenceKeys.h"
#include "game/services/ads/Ads.h"
#include "game/services/ads/DemoAdOverlay.h"
#include "game/services/ads/DemoPrimaryAdNetwork.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
// What moves while a game plays: the game clock and the things its play moves.
using Motion = std::vector<float>;

Motion MazeMotion() {
    Motion motion{static_cast<float>(Time::Now())};
    for (const EnemyController* enemy : GameObject::FindObjectsOfType<EnemyController>()) {
        const Vector3 at = enemy->transform().position();
        motion.insert(motion.end(), {at.x, at.y});
    }
    return motion;
}

Motion RaceMotion() {
    const auto* racer = GameObject::FindObjectOfType<Game1RacingPlayerController>();
    if (racer == nullptr) return {};
    return {static_cast<float>(Time::Now()), racer->timePlayed, racer->transform().position().y};
}

bool Paused(std::string_view scene) {
    if (scene == "Gameplay") {
        const auto* maze = GameObject::FindObjectOfType<GameplayManager>();
        return maze != nullptr && maze->pausedScreen->activeSelf();
    }
    const auto* racer = GameObject::FindObjectOfType<Game1RacingPlayerController>();
    return racer != nullptr && !racer->Playing();
}

enum class eAnswer { BACK_KEY, TAP, KEYS };

struct PlayingScreen {
    const char* scene;
    std::function<void(TestApp&)> open;
    std::function<Motion()> motion;
    eAnswer stay;
};

void OpenEnemiesMaze(TestApp& app) {
    Prefs::SetString(PreferenceKeys::kThemeSelected, "Enemies");
    Prefs::SetInt(PreferenceKeys::kLevelSelected, 3);
    SceneManager::LoadSceneNow("Gameplay");
    app.StepSeconds(3.0);
}

void OpenRace(TestApp& app) {
    SceneManager::LoadSceneNow(MinigameSceneNames::kRacing);
    app.StepUntil([] { return GameObject::FindObjectOfType<Game1RacingPlayerController>()->gameStarted; },
                  10.0);
    app.StepSeconds(1.0);
}

void AnswerStay(TestApp& app, eAnswer answer) {
    switch (answer) {
        case eAnswer::BACK_KEY:
            app.PressKey(eKey::ESCAPE);
            break;
        case eAnswer::TAP:
            EXPECT_TRUE(app.TapObject("buttonQuitNo"));
            break;
        case eAnswer::KEYS:
            // The first key shows the focus on the first answer, "leave"; the next is "stay".
            app.PressKey(eKey::TAB);
            app.PressKey(eKey::RIGHT);
            app.PressKey(eKey::ENTER);
            break;
    }
    app.StepFrames(1);
}

const std::vector<PlayingScreen> kPlayingScreens = {
    {"Gameplay", &OpenEnemiesMaze, &MazeMotion, eAnswer::BACK_KEY},
    {"Gameplay", &OpenEnemiesMaze, &MazeMotion, eAnswer::KEYS},
    {"Game1RacingScene", &OpenRace, &RaceMotion, eAnswer::TAP},
    {"Game1RacingScene", &OpenRace, &RaceMotion, eAnswer::BACK_KEY},
};
}  // namespace

// The window's close button over a game at play: the game stands still under the question
// (its clock, its enemies, its racers) and no key reaches it, and "stay" plays on.
TEST(QuitPanel, PausesTheGameUnderItAndStayPlaysOn) {
    for (const PlayingScreen& screen : kPlayingScreens) {
        SCOPED_TRACE(std::string(screen.scene) + " answered " +
                     std::to_string(static_cast<int>(screen.stay)));
        TestApp app("MainMenu", 1234);
        screen.open(app);
        ASSERT_EQ(SceneManager::ActiveSceneName(), screen.scene);
        const Motion before = screen.motion();
        ASSERT_GT(before.size(), 1U);

        QuitPanel::Ask();
        app.StepSeconds(2.0);
        ASSERT_NE(QuitPanel::Shown(), nullptr);
        EXPECT_EQ(Time::TimeScale(), 0.0F);
        EXPECT_EQ(screen.motion(), before) << "something moved under the question";
        EXPECT_TRUE(Paused(screen.scene)) << "its own pause panel holds the game's keys";
        // The pad's Start and the keys that are no focus's stay off the game; the question stays.
        for (const eKey key : {eKey::PAUSE, eKey::DIGIT1, eKey::BACKSPACE, eKey::X}) app.PressKey(key);
        app.StepSeconds(1.0);
        EXPECT_NE(QuitPanel::Shown(), nullptr);
        EXPECT_EQ(screen.motion(), before);

        AnswerStay(app, screen.stay);
        EXPECT_EQ(QuitPanel::Shown(), nullptr);
        EXPECT_FALSE(Platform::QuitRequested());
        EXPECT_FALSE(Paused(screen.scene));
        EXPECT_EQ(Time::TimeScale(), 1.0F);
        app.StepSeconds(1.0);
        EXPECT_NE(screen.motion(), before) << "the game did not play on";
    }
}

// A game the child paused stays paused after "stay"; the back key under the question neither
// unpauses it nor leaves it.
TEST(QuitPanel, AGamePausedBeforeTheQuestionStaysPaused) {
    TestApp app("MainMenu", 1234);
    OpenEnemiesMaze(app);
    app.PressKey(eKey::ESCAPE);
    ASSERT_TRUE(Paused("Gameplay"));
    QuitPanel::Ask();
    app.StepFrames(1);
    app.PressKey(eKey::ESCAPE);
    app.StepSeconds(1.0);
    EXPECT_EQ(QuitPanel::Shown(), nullptr);
    EXPECT_TRUE(Paused("Gameplay"));
    EXPECT_EQ(Time::TimeScale(), 0.0F);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Gameplay");
}

// Over a screen that plays nothing, the back key is the question's, not the screen's: the
// minigames page stays where it is rather than going back under the question.
TEST(QuitPanel, TheBackKeyIsTheQuestionsOverAnyScreen) {
    TestApp app("MainMenu", 1234);
    SceneManager::LoadSceneNow("MinigamesPage");
    app.StepSeconds(1.0);
    QuitPanel::Ask();
    app.StepFrames(1);
    for (const eKey key : {eKey::DIGIT5, eKey::BACKSPACE}) app.PressKey(key);
    app.PressKey(eKey::ESCAPE);
    app.StepSeconds(1.0);
    EXPECT_EQ(QuitPanel::Shown(), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MinigamesPage");
    EXPECT_FALSE(Platform::QuitRequested());
    EXPECT_EQ(Time::TimeScale(), 1.0F);
}

namespace {
bool CardShows() {
    GameObject* root = GameObject::Find("DemoAdOverlay");
    const DemoAdOverlay* overlay = root != nullptr ? root->GetComponent<DemoAdOverlay>() : nullptr;
    return overlay != nullptr && overlay->IsCardShowing();
}
}  // namespace

// The question and a full-screen advert (--demo-ads) each take the keys while they show. The
// one opened last has them; closing it gives them back to the one beneath, never to the screen.
TEST(QuitPanel, TheQuestionAndAnAdvertOverEachOtherEachKeepTheirKeys) {
    for (const bool questionFirst : {true, false}) {
        SCOPED_TRACE(questionFirst ? "the advert over the question" : "the question over the advert");
        LaunchOptions options;
        options.demoAds = true;
        TestApp app("MainMenu", 1234, options);
        if (Ads::instance != nullptr) {
            GameObject::Destroy(Ads::instance->gameObject());
            app.StepFrames(1);
        }
        Ads& ads = GameObject::Create("Ads").AddComponent<Ads>();
        app.StepSeconds(4.0);
        ads.RequestInterstitialAd();
        app.StepSeconds(DemoPrimaryAdNetwork::kLoadSeconds + 0.1);
        ASSERT_TRUE(ads.HasInterstitialAd());
        if (questionFirst) QuitPanel::Ask();
        ads.PlayInterstitialAd();
        if (!questionFirst) QuitPanel::Ask();
        app.StepFrames(1);
        ASSERT_NE(QuitPanel::Shown(), nullptr);
        ASSERT_TRUE(CardShows());

        // The back key closes the top one only; the other keeps the keys.
        app.PressKey(eKey::ESCAPE);
        EXPECT_EQ(QuitPanel::Shown() != nullptr, questionFirst);
        EXPECT_EQ(CardShows(), !questionFirst);
        app.PressKey(eKey::ESCAPE);
        app.StepFrames(1);
        EXPECT_EQ(QuitPanel::Shown(), nullptr) << "the back key went past the question";
        EXPECT_FALSE(CardShows()) << "the back key went past the advert";
        EXPECT_FALSE(Platform::QuitRequested());
        // With both gone the screen has the keys again: its back key asks once more.
        app.PressKey(eKey::ESCAPE);
        EXPECT_NE(QuitPanel::Shown(), nullptr);
    }
}
