/*
 * Keeps the registered scenes and swaps one for another in two steps. LoadScene checks a name and
 * notes it as pending; ProcessPendingLoad later hands it to LoadSceneNow, which applies the
 * filter, clears the world, runs the builder and then tells the listeners. All of it works on one
 * shared SceneState, where sceneNames fixes the build indexes and scenes holds the builders.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <optional>

namespace {
struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
};
struct SceneState {
    std::vector<SceneEntry> scenes;
    std::vector<std::string> sceneNames;
    std::vector<std::function<void(const std::string&)>> loadedListeners;
    std::function<std::string(const std::string&)> loadFilter;
    std::optional<std::string> pendingLoad;
    std::string activeScene;
};
EngineState<SceneState> sceneState;

// The pointer leads into the scenes vector, so a later Register can leave it dangling.
const SceneEntry* FindScene(std::string_view name) {
    const auto found = std::find_if(sceneState->scenes.begin(), sceneState->scenes.end(),
                                    [name](const SceneEntry& e) { return e.name == name; });
    return found != sceneState->scenes.end() ? &*found : nullptr;
}
}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    // A name registered again gets the new builder but keeps its build index: after A, B, A the
    // names are still A, B, while the builders are stored as B, A. The check must come before the
    // erase, or the name would be listed twice.
    if (FindScene(name) == nullptr) sceneState->sceneNames.push_back(name);
    std::erase_if(sceneState->scenes, [&name](const SceneEntry& e) { return e.name == name; });
    sceneState->scenes.push_back({std::move(name), std::move(builder)});
}

bool SceneManager::HasScene(std::string_view name) { return FindScene(name) != nullptr; }

const std::vector<std::string>& SceneManager::SceneNames() { return sceneState->sceneNames; }

void SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: no such scene");
        return;
    }
    // A later request in the same frame replaces an earlier one.
    sceneState->pendingLoad = std::string(name);
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(sceneState->sceneNames.size())) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded: no such scene");
        return;
    }
    LoadScene(sceneState->sceneNames[static_cast<std::size_t>(buildIndex)]);
}

void SceneManager::LoadSceneNow(std::string_view asked) {
    const std::string name =
        sceneState->loadFilter ? sceneState->loadFilter(std::string(asked)) : std::string(asked);
    const SceneEntry* entry = FindScene(name);
    if (entry == nullptr) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: no such scene");
        return;
    }
    // Reset before the builder and listeners run, so that a load they ask for stays pending.
    sceneState->pendingLoad.reset();
    World::ClearScene();
    sceneState->activeScene = entry->name;
    // A copy, because a builder that registers a scene could move or destroy the stored entry
    // while it runs.
    const Builder builder = entry->builder;
    {
        const World::ConstructionScope scope;
        builder();
    }
    for (const auto& listener : sceneState->loadedListeners) listener(sceneState->activeScene);
}

const std::string& SceneManager::ActiveSceneName() { return sceneState->activeScene; }

// Gives -1 while the active name is not registered, as before the first load.
int SceneManager::ActiveSceneBuildIndex() {
    const auto found =
        std::find(sceneState->sceneNames.begin(), sceneState->sceneNames.end(), sceneState->activeScene);
    return found != sceneState->sceneNames.end() ? static_cast<int>(found - sceneState->sceneNames.begin())
                                                 : -1;
}

void SceneManager::SetLoadFilter(std::function<std::string(const std::string&)> filter) {
    sceneState->loadFilter = std::move(filter);
}

void SceneManager::AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
    sceneState->loadedListeners.push_back(std::move(listener));
}

void SceneManager::ProcessPendingLoad() {
    if (!sceneState->pendingLoad) return;
    // A copy, because LoadSceneNow resets pendingLoad.
    const std::string name = *sceneState->pendingLoad;
    LoadSceneNow(name);
}
