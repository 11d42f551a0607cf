/*
 * Turns a tap on the Button of the same object into a jump to the scene named by targetScene, with
 * analytics, a sound and a log line on the way.
 */
#include "game/menus/MinigamesButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/services/Analytics.h"
#include "game/services/SoundManager.h"

void MinigamesButton::OnStart() {
    auto* button = gameObject().GetComponent<Button>();
    if (button == nullptr) {
        Log::Error("Button " + gameObject().name() + " not found");
        return;
    }
    button->onClick.AddListener([this] { OnClick(); });
}

void MinigamesButton::OnClick() {
    // Reported before the scene check, so taps on a minigame that has no scene are counted too.
    Analytics::SelectContent("minigame_selected", targetScene);
    if (SoundManager::instance != nullptr) SoundManager::instance->PlayButtonSound();
    Log::Info(targetScene);
    // A minigame that is not in this build yet leaves the child on the page.
    if (!SceneManager::HasScene(targetScene)) {
        Log::Info("Minigame " + targetScene + " is not available yet");
        return;
    }
    SceneManager::LoadScene(targetScene);
}
