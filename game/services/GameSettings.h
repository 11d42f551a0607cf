#pragma once

// The grown-up's switches: music, sound effects and full screen. Each is kept in the
// preferences and holds at the next start; a run's flags (--mute, --no-music, --windowed,
// --fullscreen, --kiosk) hold over them for that run without changing what is stored, until
// the switch itself is changed.
namespace GameSettings {
bool MusicOn();
bool EffectsOn();
bool FullscreenOn();
void SetMusicOn(bool on);
void SetEffectsOn(bool on);
void SetFullscreenOn(bool on);
// Sets the sound's channels and the window from the switches; at start and after a change.
void Apply();
}  // namespace GameSettings
