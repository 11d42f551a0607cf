#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Scenes by name or build index. Each scene has a builder that creates its objects; a load
// replaces the scene at the end of the frame, keeping the objects marked to survive.
class SceneManager final {
public:
    using Builder = std::function<void()>;

    // Registers a scene; the build index is the registration order.
    static void Register(std::string name, Builder builder);
    static bool HasScene(std::string_view name);
    static const std::vector<std::string>& SceneNames();

    // Asks for a scene load at the end of the frame. A name without a builder logs an error
    // and the current scene stays.
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    // Loads at once (start-up and tests; never from a behaviour).
    static void LoadSceneNow(std::string_view asked);

    static const std::string& ActiveSceneName();
    static int ActiveSceneBuildIndex();

    // The game may send a load to another scene than the one asked for (a rest screen once
    // the day's play time is used): the filter takes the scene asked for and gives the one
    // to build. It applies to every load, the first scene of a run included.
    static void SetLoadFilter(std::function<std::string(const std::string&)> filter);

    // Listeners run after a scene's objects have been built and created.
    static void AddSceneLoadedListener(std::function<void(const std::string&)> listener);

    // Engine only: performs a pending load.
    static void ProcessPendingLoad();
};
