#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlayClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/maze/GameplayManager.h"
#include "game/menus/ParentalGate.h"
#include "game/menus/QuitPanel.h"
#include "game/menus/RestScreenManager.h"
#include "game/minigames/airhockey/Game6AirHockeyGameplay.h"
#include "game/minigames/airhockey/Game6AirHockeyPuck.h"
#include "game/services/GameSettings.h"
#include "game/services/PreferenceKeys.h"
#include "game/services/SoundManager.h"
#include "game/services/save/UserData.h"
#include "game/services/stats/PlayStats.h"
#include "game/services/stats/PlayTimeLimit.h"
#include "tests/game/menus/MenuScenes.h"
#include "tests/game/menus/OneDataFolder.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {
// 2027-01-04.
const int kToday = PlayClock::DayNumberOf(2027, 1, 4);
constexpr int kLimitMinutes = 15;

bool Interactable(std::string_view name) {
    const GameObject* object = GameObject::Find(name);
    const Button* button = object != nullptr ? object->GetComponent<Button>() : nullptr;
    return button != nullptr && button->interactable;
}

const std::string& Active() { return SceneManager::ActiveSceneName(); }

// Each start is on the test's day, as the game starts on the clock's.
class RestScreen : public OneDataFolder {
protected:
    TestApp& Start(const char* scene, int day = kToday) {
        Restart(TestApp::kEmptyScene);
        PlayClock::SetTodayForTests(day);
        SceneManager::LoadSceneNow(scene);
        app->StepFrames(2);
        return *app;
    }
    // A day with the limit set and all but the given seconds of it played already.
    void PlayedAllBut(double secondsLeft) {
        Start(TestApp::kEmptyScene);
        PlayTimeLimit::SetMinutes(kLimitMinutes);
        PlayTimeLimit::AddPlayTime(kLimitMinutes * 60.0 - secondsLeft);
        PlayTimeLimit::Flush();
    }
    // The rest screen's grown-ups' button and a right answer at its gate.
    void OpenChoice() {
        ASSERT_EQ(Active(), "RestScreen");
        ASSERT_TRUE(app->TapObject("buttonGrownUp"));
        ASSERT_TRUE(AnswerGate(*app, false));
        app->StepFrames(1);
        EXPECT_FALSE(Shows("choicePanel")) << "a wrong answer opens nothing";
        ASSERT_TRUE(AnswerGate(*app, true));
        app->StepFrames(1);
        ASSERT_TRUE(Shows("choicePanel"));
    }
};
}  // namespace

// Both ends of a won level: its panel at once, or first the duel, which belongs to the level.
TEST_F(RestScreen, AMazeLevelPlayedPastTheLimitEndsAndThenRests) {
    for (const bool duel : {false, true}) {
        SCOPED_TRACE(duel ? "with the duel" : "with the panel");
        PlayedAllBut(2.0);
        app.reset();
        options.autoplay = true;
        Start("MainMenu");
        Prefs::SetString(PreferenceKeys::kThemeSelected, "Classic");
        Prefs::SetInt(PreferenceKeys::kLevelSelected, 1);
        SceneManager::LoadSceneNow("Gameplay");
        // The goal's one draw: half of the wins go to the duel.
        Random::ScriptNextFloats({duel ? 0.25F : 0.9F});

        ASSERT_TRUE(app->StepUntil([] { return PlayTimeLimit::TimeUp(); }, 5.0));
        EXPECT_EQ(Active(), "Gameplay");
        EXPECT_EQ(UserData::Instance().GetLevelStars("Classic", 0), 0)
            << "the time ran out before the level's end";
        // The autoplay wins the level (and the duel) and presses the next-level button.
        bool dueled = false;
        ASSERT_TRUE(app->StepUntil(
            [&dueled] {
                dueled = dueled || Active() == "GameplayRPS";
                return Active() != "Gameplay" && Active() != "GameplayRPS";
            },
            90.0));
        EXPECT_EQ(dueled, duel);
        EXPECT_EQ(Active(), "RestScreen");
        EXPECT_EQ(UserData::Instance().GetLevelStars("Classic", 0), 3) << "the level was played to its end";
        EXPECT_TRUE(TestApp::LogContains("The play time for today is used"));
        options.autoplay = false;
        Forget();
    }
}

TEST_F(RestScreen, AMinigameMatchPlayedPastTheLimitEndsAndItsReplayRests) {
    PlayedAllBut(3.0);
    Start("Game6AirHockeyScene");
    app->StepSeconds(4.0);
    ASSERT_TRUE(PlayTimeLimit::TimeUp());
    EXPECT_EQ(Active(), "Game6AirHockeyScene") << "the match goes on";
    auto* match = GameObject::FindObjectOfType<Game6AirHockeyGameplay>();
    ASSERT_NE(match, nullptr);
    match->scorePlayer = 8;
    match->UpdateScore(std::string(Game6AirHockeyPuck::kGoalPostEnemy));
    app->StepSeconds(3.5);
    EXPECT_EQ(Active(), "Game6AirHockeyScene") << "its end panel shows";
    ASSERT_TRUE(app->TapObject("endPanelReplay"));
    ASSERT_TRUE(app->StepUntil([] { return Active() != "Game6AirHockeyScene"; }, 10.0));
    EXPECT_EQ(Active(), "RestScreen");
}

TEST_F(RestScreen, TheGateGivesFifteenMoreMinutesAndARestartTheSameDayRestsAgain) {
    PlayedAllBut(0.0);
    Start("MainMenu");
    EXPECT_EQ(Active(), "RestScreen") << "the start of a run rests too";
    EXPECT_FALSE(Shows("choicePanel"));
    const double used = PlayTimeLimit::UsedSeconds();
    const int today = PlayStats::Instance().TodaySeconds();
    app->StepSeconds(90.0);
    EXPECT_DOUBLE_EQ(PlayTimeLimit::UsedSeconds(), used) << "the pig asleep is no play";
    EXPECT_EQ(PlayStats::Instance().TodaySeconds(), today);
    OpenChoice();
    ASSERT_TRUE(app->TapObject("buttonMoreTime"));
    app->StepFrames(2);
    EXPECT_EQ(Active(), "MainMenu");

    // Only time shown counts; the fifteen minutes are counted from the choice.
    PlayClock::SetWindowShown(false);
    SceneManager::LoadSceneNow(TestApp::kEmptyScene);
    app->StepSeconds(120.0);
    PlayClock::SetWindowShown(true);
    app->StepSeconds(PlayTimeLimit::kMoreMinutes * 60.0 - 5.0);
    SceneManager::LoadSceneNow("MinigamesPage");
    EXPECT_EQ(Active(), "MinigamesPage");
    app->StepSeconds(6.0);
    ASSERT_TRUE(PlayTimeLimit::TimeUp());
    ASSERT_TRUE(app->TapObject("Game1RacingScene"));
    app->StepSeconds(3.0);
    EXPECT_EQ(Active(), "RestScreen");

    Start("MainMenu");
    EXPECT_EQ(Active(), "RestScreen");
}

TEST_F(RestScreen, ForTodayLiftsTheLimitUntilTheNextDay) {
    PlayedAllBut(0.0);
    Start("LevelSelect");
    OpenChoice();
    ASSERT_TRUE(app->TapObject("buttonForToday"));
    app->StepFrames(2);
    EXPECT_EQ(Active(), "MainMenu");
    PlayTimeLimit::AddPlayTime(3 * 60 * 60.0);
    EXPECT_FALSE(PlayTimeLimit::TimeUp());
    Start("MainMenu");
    EXPECT_EQ(Active(), "MainMenu") << "a restart the same day stays lifted";

    Start("MainMenu", kToday + 1);
    EXPECT_EQ(Active(), "MainMenu");
    PlayTimeLimit::AddPlayTime(kLimitMinutes * 60.0);
    SceneManager::LoadSceneNow("LevelSelect");
    EXPECT_EQ(Active(), "RestScreen") << "the next day has the limit again";
}

// Days after the one whose time was used: a later day plays; a clock set back, by a little or
// by much, gives no time, and neither does setting it right again.
TEST_F(RestScreen, OnlyALaterDayGivesFreshTime) {
    struct Case {
        int days;
        const char* shown;
    };
    for (const Case& moved : {Case{1, "MainMenu"}, Case{-1, "RestScreen"}, Case{-30, "RestScreen"},
                              Case{-PlayTimeLimit::kClockErrorDays, "RestScreen"}}) {
        SCOPED_TRACE(moved.days);
        PlayedAllBut(0.0);
        Start("MainMenu");
        ASSERT_EQ(Active(), "RestScreen");
        Start("MainMenu", kToday + moved.days);
        EXPECT_EQ(Active(), moved.shown);
        if (moved.days < 0) {
            // A little play at the earlier date, then the date set right again.
            app->StepSeconds(2.0);
            Start("MainMenu");
            EXPECT_EQ(Active(), "RestScreen");
        }
        Forget();
    }
}

