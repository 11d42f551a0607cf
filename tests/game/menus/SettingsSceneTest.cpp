/*
 * Runs the whole game in a test app and checks how its settings act on sound, on the stored
 * preferences and on the screen. Most of the sound checks read the audio system's record of
 * events: a test changes a setting by a button, a launch option or a stored value, lets some time
 * pass, and then sorts the recorded plays into music and everything else. What must survive a
 * restart is checked with two apps, one after the other, on the same temporary data folder. The
 * remaining tests look for rows and buttons on the screen, including what a kiosk hides and what
 * lies behind the parents' gate.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/menus/SettingsPanel.h"
#include "game/minigames/tictactoe/Game5TicTacToeSoundManager.h"
#include "game/scenenames/MinigameSceneNames.h"
#include "game/services/GameSettings.h"
#include "tests/game/menus/MenuScenes.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {
// Splits the recorded plays by source name: BackgroundMusic is the music, and any other source
// counts as an effect. Volume changes and other kinds of event are left out. The list covers what
// is in the record at the time of the call, so a test that cares only about later plays clears the
// record first.
std::vector<AudioEvent> PlaysFrom(bool music) {
    std::vector<AudioEvent> found;
    for (const AudioEvent& event : AudioSystem::Recorded()) {
        if (event.kind == AudioEvent::eKind::PLAY && (event.source == "BackgroundMusic") == music)
            found.push_back(event);
    }
    return found;
}

// An empty list passes, as it does for AllHeard, so a test that must prove something was played
// asserts first that the list is not empty.
bool AllSilent(const std::vector<AudioEvent>& plays) {
    return std::all_of(plays.begin(), plays.end(),
                       [](const AudioEvent& play) { return play.volume == 0.0F; });
}

// This is not the opposite of AllSilent: a list with one silent and one audible play fails both.
bool AllHeard(const std::vector<AudioEvent>& plays) {
    return std::all_of(plays.begin(), plays.end(), [](const AudioEvent& play) { return play.volume > 0.0F; });
}
}  // namespace

TEST(Settings, OpenOnlyAfterARightGateAnswer) {
    TestApp app;
    OpenWithMenuScenes("ParentsPage");
    app.StepFrames(2);
    ASSERT_TRUE(app.TapObject("buttonSettings"));
    ASSERT_TRUE(AnswerGate(app, false));
    app.StepFrames(1);
    EXPECT_FALSE(SettingsOpen()) << "a wrong answer opens nothing";
    ASSERT_TRUE(AnswerGate(app, true));
    app.StepFrames(1);
    EXPECT_TRUE(SettingsOpen());
    app.PressKey(eKey::ESCAPE);
    EXPECT_FALSE(SettingsOpen()) << "the back key closes the settings first";
    EXPECT_EQ(SceneManager::ActiveSceneName(), "ParentsPage");
}

// Music off silences what plays at once, and the menu's music after a scene change and after
// the game is started again on the same data folder; the effects are still heard.
TEST(Settings, MusicOffHoldsAcrossASceneChangeAndARestart) {
    // Both apps below get this folder, and the first is destroyed at the end of its block before
    // the second starts, so the second knows the switch only from what was stored.
    const std::filesystem::path folder = TestApp::MakeTempFolder();
    LaunchOptions options;
    options.dataDir = folder.string();
    {
        TestApp app(TestApp::kEmptyScene, 1234, options);
        OpenSettings(app);
        ASSERT_TRUE(app.TapObject("buttonMusic"));
        EXPECT_FALSE(GameSettings::MusicOn());
        const std::vector<AudioEvent>& events = AudioSystem::Recorded();
        // The search runs backwards because the newest volume event tells what is heard now; an
        // earlier one may still hold the volume from before the tap.
        const auto lastMusicVolume =
            std::find_if(events.rbegin(), events.rend(), [](const AudioEvent& event) {
                return event.source == "BackgroundMusic" && event.kind == AudioEvent::eKind::VOLUME;
            });
        ASSERT_NE(lastMusicVolume, events.rend());
        EXPECT_EQ(lastMusicVolume->volume, 0.0F) << "the music stops at once";
        // Drops the plays from before the switch was tapped, which were audible and would fail the
        // check after the scene change.
        AudioSystem::ClearRecorded();
        SceneManager::LoadScene("MainMenu");
        app.StepSeconds(1.0);
        EXPECT_TRUE(AllSilent(PlaysFrom(true)));
    }
    {
        TestApp again("MainMenu", 1234, options);
        again.StepSeconds(3.0);
        ASSERT_FALSE(PlaysFrom(true).empty());
        EXPECT_TRUE(AllSilent(PlaysFrom(true)));
        ASSERT_FALSE(PlaysFrom(false).empty());
        EXPECT_TRUE(AllHeard(PlaysFrom(false)));
    }
    // Removed only after both blocks have closed, when no app is using the folder any more.
    std::filesystem::remove_all(folder);
}

TEST(Settings, EffectsOffSilencesAMinigamesOwnSoundPlayerButNotTheMusic) {
    TestApp app;
    OpenSettings(app);
    ASSERT_TRUE(app.TapObject("buttonEffects"));
    EXPECT_FALSE(GameSettings::EffectsOn());
    // The fallback is 1, the opposite of the expected value, so a key that was never written fails
    // here too.
    EXPECT_EQ(Prefs::GetInt("SettingsEffects", 1), 0);
    SceneManager::LoadScene(MinigameSceneNames::kTicTacToe);
    app.StepFrames(2);
    // Cleared once the minigame is open, so that the effects judged below start with the piggy
    // sound, and the music with whatever plays from here on into the main menu.
    AudioSystem::ClearRecorded();
    ASSERT_NE(Game5TicTacToeSoundManager::instance, nullptr);
    Game5TicTacToeSoundManager::instance->PlayPiggyPlacedSound();
    app.StepSeconds(1.0);
    SceneManager::LoadScene("MainMenu");
    app.StepSeconds(1.0);
    ASSERT_FALSE(PlaysFrom(false).empty());
    EXPECT_TRUE(AllSilent(PlaysFrom(false)));
    ASSERT_FALSE(PlaysFrom(true).empty());
    EXPECT_TRUE(AllHeard(PlaysFrom(true)));
}

TEST(Settings, MuteFlagSilencesTheRunWithoutChangingWhatIsStored) {
    LaunchOptions options;
    options.noMusic = true;
    options.noEffects = true;
    // Both switches are stored as on, so the silence below can come only from the launch flags.
    options.prefs = {{"SettingsMusic", "1"}, {"SettingsEffects", "1"}};
    TestApp app("MainMenu", 1234, options);
    app.StepSeconds(3.0);
    ASSERT_FALSE(PlaysFrom(true).empty());
    ASSERT_FALSE(PlaysFrom(false).empty());
    EXPECT_TRUE(AllSilent(PlaysFrom(true)));
    EXPECT_TRUE(AllSilent(PlaysFrom(false)));
    // Read with a fallback of 0, so these pass only if the stored 1 is still there after the muted
    // run.
    EXPECT_EQ(Prefs::GetInt("SettingsMusic", 0), 1);
    EXPECT_EQ(Prefs::GetInt("SettingsEffects", 0), 1);
}

TEST(Kiosk, TheBackKeyOnTheMainMenuStaysAndNoLinkOutShows) {
    LaunchOptions options;
    options.kiosk = true;
    options.fullscreen = true;
    TestApp app("MainMenu", 1234, options);
    app.StepSeconds(4.0);
    app.PressKey(eKey::ESCAPE);
    EXPECT_FALSE(Platform::QuitRequested());
    for (const char* hidden : {"buttonRate", "buttonMoreApps"}) {
        EXPECT_FALSE(ScreenLocator::Locate(hidden)) << hidden;
    }
    SceneManager::LoadScene("ParentsPage");
    app.StepFrames(2);
    for (const char* hidden : {"buttonRate", "buttonOtherApps", "buttonSocial", "buttonMail"}) {
        EXPECT_FALSE(ScreenLocator::Locate(hidden)) << hidden;
    }
    for (const char* shown : {"buttonPrivacy", "buttonSettings"}) {
        EXPECT_TRUE(ScreenLocator::Locate(shown)) << shown;
    }
    ASSERT_TRUE(app.TapObject("buttonSettings"));
    ASSERT_TRUE(AnswerGate(app, true));
    app.StepFrames(1);
    EXPECT_TRUE(ScreenLocator::Locate("buttonMusic"));
    EXPECT_FALSE(ScreenLocator::Locate("buttonFullscreen")) << "a kiosk is always full screen";
    // Behind the gate, a grown-up's way out.
    EXPECT_FALSE(Platform::QuitRequested());
    // The request was still false just before this tap, so it is the button that asks to quit and
    // not the earlier back key.
    ASSERT_TRUE(app.TapObject("buttonQuitGame"));
    EXPECT_TRUE(Platform::QuitRequested());
}

TEST(Settings, OnlyAKioskHasAQuitRow) {
    TestApp app;
    OpenSettings(app);
    EXPECT_TRUE(ScreenLocator::Locate("buttonMusic"));
    EXPECT_FALSE(ScreenLocator::Locate("buttonQuitGame"));
}

namespace {
// Gives the newest volume set on the music, or -1 when none was recorded. No real volume is
// negative, so a missing event fails the comparison in the test.
float LastMusicVolume() {
    const std::vector<AudioEvent>& events = AudioSystem::Recorded();
    const auto last = std::find_if(events.rbegin(), events.rend(), [](const AudioEvent& event) {
        return event.source == "BackgroundMusic" && event.kind == AudioEvent::eKind::VOLUME;
    });
    return last == events.rend() ? -1.0F : last->volume;
}
}  // namespace

// A volume moves in steps and reaches the music already playing; its switch silences it
// without losing the level, and both hold after a restart.
TEST(Settings, VolumeStepsReachWhatPlaysAndHoldAcrossARestart) {
    const std::filesystem::path folder = TestApp::MakeTempFolder();
    LaunchOptions options;
    options.dataDir = folder.string();
    {
        TestApp app(TestApp::kEmptyScene, 1234, options);
        OpenSettings(app);
        EXPECT_FALSE(GameObject::Find("buttonMusicUp")->GetComponent<Button>()->IsInteractable())
            << "at 100 % there is no higher step";
        // Each press takes off 10: 100, 90, 80, 70. The setting counts in percent while the audio
        // channel runs from 0 to 1, hence 70 and 0.7 below.
        for (int press = 0; press < 3; ++press) ASSERT_TRUE(app.TapObject("buttonMusicDown"));
        EXPECT_EQ(GameSettings::MusicVolume(), 70);
        EXPECT_FLOAT_EQ(LastMusicVolume(), 0.7F);
        EXPECT_FLOAT_EQ(AudioSystem::ChannelVolume(eAudioChannel::MUSIC), 0.7F);
        ASSERT_TRUE(app.TapObject("buttonMusic"));
        EXPECT_FLOAT_EQ(LastMusicVolume(), 0.0F) << "the switch silences";
        EXPECT_EQ(GameSettings::MusicVolume(), 70) << "and keeps the level";
        ASSERT_TRUE(app.TapObject("buttonEffectsDown"));
        EXPECT_FLOAT_EQ(AudioSystem::ChannelVolume(eAudioChannel::EFFECTS), 0.9F);
    }
    {
        TestApp again("MainMenu", 1234, options);
        again.StepSeconds(1.0);
        EXPECT_FALSE(GameSettings::MusicOn());
        EXPECT_EQ(GameSettings::MusicVolume(), 70);
        EXPECT_FLOAT_EQ(AudioSystem::ChannelVolume(eAudioChannel::EFFECTS), 0.9F);
        // Raising a silenced volume turns it on, so that the change is heard.
        GameSettings::SetMusicVolume(80);
        EXPECT_TRUE(GameSettings::MusicOn());
        EXPECT_FLOAT_EQ(AudioSystem::ChannelVolume(eAudioChannel::MUSIC), 0.8F);
    }
    std::filesystem::remove_all(folder);
}

TEST(Settings, AStoredVolumeOutOfRangeIsBroughtWithinIt) {
    // Each value gets a fresh app, since it has to be in place when the settings are first read.
    // -40 becomes 0 and 250 becomes 100, while 55 is in range and stays. The last is the largest
    // 32-bit integer, which must also end at 100.
    for (const auto& [stored, expected] : std::vector<std::pair<const char*, int>>{
             {"-40", 0}, {"250", 100}, {"55", 55}, {"2147483647", 100}}) {
        LaunchOptions options;
        options.prefs = {{"SettingsMusicVolume", stored}};
        TestApp app(TestApp::kEmptyScene, 1234, options);
        EXPECT_EQ(GameSettings::MusicVolume(), expected) << stored;
        EXPECT_LE(AudioSystem::ChannelVolume(eAudioChannel::MUSIC), 1.0F) << stored;
    }
}

TEST(Settings, AskBeforeQuittingAndCalmMotionAreKeptSwitches) {
    TestApp app;
    OpenSettings(app);
    EXPECT_TRUE(GameSettings::AskBeforeQuit()) << "on by default";
    EXPECT_FALSE(GameSettings::CalmMotion()) << "off by default";
    ASSERT_TRUE(app.TapObject("buttonAskBeforeQuit"));
    ASSERT_TRUE(app.TapObject("buttonCalmMotion"));
    // Each fallback is the switch's default, so an unwritten key would read as unchanged and fail.
    EXPECT_EQ(Prefs::GetInt("SettingsAskBeforeQuit", 1), 0);
    EXPECT_EQ(Prefs::GetInt("SettingsCalmMotion", 0), 1);
    EXPECT_EQ(SpriteOf("buttonAskBeforeQuit"), "Parents/ToggleOff");
    EXPECT_EQ(SpriteOf("buttonCalmMotion"), "Parents/ToggleOn");
}

// F11 changes full screen while the panel is open; the switch shows it at once.
TEST(Settings, TheFullScreenSwitchFollowsAChangeMadeElsewhere) {
    TestApp app;
    OpenSettings(app);
    EXPECT_EQ(SpriteOf("buttonFullscreen"), "Parents/ToggleOff");
    GameSettings::SetFullscreenOn(true);
    app.StepFrames(1);
    EXPECT_EQ(SpriteOf("buttonFullscreen"), "Parents/ToggleOn");
}

// A row added later takes one call: it goes under the last, and the list scrolls to it.
TEST(Settings, ARowAddedLaterGoesUnderTheLastAndScrollsIntoView) {
    TestApp app;
    OpenSettings(app);
    auto* panel = GameObject::FindObjectOfType<SettingsPanel>();
    ASSERT_NE(panel, nullptr);
    // The three rows share this one flag, which serves because only the last of them is tapped.
    bool on = false;
    for (const char* name : {"buttonExtraA", "buttonExtraB", "buttonExtraC"})
        panel->AddSwitchRow(
            name, "Extra", [&on] { return on; }, [&on](bool value) { on = value; });
    app.StepFrames(1);
    // The result is not asserted because this tap is meant to miss; the flag shows whether it
    // reached the row.
    app.TapObject("buttonExtraC");
    EXPECT_FALSE(on) << "below the view, the row takes no tap until scrolled to";
    auto* list = GameObject::Find("settingsView")->GetComponent<ScrollRect>();
    ASSERT_NE(list, nullptr);
    // Position 0 is the bottom end of the list, where the last added row lies.
    list->SetVerticalNormalizedPosition(0.0F);
    app.StepFrames(1);
    ASSERT_TRUE(app.TapObject("buttonExtraC"));
    EXPECT_TRUE(on);
}
