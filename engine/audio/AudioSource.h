#pragma once

#include "engine/core/Component.h"

#include <vector>

class AudioClip;

// The switch a source answers to: the music, or the sound effects (everything else).
enum class eAudioChannel { EFFECTS, MUSIC };

// A sound player on an object: one clip at a time (music, a voice) plus any number of
// overlapping one-shots that never cut it. Sound goes on at time scale 0.
class AudioSource final : public Component {
public:
    AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnAwake = false;
    eAudioChannel channel = eAudioChannel::EFFECTS;

    float volume() const { return volumeValue; }
    void SetVolume(float volume);
    float pitch() const { return pitchValue; }
    // Pitch 0 plays silently.
    void SetPitch(float pitch);

    // Starts the clip from its beginning.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // False while paused, stopped or finished.
    bool IsPlaying() const;
    bool IsPaused() const { return paused; }
    // Plays a clip once over whatever plays, at volume × volumeScale.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0F);

    // Sends the volume to what plays again, after the channel's volume changed.
    void RefreshVolume();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        int voice = 0;
        float volumeScale = 1.0F;
    };
    // The volume the device gets: the source's, scaled by its channel's.
    float Audible(float volumeScale) const;

    int voice = 0;
    bool paused = false;
    std::vector<OneShot> oneShots;
    float volumeValue = 1.0F;
    float pitchValue = 1.0F;
};
