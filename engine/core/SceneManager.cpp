/*
 * Keeps a registry of named scene builders and swaps the running scene for another. LoadScene only
 * records a request in pendingLoad; ProcessPendingLoad, the last step of World::Tick, hands it to
 * LoadSceneNow, which clears the old scene, runs the builder and then tells the listeners. The
 * registry is two lists that must change together: scenes finds a builder by name, sceneNames
 * gives the build indices.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <optional>

namespace {
struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
};
std::vector<SceneEntry> scenes;
std::vector<std::string> sceneNames;
std::vector<std::function<void(const std::string&)>> loadedListeners;
std::optional<std::string> pendingLoad;
std::string activeScene;

const SceneEntry* FindScene(std::string_view name) {
    const auto found =
        std::find_if(scenes.begin(), scenes.end(), [name](const SceneEntry& e) { return e.name == name; });
    return found != scenes.end() ? &*found : nullptr;
}
}  // namespace

void SceneManager::Register(std::string name, Builder builder) {
    // The lookup has to come before the erase below. Registering A, B and then A again replaces
    // A's builder but leaves sceneNames as A, B, so A keeps build index 0.
    if (FindScene(name) == nullptr) sceneNames.push_back(name);
    std::erase_if(scenes, [&name](const SceneEntry& e) { return e.name == name; });
    scenes.push_back({std::move(name), std::move(builder)});
}

bool SceneManager::HasScene(std::string_view name) { return FindScene(name) != nullptr; }

const std::vector<std::string>& SceneManager::SceneNames() { return sceneNames; }

void SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: no such scene");
        return;
    }
    // A later valid request in the same frame replaces this one; a failed one leaves it in place.
    pendingLoad = std::string(name);
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(sceneNames.size())) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded: no such scene");
        return;
    }
    LoadScene(sceneNames[static_cast<std::size_t>(buildIndex)]);
}

void SceneManager::LoadSceneNow(std::string_view name) {
    const SceneEntry* entry = FindScene(name);
    if (entry == nullptr) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: no such scene");
        return;
    }
    // Cleared before any hook, builder or listener runs, so a load that one of them asks for stays
    // pending.
    pendingLoad.reset();
    World::ClearScene();
    activeScene = entry->name;
    // A copy, because a builder that registers scenes changes the vector that entry points into.
    const Builder builder = entry->builder;
    {
        // Closing this scope creates the waiting components, so it must end before the listeners
        // run.
        const World::ConstructionScope scope;
        builder();
    }
    for (const auto& listener : loadedListeners) listener(activeScene);
}

const std::string& SceneManager::ActiveSceneName() { return activeScene; }

int SceneManager::ActiveSceneBuildIndex() {
    const auto found = std::find(sceneNames.begin(), sceneNames.end(), activeScene);
    return found != sceneNames.end() ? static_cast<int>(found - sceneNames.begin()) : -1;
}

void SceneManager::AddSceneLoadedListener(std::function<void(const std::string&)> listener) {
    loadedListeners.push_back(std::move(listener));
}

void SceneManager::ProcessPendingLoad() {
    if (!pendingLoad) return;
    const std::string name = *pendingLoad;
    LoadSceneNow(name);
}

void SceneManager::Reset() {
    pendingLoad.reset();
    activeScene.clear();
}

void SceneManager::ResetRegistry() {
    Reset();
    scenes.clear();
    sceneNames.clear();
    loadedListeners.clear();
}
