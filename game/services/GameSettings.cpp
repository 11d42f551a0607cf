/*
 * Reads and writes the grown-up's settings in the preferences, with the run's launch options
 * taking precedence on reading. The setters for the switches, full screen and language store the
 * choice, drop the matching launch option and then call Apply, which reads everything again
 * through the getters and passes it to sound, window and translation. Asking before quitting and
 * calm motion are only stored, and take effect when someone next reads them.
 */
#include "game/services/GameSettings.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Prefs.h"
#include "engine/core/Translation.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "game/services/PreferenceKeys.h"

#include <algorithm>
#include <string_view>

namespace {
bool Stored(std::string_view key, bool byDefault) { return Prefs::GetInt(key, byDefault ? 1 : 0) != 0; }

void Store(std::string_view key, bool on) { Prefs::SetInt(key, on ? 1 : 0); }

// A setting that was never stored counts as 100, and a stored 130 reads as 100.
int StoredPercent(std::string_view key) { return std::clamp(Prefs::GetInt(key, 100), 0, 100); }

// A switched-off channel gets level 0 while its percentage stays stored: 70 gives 0.7 again once
// it is back on.
float Level(bool on, int percent) { return on ? static_cast<float>(percent) / 100.0F : 0.0F; }
}  // namespace

bool GameSettings::MusicOn() {
    return !LaunchOptions::Current().noMusic && Stored(PreferenceKeys::kSettingsMusic, true);
}

bool GameSettings::EffectsOn() {
    return !LaunchOptions::Current().noEffects && Stored(PreferenceKeys::kSettingsEffects, true);
}

bool GameSettings::FullscreenOn() {
    return LaunchOptions::Current().fullscreen.value_or(Stored(PreferenceKeys::kSettingsFullscreen, false));
}

void GameSettings::SetMusicOn(bool on) {
    Store(PreferenceKeys::kSettingsMusic, on);
    // Must be cleared before Apply, because MusicOn answers false for as long as the flag is set.
    LaunchOptions::Current().noMusic = false;
    Apply();
}

void GameSettings::SetEffectsOn(bool on) {
    Store(PreferenceKeys::kSettingsEffects, on);
    LaunchOptions::Current().noEffects = false;
    Apply();
}

void GameSettings::SetFullscreenOn(bool on) {
    // A kiosk stays full screen.
    if (LaunchOptions::Current().kiosk) return;
    Store(PreferenceKeys::kSettingsFullscreen, on);
    LaunchOptions::Current().fullscreen.reset();
    Apply();
}

int GameSettings::MusicVolume() { return StoredPercent(PreferenceKeys::kSettingsMusicVolume); }

int GameSettings::EffectsVolume() { return StoredPercent(PreferenceKeys::kSettingsEffectsVolume); }

void GameSettings::SetMusicVolume(int percent) {
    percent = std::clamp(percent, 0, 100);
    Prefs::SetInt(PreferenceKeys::kSettingsMusicVolume, percent);
    // The volume is stored first because SetMusicOn runs Apply, which reads it; returning here
    // avoids a second Apply. MusicOn is also false under the launch flag, so raising the volume
    // lifts that too. A volume of 0 leaves the switch as it was.
    if (percent > 0 && !MusicOn()) {
        SetMusicOn(true);
        return;
    }
    Apply();
}

void GameSettings::SetEffectsVolume(int percent) {
    percent = std::clamp(percent, 0, 100);
    Prefs::SetInt(PreferenceKeys::kSettingsEffectsVolume, percent);
    if (percent > 0 && !EffectsOn()) {
        SetEffectsOn(true);
        return;
    }
    Apply();
}

bool GameSettings::AskBeforeQuit() { return Stored(PreferenceKeys::kSettingsAskBeforeQuit, true); }

void GameSettings::SetAskBeforeQuit(bool on) { Store(PreferenceKeys::kSettingsAskBeforeQuit, on); }

bool GameSettings::CalmMotion() { return Stored(PreferenceKeys::kSettingsCalmMotion, false); }

void GameSettings::SetCalmMotion(bool on) { Store(PreferenceKeys::kSettingsCalmMotion, on); }

std::string GameSettings::Language() {
    if (const std::string& forRun = LaunchOptions::Current().language; !forRun.empty()) return forRun;
    if (std::string stored = Prefs::GetString(PreferenceKeys::kSettingsLanguage); !stored.empty())
        return stored;
    return Translation::SystemLanguage();
}

void GameSettings::SetLanguage(std::string_view code) {
    Prefs::SetString(PreferenceKeys::kSettingsLanguage, code);
    // Language prefers the run's code to the stored one, so without this Apply would keep the old
    // language.
    LaunchOptions::Current().language.clear();
    Apply();
}

void GameSettings::Apply() {
    const std::string language = Language();
    if (language != Translation::Chosen()) {
        const bool forRun = !LaunchOptions::Current().language.empty();
        // Only a failed code from the launch options is replaced. A stored code that fails stays
        // in the preferences.
        if (!Translation::Choose(language, forRun ? "--lang" : "The language setting") && forRun) {
            // Said once: the run goes on in English.
            LaunchOptions::Current().language = Translation::kEnglish;
        }
    }
    AudioSystem::SetChannelVolume(eAudioChannel::MUSIC, Level(MusicOn(), MusicVolume()));
    AudioSystem::SetChannelVolume(eAudioChannel::EFFECTS, Level(EffectsOn(), EffectsVolume()));
    // Without a display the sound and language settings above still take effect.
    if (Display* display = RenderSystem::Instance().display()) display->SetFullscreen(FullscreenOn());
}
