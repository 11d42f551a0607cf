#include "game/minigames/jump/SoundManagerGame4Jump.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <string>

ClassWide<SoundManagerGame4Jump*> SoundManagerGame4Jump::instance = nullptr;

void SoundManagerGame4Jump::OnCreate() {
    instance = this;
    audioSource = gameObject().GetComponent<AudioSource>();
}

void SoundManagerGame4Jump::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SoundManagerGame4Jump::Play(AudioClip* clip) {
    if (audioSource != nullptr && clip != nullptr) audioSource->PlayOneShot(clip);
}

void SoundManagerGame4Jump::PlayGetReadySound() { Play(getReadySound); }
void SoundManagerGame4Jump::PlayThreeSound() { Play(threeSound); }
void SoundManagerGame4Jump::PlayTwoSound() { Play(twoSound); }
void SoundManagerGame4Jump::PlayOneSound() { Play(oneSound); }
void SoundManagerGame4Jump::PlayGoSound() { Play(goSound); }
void SoundManagerGame4Jump::PlayLandSound() { Play(landSound); }
void SoundManagerGame4Jump::PlayFallSound() { Play(fallSound); }
void SoundManagerGame4Jump::PlayLifeLostSound() { Play(lifeLostSound); }
void SoundManagerGame4Jump::PlayEnemyAppearSound() { Play(enemyAppearSound); }
void SoundManagerGame4Jump::PlayEndPanelComingLoseSound() { Play(endPanelComingLoseSound); }

void SoundManagerGame4Jump::PlayJumpSound() {
    if (jumpSounds.empty()) return;
    Play(jumpSounds[static_cast<std::size_t>(Random::Range(0, static_cast<int>(jumpSounds.size())))]);
}

GameObject& SoundManagerGame4Jump::CreateWithContent() {
    const World::ConstructionScope scope;
    GameObject& object = GameObject::Create("SoundManagerGame4Jump");
    object.AddComponent<AudioSource>();
    auto& sounds = object.AddComponent<SoundManagerGame4Jump>();
    auto clip = [](const std::string& field) { return AudioClip::Load("jump/" + field); };
    sounds.getReadySound = clip("getReadySound");
    sounds.threeSound = clip("threeSound");
    sounds.twoSound = clip("twoSound");
    sounds.oneSound = clip("oneSound");
    sounds.goSound = clip("goSound");
    sounds.jumpSounds = {clip("jumpSounds_0"), clip("jumpSounds_1"), clip("jumpSounds_2")};
    sounds.landSound = clip("landSound");
    sounds.fallSound = clip("fallSound");
    sounds.lifeLostSound = clip("lifeLostSound");
    sounds.enemyAppearSound = clip("enemyAppearSound");
    sounds.endPanelComingLoseSound = clip("endPanelComingLoseSound");
    return object;
}
