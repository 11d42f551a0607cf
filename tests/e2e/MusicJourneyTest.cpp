/*
 * Sends the app along different routes through menus, levels, a duel and a minigame, then checks
 * which music is left playing. A table holds the routes with the scene, clip and volume expected
 * at the end, and one parameterised test runs them all. The routes are built from helpers that
 * call one another, from choosing a theme up to leaving a won duel. The verdict comes from the
 * recorded audio events as well as from the music player's own state.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/maze/EndLevelRPS.h"
#include "game/services/SoundManager.h"
#include "tests/game/menus/MenuScenes.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Whatever way a child wanders, the music at the end is the one the screen should have, at
// the volume it should have.
namespace {
// One row of the table: walk starts on the main menu of a fresh app, and the other fields say what
// must hold two frames after it ends. The name also becomes part of the test's name.
struct MusicJourney {
    const char* name;
    std::function<void(TestApp&)> walk;
    const char* scene;
    const char* clip;
    float volume;
};

// GoogleTest finds this overload by argument lookup and prints the journey's name instead of the
// raw bytes of the struct.
void PrintTo(const MusicJourney& journey, std::ostream* out) { *out << journey.name; }

// The half second after the tap gives a scene change time to happen before the next step. A failed
// assertion returns from this helper only, so the calling walk carries on.
void Tap(TestApp& app, const std::string& name) {
    ASSERT_TRUE(app.TapObject(name)) << name << " is not on screen in " << SceneManager::ActiveSceneName();
    app.StepSeconds(0.5);
}

void ChooseEnemiesTheme(TestApp& app) {
    app.StepSeconds(4.0);
    Tap(app, "buttonMedium");
    ASSERT_EQ(SceneManager::ActiveSceneName(), "LevelSelect");
}

void PlayLevelOneThenPause(TestApp& app) {
    ChooseEnemiesTheme(app);
    Tap(app, "Level1");
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Gameplay");
    app.StepSeconds(2.0);
    Tap(app, "PauseButton");
}

// Loads the duel scene directly rather than playing up to it, and declares the win by calling
// LevelWon. The level is opened and resumed first, so the duel is entered from a maze already
// under way.
void WinDuelThenBackKey(TestApp& app) {
    PlayLevelOneThenPause(app);
    Tap(app, "buttonContinue");
    SceneManager::LoadScene("GameplayRPS");
    // The scene needs frames to come up before the lookup below, whose result is used without a
    // null check.
    app.StepFrames(2);
    GameObject::FindObjectOfType<EndLevelRPS>()->LevelWon();
    app.StepFrames(1);
    app.PressKey(eKey::ESCAPE);
    app.StepFrames(2);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "LevelSelect");
}

// The static table is built on the first call, so it is ready whenever the test registration below
// asks for it.
const std::vector<MusicJourney>& Journeys() {
    static const std::vector<MusicJourney> journeys = {
        {"ThemeThenHome",
         [](TestApp& app) {
             ChooseEnemiesTheme(app);
             Tap(app, "buttonHome");
         },
         "MainMenu", "bgMusic_3", 1.0F},
        {"ThemeThenBackKey",
         [](TestApp& app) {
             ChooseEnemiesTheme(app);
             app.PressKey(eKey::ESCAPE);
             app.StepFrames(2);
         },
         "MainMenu", "bgMusic_3", 1.0F},
        {"ThemeHomeThenMinigames",
         [](TestApp& app) {
             ChooseEnemiesTheme(app);
             Tap(app, "buttonHome");
             app.StepSeconds(1.0);
             Tap(app, "buttonMinigames");
         },
         "MinigamesPage", "bgMusic_3", 1.0F},
        {"LevelThenPauseMenu",
         [](TestApp& app) {
             PlayLevelOneThenPause(app);
             Tap(app, "buttonMenu");
         },
         "LevelSelect", "bgMusic_1", 1.0F},
        {"LevelThenPauseMenuThenHome",
         [](TestApp& app) {
             PlayLevelOneThenPause(app);
             Tap(app, "buttonMenu");
             Tap(app, "buttonHome");
         },
         "MainMenu", "bgMusic_3", 1.0F},
        {"DuelPanelLeftByBackKey", [](TestApp& app) { WinDuelThenBackKey(app); }, "LevelSelect", "bgMusic_1",
         1.0F},
        {"DuelPanelThenHome",
         [](TestApp& app) {
             WinDuelThenBackKey(app);
             Tap(app, "buttonHome");
         },
         "MainMenu", "bgMusic_3", 1.0F},
        {"MinigameThenPageThenMenu",
         [](TestApp& app) {
             app.StepSeconds(4.0);
             Tap(app, "buttonMinigames");
             Tap(app, "Game5TicTacToeScene");
             app.StepSeconds(1.0);
             app.PressKey(eKey::ESCAPE);
             app.StepFrames(1);
             Tap(app, "pausePanelExit");
             app.StepSeconds(3.0);
             ASSERT_EQ(SceneManager::ActiveSceneName(), "MinigamesPage");
             Tap(app, "buttonBack");
         },
         "MainMenu", "bgMusic_3", 1.0F},
    };
    return journeys;
}

class MusicAfterJourney : public ::testing::TestWithParam<MusicJourney> {};
}  // namespace

TEST_P(MusicAfterJourney, PlaysTheScreensMusicAtItsVolume) {
    const MusicJourney& journey = GetParam();
    TestApp app("MainMenu");
    journey.walk(app);
    // A fatal failure inside a walk does not end the test by itself; without this return the
    // checks below would add misleading failures.
    if (HasFatalFailure()) return;
    app.StepFrames(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), journey.scene);
    // What sounds is the tune last started on the looping music voice, not the clip set.
    std::string sounding;
    // Later looping plays overwrite earlier ones, so the last one remains. One-shot sounds are
    // passed over, and if no loop was started the name stays empty and matches no row.
    for (const AudioEvent& event : AudioSystem::Recorded()) {
        if (event.kind == AudioEvent::eKind::PLAY && event.loop) sounding = event.clip;
    }
    EXPECT_EQ(sounding, journey.clip);
    const AudioSource& music = *SoundManager::instance->backgroundMusicPlayer;
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.volume(), journey.volume);
}

// The generator names the tests after their rows, so those names must be unique and hold only
// characters GoogleTest accepts in a test name, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Journeys, MusicAfterJourney, ::testing::ValuesIn(Journeys()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });
