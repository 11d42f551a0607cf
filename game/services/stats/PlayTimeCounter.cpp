/*
 * Feeds the unscaled time of each counted frame to both PlayStats and PlayTimeLimit, and flushes
 * both on quit. Start creates the object only while no instance is registered; OnCreate and
 * OnDestroy keep that pointer right.
 */
#include "game/services/stats/PlayTimeCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayClock.h"
#include "game/services/stats/PlayStats.h"
#include "game/services/stats/PlayTimeLimit.h"

void PlayTimeCounter::Start() {
    if (instance == nullptr) GameObject::Create("PlayTimeCounter").AddComponent<PlayTimeCounter>();
}

void PlayTimeCounter::OnCreate() {
    if (instance != nullptr && instance != this) {
        GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
    GameObject::DontDestroyOnLoad(gameObject());
}

void PlayTimeCounter::Update() {
    if (!PlayClock::WindowShown() || resting) return;
    PlayStats::Instance().AddPlayTime(Time::UnscaledDeltaTime());
    PlayTimeLimit::AddPlayTime(Time::UnscaledDeltaTime());
}

void PlayTimeCounter::OnApplicationQuit() {
    PlayStats::Instance().Flush();
    PlayTimeLimit::Flush();
}

void PlayTimeCounter::OnDestroy() {
    // A surplus copy also ends here, and must not clear the pointer to the one that stays.
    if (instance == this) instance = nullptr;
}
