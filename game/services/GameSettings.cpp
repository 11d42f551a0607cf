#include "game/services/GameSettings.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Prefs.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "game/services/PreferenceKeys.h"

#include <string_view>

namespace {
bool Stored(std::string_view key, bool byDefault) { return Prefs::GetInt(key, byDefault ? 1 : 0) != 0; }

void Store(std::string_view key, bool on) { Prefs::SetInt(key, on ? 1 : 0); }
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

void GameSettings::Apply() {
    AudioSystem::SetChannelVolume(eAudioChannel::MUSIC, MusicOn() ? 1.0F : 0.0F);
    AudioSystem::SetChannelVolume(eAudioChannel::EFFECTS, EffectsOn() ? 1.0F : 0.0F);
    if (Display* display = RenderSystem::Instance().display()) display->SetFullscreen(FullscreenOn());
}