TEST_F(RestScreen, TheSettingsRowChoosesTheLimitKeptAfterARestart) {
    const auto openSettings = [this] {
        Start("ParentsPage");
        ASSERT_TRUE(app->TapObject("buttonSettings"));
        ASSERT_TRUE(AnswerGate(*app, true));
        app->StepFrames(1);
    };
    openSettings();
    EXPECT_EQ(TextOf("buttonPlayLimitValue"), "Off");
    EXPECT_FALSE(Interactable("buttonPlayLimitDown"));
    ASSERT_TRUE(TapSettingsRow(*app, "buttonPlayLimitUp"));
    ASSERT_TRUE(TapSettingsRow(*app, "buttonPlayLimitUp"));
    app->StepFrames(1);
    EXPECT_EQ(TextOf("buttonPlayLimitValue"), "30 min");
    EXPECT_EQ(PlayTimeLimit::Minutes(), 30);

    openSettings();
    EXPECT_EQ(TextOf("buttonPlayLimitValue"), "30 min");
    for (int press = 0; press < 8; ++press) TapSettingsRow(*app, "buttonPlayLimitUp");
    app->StepFrames(1);
    EXPECT_EQ(TextOf("buttonPlayLimitValue"), "120 min");
    EXPECT_FALSE(Interactable("buttonPlayLimitUp"));

    // A value no choice has, as a hand-edited file might hold, reads as the nearest choice.
    Prefs::SetInt(PreferenceKeys::kSettingsPlayLimit, 50);
    openSettings();
    EXPECT_EQ(TextOf("buttonPlayLimitValue"), "45 min");
    EXPECT_EQ(PlayTimeLimit::Minutes(), 45);
}

// No pointer at all: the grown-ups' button is the one control a key reaches, the gate takes
// the digits, and the choice's buttons are reached the same way. A lullaby plays once, with
// no music under it.
TEST_F(RestScreen, KeysAloneOpenTheGateAndChooseAndTheLullabyPlaysOnce) {
    PlayedAllBut(0.0);
    AudioSystem::ClearRecorded();
    Start("MainMenu");
    app->StepSeconds(2.0);
    EXPECT_EQ(PlaysOf("restSound").size(), 1U);
    ASSERT_NE(SoundManager::instance, nullptr);
    EXPECT_FALSE(SoundManager::instance->backgroundMusicPlayer->IsPlaying());

    for (int press = 0; press < 3; ++press) {
        app->PressKey(eKey::TAB);
        ASSERT_NE(KeyFocus::Focused(), nullptr);
        EXPECT_EQ(KeyFocus::Focused()->gameObject().name(), "buttonGrownUp");
    }
    app->PressKey(eKey::ENTER);
    app->StepFrames(2);
    const ParentalGate* gate = GameObject::FindObjectOfType<ParentalGate>();
    ASSERT_TRUE(gate != nullptr && gate->IsOpen());
    for (const char digit : std::to_string(gate->result)) app->PressKey(DigitKey(digit - '0'));
    app->PressKey(eKey::ENTER);
    app->StepFrames(2);
    ASSERT_TRUE(Shows("choicePanel"));

    for (int press = 0; press < 8 && KeyFocus::Focused()->gameObject().name() != "buttonForToday"; ++press)
        app->PressKey(eKey::TAB);
    ASSERT_EQ(KeyFocus::Focused()->gameObject().name(), "buttonForToday");
    app->PressKey(eKey::ENTER);
    app->StepFrames(2);
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_FALSE(PlayTimeLimit::TimeUp());
    EXPECT_TRUE(SoundManager::instance->backgroundMusicPlayer->IsPlaying()) << "the menu's music again";
}

// The marks rise for a while and then stand still, as they do from the start with calm
// motion, so that a screen left on does not keep the window drawing; the back key asks to
// leave the game, as the main menu's does.
TEST_F(RestScreen, TheMarksComeToRestAndTheBackKeyAsksToLeave) {
    const auto marks = [] {
        std::vector<float> seen;
        for (const char* name : {"sleepMark0", "sleepMark1", "sleepMark2"}) {
            const GameObject* mark = GameObject::Find(name);
            if (mark == nullptr) return std::vector<float>{};
            seen.push_back(mark->GetComponent<RectTransform>()->anchoredPosition().y);
            seen.push_back(mark->GetComponent<Image>()->color.a);
        }
        return seen;
    };
    std::vector<float> resting;
    for (const bool calm : {true, false}) {
        SCOPED_TRACE(calm ? "calm motion" : "moving");
        Start(TestApp::kEmptyScene);
        GameSettings::SetCalmMotion(calm);
        Start("RestScreen");
        const std::vector<float> first = marks();
        ASSERT_EQ(first.size(), 6U);
        if (calm) resting = first;
        app->StepSeconds(0.5);
        EXPECT_EQ(marks() != first, !calm);
        app->StepSeconds(RestScreenManager::kSleepMarkMotionSeconds);
        const std::vector<float> still = marks();
        app->StepSeconds(1.0);
        EXPECT_EQ(marks(), still);
        EXPECT_EQ(still, resting) << "they rest where calm motion shows them";
    }

    app->PressKey(eKey::ESCAPE);
    app->StepFrames(1);
    ASSERT_NE(QuitPanel::Shown(), nullptr);
    app->PressKey(eKey::ESCAPE);
    app->StepFrames(1);
    EXPECT_EQ(QuitPanel::Shown(), nullptr) << "the back key stays";
    EXPECT_EQ(Active(), "RestScreen");
}
