/*
 * Looks up templates in registries held in the engine state and reads text files under a content
 * folder held there too. LoadTemplate tries exact paths before families. LoadText joins its path
 * to the folder set at the time of the call, so SetContentFolder affects later reads only. Both
 * log a failure and return nothing.
 */
#include "engine/core/Resources.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <vector>

namespace {
// An installed game keeps its content at a fixed place relative to its executable, wherever
// the prefix is; a game run from its build finds the source tree's content, and a packaged
// one never does, so that a missing data package is said rather than papered over.
std::filesystem::path DefaultFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    std::filesystem::path installed;
    // When the link cannot be read, installed stays empty, which IsContentFolder refuses.
    if (!error) installed = (executable.parent_path() / SNOUT_INSTALLED_CONTENT_DIR).lexically_normal();
    if (!SNOUT_SOURCE_CONTENT || Resources::IsContentFolder(installed)) return installed;
    return SNOUT_CONTENT_DIR;
}

struct ResourcesState {
    // std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, Template, std::less<>> templates;
    std::vector<std::pair<std::string, Resources::TemplateFamily>> families;
    std::filesystem::path contentFolder = DefaultFolder();
};
EngineState<ResourcesState> resources;
}  // namespace

void Resources::RegisterTemplate(std::string path, Template objectTemplate) {
    resources->templates[std::move(path)] = std::move(objectTemplate);
}

void Resources::RegisterTemplateFamily(std::string prefix, TemplateFamily family) {
    resources->families.emplace_back(std::move(prefix), std::move(family));
}

std::optional<Template> Resources::LoadTemplate(std::string_view path) {
    if (const auto found = resources->templates.find(path); found != resources->templates.end())
        return found->second;
    // Families are tried in the order registered, and one that returns nothing passes the path on
    // to the next. With the prefix "Mazes/", the path "Mazes/Classic-R/7" hands over
    // "Classic-R/7", a view that lasts no longer than the caller's text.
    for (const auto& [prefix, family] : resources->families) {
        if (!path.starts_with(prefix)) continue;
        if (std::optional<Template> made = family(path.substr(prefix.size()))) return made;
    }
    Log::Error("Resource not found: " + std::string(path));
    return std::nullopt;
}

std::filesystem::path Resources::DefaultContentFolder() { return DefaultFolder(); }

bool Resources::IsContentFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // An empty folder would otherwise test "sprites" in the working directory. The error_code
    // overload gives false on failure instead of throwing.
    return !folder.empty() && std::filesystem::is_directory(folder / "sprites", error);
}

const std::filesystem::path& Resources::ContentFolder() { return resources->contentFolder; }

void Resources::SetContentFolder(std::filesystem::path folder) {
    resources->contentFolder = std::move(folder);
}

std::filesystem::path Resources::ContentPath(std::string_view relative) { return ContentFolder() / relative; }

std::optional<std::string> Resources::LoadText(std::string_view relative) {
    const std::filesystem::path path = ContentPath(relative);
    std::ifstream input(path, std::ios::binary);
    if (!input) {
        Log::Error("Cannot read resource " + path.string());
        return std::nullopt;
    }
    std::stringstream contents;
    // An empty file gives an empty string, not nothing.
    contents << input.rdbuf();
    return contents.str();
}

// The content folder stays as set.
void Resources::ResetTemplates() {
    resources->templates.clear();
    resources->families.clear();
}
