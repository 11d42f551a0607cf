#pragma once

#include "engine/core/GameObject.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Loadable resources by path: object templates registered by the game, and files under
// the content folder (texts and data).
class Resources final {
public:
    static void RegisterTemplate(std::string path, Template objectTemplate);
    // Registers a family of templates under a path prefix, built from the rest of the path
    // ("Mazes/" + "Classic-R/7"); the factory returns nothing for paths it does not know.
    using TemplateFamily = std::function<std::optional<Template>(std::string_view rest)>;
    static void RegisterTemplateFamily(std::string prefix, TemplateFamily family);
    // The template at the path, or nothing (with a log line) when none is known.
    static std::optional<Template> LoadTemplate(std::string_view path);

    // The installed content folder beside the executable; else, in a build that allows it,
    // the source tree's content/. Needs no engine.
    static std::filesystem::path DefaultContentFolder();
    // Whether the folder holds the game's content (its pictures at least).
    static bool IsContentFolder(const std::filesystem::path& folder);
    // The content folder: DefaultContentFolder() unless set.
    static const std::filesystem::path& ContentFolder();
    static void SetContentFolder(std::filesystem::path folder);
    static std::filesystem::path ContentPath(std::string_view relative);
    // The whole text of a content file, or nothing (with a log line) when it cannot be read.
    static std::optional<std::string> LoadText(std::string_view relative);

    static void ResetTemplates();
};
