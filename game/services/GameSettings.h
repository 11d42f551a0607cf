#pragma once

#include <string>
#include <string_view>

// The grown-up's settings: music and sound effects (each a switch and a volume), full screen,
// asking before quitting and calm motion. Each is kept in the preferences and holds at the
// next start; a run's flags (--mute, --no-music, --windowed, --fullscreen, --kiosk) hold over
// them for that run without changing what is stored, until the setting itself is changed.
namespace GameSettings {
// Volumes move in steps of this many percent.
inline constexpr int kVolumeStep = 10;

bool MusicOn();
bool EffectsOn();
bool FullscreenOn();
void SetMusicOn(bool on);
void SetEffectsOn(bool on);
void SetFullscreenOn(bool on);
// Percent, 0 to 100; a stored value out of range is brought within it. Raising a volume
// above 0 turns its switch on, so that the change is heard.
int MusicVolume();
int EffectsVolume();
void SetMusicVolume(int percent);
void SetEffectsVolume(int percent);
// Whether quitting from the main menu or the window's close button asks first (on by default).
bool AskBeforeQuit();
void SetAskBeforeQuit(bool on);
// Whether the screens' ambient animations stand still (off by default); play is unchanged.
bool CalmMotion();
void SetCalmMotion(bool on);
// The texts' language: --lang for this run, else the one a grown-up chose, else the system's.
std::string Language();
// Keeps the choice and shows the texts in it from now on (--lang no longer holds).
void SetLanguage(std::string_view code);
// Sets the sound's channels, the window and the language from the settings; at start and
// after a change.
void Apply();
}  // namespace GameSettings
