#pragma once

#include "engine/core/Component.h"

#include <vector>

class AudioClip;

// A sound player on an object: one clip at a time (music, a voice) plus any number of
// overlapping one-shots that never cut it. Sound goes on at time scale 0.
class AudioSource final : public Component {
public:
    AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnAwake = false;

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

    void OnEnable() override;
    void OnDisable() override;

private:
    int voice = 0;
    bool paused = false;
    std::vector<int> oneShots;
    float volumeValue = 1.0F;
    float pitchValue = 1.0F;
};
