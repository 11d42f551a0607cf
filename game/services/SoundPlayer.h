#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ClassWide.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/services/SoundCatalogue.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// What every sound player shares: the one live player of its kind, its own audio source and
// the one-shot plays on it, and clip fields filled from content/sounds/clips.tsv.
//
//   class Game1RacingSoundManager final : public SoundPlayer<Game1RacingSoundManager> { ... };
//   Game1RacingSoundManager::Get().PlayHitSound();
template <class Player>
class SoundPlayer : public Behaviour {
public:
    // The live player, set on creation and cleared when it goes.
    static inline ClassWide<Player*> instance{nullptr};

    // The live player, or a silent one when the scene has none, so that no caller checks.
    static Player& Get() {
        if (Player* live = instance; live != nullptr) return *live;
        // Never created in a scene nor given clips or sources: it plays nothing, keeps nothing
        // from one run to the next and draws no random numbers.
        static Player silent;
        return silent;
    }

    // The source on this object, looked up on creation.
    AudioSource* audioSource = nullptr;

    void OnCreate() override {
        instance = static_cast<Player*>(this);
        audioSource = gameObject().template GetComponent<AudioSource>();
    }
    void OnDestroy() override {
        if (instance == static_cast<Player*>(this)) instance = nullptr;
    }

protected:
    // A field of the player that the catalogue fills: one clip, or a list by index.
    struct ClipField {
        ClipField(std::string_view fieldName, AudioClip* Player::*one) : name(fieldName), clip(one) {}
        ClipField(std::string_view fieldName, std::vector<AudioClip*> Player::*many)
            : name(fieldName), list(many) {}
        std::string_view name;
        AudioClip* Player::*clip = nullptr;
        std::vector<AudioClip*> Player::*list = nullptr;
    };

    // The player's object, named as the catalogue names the player, with its own source and
    // the clips the catalogue lists for it. Call within a construction scope, so that further
    // pieces can join the object before the player is created.
    static Player& CreateWithClips(std::string_view playerName, std::initializer_list<ClipField> fields) {
        GameObject& object = GameObject::Create(std::string(playerName));
        object.AddComponent<AudioSource>();
        auto& player = object.AddComponent<Player>();
        player.LoadClips(playerName, fields);
        return player;
    }

    // Fills the fields with the clips the catalogue lists for the player's name. A line for a
    // field the player does not have, or of the other kind, and a field no line fills, are
    // logged; such fields stay empty and play nothing.
    void LoadClips(std::string_view playerName, std::initializer_list<ClipField> fields) {
        Player& self = static_cast<Player&>(*this);
        std::vector<std::string_view> filled;
        for (const SoundCatalogue::Entry& entry : SoundCatalogue::For(playerName)) {
            const ClipField* field = nullptr;
            for (const ClipField& candidate : fields) {
                if (candidate.name == entry.field) field = &candidate;
            }
            const bool listed = entry.index != SoundCatalogue::kNoIndex;
            if (field == nullptr || (listed ? field->list == nullptr : field->clip == nullptr)) {
                Log::Error("Sound catalogue: " + std::string(playerName) + " has no field for " + entry.file);
                continue;
            }
            filled.push_back(field->name);
            AudioClip* loaded = AudioClip::Load(entry.file);
            if (!listed) {
                self.*(field->clip) = loaded;
                continue;
            }
            std::vector<AudioClip*>& clips = self.*(field->list);
            const auto index = static_cast<std::size_t>(entry.index);
            if (clips.size() <= index) clips.resize(index + 1, nullptr);
            clips[index] = loaded;
        }
        for (const ClipField& field : fields) {
            if (std::find(filled.begin(), filled.end(), field.name) == filled.end())
                Log::Error("Sound catalogue: no clip for " + std::string(playerName) + "." +
                           std::string(field.name));
        }
    }

    void Play(AudioClip* clip, float volume = 1.0F) {
        if (audioSource != nullptr && clip != nullptr) audioSource->PlayOneShot(clip, volume);
    }
    // One clip of the list, each as likely.
    void PlayRandom(const std::vector<AudioClip*>& clips) {
        if (clips.empty()) return;
        Play(clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))]);
    }
    void PlayEntry(const std::vector<AudioClip*>& clips, std::size_t index) {
        if (index < clips.size()) Play(clips[index]);
    }
};
