/*
 * Switches the two panels of the duel scene and keeps the game's time scale in step with them: 0
 * while a panel is up, 1 again on resuming or leaving. TogglePausedScreen does the switching for
 * the keys and for the PausableGame calls, which first check what is already shown. Both LoadScene
 * overloads restore the time scale before they change scene.
 */
#include "game/maze/EndLevelRPS.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/scenenames/MenuSceneNames.h"
#include "game/services/SoundManager.h"

namespace {
bool IsShown(const GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
}  // namespace

void EndLevelRPS::Update() {
    if (Input::GetKeyDown(eKey::PAUSE) && !IsShown(pausedScreen) && !IsShown(completedScreen)) {
        TogglePausedScreen();
        return;
    }
    if (!Input::GetKeyDown(eKey::ESCAPE)) return;
    if (IsShown(completedScreen)) {
        LoadScene(MenuSceneNames::kLevelSelect);
    } else {
        TogglePausedScreen();
    }
}

void EndLevelRPS::TogglePausedScreen() {
    if (pausedScreen == nullptr) return;
    if (IsShown(pausedScreen)) {
        Time::SetTimeScale(1.0F);
        pausedScreen->SetActive(false);
    } else {
        Time::SetTimeScale(0.0F);
        pausedScreen->SetActive(true);
    }
}

// False tells the caller that this call paused nothing, for instance because a panel was already
// up.
bool EndLevelRPS::PauseForPanel() {
    if (pausedScreen == nullptr || IsShown(pausedScreen) || IsShown(completedScreen)) return false;
    TogglePausedScreen();
    return true;
}

void EndLevelRPS::ResumeAfterPanel() {
    // Without this check the toggle would open the panel and freeze a game that was not paused.
    if (IsShown(pausedScreen)) TogglePausedScreen();
}

void EndLevelRPS::LevelWon() {
    Time::SetTimeScale(0.0F);
    if (completedScreen != nullptr) completedScreen->SetActive(true);
}

void EndLevelRPS::LoadScene(std::string_view sceneName) {
    Time::SetTimeScale(1.0F);
    // Every way out of a level to the level list brings the music back to full volume.
    if (sceneName == MenuSceneNames::kLevelSelect) {
        SoundManager::Get().RaiseBgMusicVolume();
    }
    SceneManager::LoadScene(sceneName);
}

void EndLevelRPS::LoadScene(int sceneNo) {
    Time::SetTimeScale(1.0F);
    SceneManager::LoadScene(sceneNo);
}
