/*
 * Turns a click on the object's own Button into an analytics event, a sound and the load of
 * targetScene; the name is read at the click, so it may be set after the component is added.
 */
#include "game/menus/MinigamesButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/services/SoundManager.h"
#include "game/services/analytics/Analytics.h"

void MinigamesButton::OnStart() {
    auto* button = gameObject().GetComponent<Button>();
    if (button == nullptr) {
        Log::Error("Button " + gameObject().name() + " not found");
        return;
    }
    button->onClick.AddListener([this] { OnClick(); });
}

void MinigamesButton::OnClick() {
    Analytics::SelectContent("minigame_selected", targetScene);
    SoundManager::Get().PlayButtonSound();
    Log::Info(targetScene);
    SceneManager::LoadScene(targetScene);
}
