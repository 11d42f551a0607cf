/*
 * Finds the game's folders, opens links and keeps the quit flag, frame rate and package list, in
 * one engine-held state. A folder getter works its path out from the environment at first use,
 * creates it and keeps it; a path already set by SetDataFolder is not empty and therefore wins.
 * OpenURL checks a link, starts a separate program for it and stores the process id, which
 * ReapOpeners later drops. Where the game can end itself, Quit just raises a flag, and the run
 * goes on until its caller acts on QuitRequested.
 */
#include "engine/platform/Platform.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#if !defined(__EMSCRIPTEN__)
// POSIX leaves this declaration to the program. It is passed on so that the opener runs with the
// game's own environment.
extern char** environ;
#endif

namespace {
struct PlatformState {
    std::filesystem::path dataFolder;
    std::filesystem::path configFolder;
    std::filesystem::path stateFolder;
    std::vector<std::string> openedUrls;
    std::vector<std::string> installedPackages;
    bool launchLinks = true;
    std::string opener = "xdg-open";
    // Process ids of openers started and not yet collected; each stays here until waitpid has
    // answered for it.
    std::vector<int> runningOpeners;
    bool quitRequested = false;
    int targetFrameRate = 60;
};
EngineState<PlatformState> platform;

// $<variable>/snoutabout, or ~/<fallback>/snoutabout.
std::filesystem::path DefaultFolder(const char* variable, const char* fallback) {
    // A relative value falls through to HOME: "data" in XDG_DATA_HOME still gives
    // ~/.local/share/snoutabout. With neither variable usable, the system's temporary folder
    // serves.
    if (const char* xdg = std::getenv(variable); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "snoutabout";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / fallback / "snoutabout";
    }
    return std::filesystem::temp_directory_path() / "snoutabout";
}

bool MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Success has to mean that a folder stands there, so the path is looked at again after the
    // call; a plain file of that name is reported as "not a directory".
    if (!error && !std::filesystem::is_directory(folder, error)) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) Log::Error("Cannot create folder " + folder.string() + ": " + error.message());
    return !error;
}

const std::filesystem::path& FolderOnce(std::filesystem::path& folder, const char* variable,
                                        const char* fallback) {
    // Empty means not asked for yet. The environment is read at that moment alone, and later
    // changes to it have no effect.
    if (folder.empty()) {
        folder = DefaultFolder(variable, fallback);
        // The path is kept even when the folder cannot be made, so the failure is logged once and
        // not at each later call.
        MakeFolder(folder);
    }
    return folder;
}

// Preferences are a few kilobytes; a file far larger is not one worth carrying over.
constexpr std::size_t kLargestMovedFile = std::size_t{1} << 20;
}  // namespace

// Works the path out anew at each call and creates nothing, so a caller that writes here has to
// make the folder. SetDataFolder does not move it.
std::filesystem::path Platform::CacheFolder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "snoutabout";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".cache" / "snoutabout";
    }
    return std::filesystem::temp_directory_path() / "snoutabout-cache";
}

const std::filesystem::path& Platform::DataFolder() {
    return FolderOnce(platform->dataFolder, "XDG_DATA_HOME", ".local/share");
}

const std::filesystem::path& Platform::ConfigFolder() {
    return FolderOnce(platform->configFolder, "XDG_CONFIG_HOME", ".config");
}

const std::filesystem::path& Platform::StateFolder() {
    return FolderOnce(platform->stateFolder, "XDG_STATE_HOME", ".local/state");
}

// All three paths become the same folder, which also stops FolderOnce from reading the environment
// for them. They stay set when the folder cannot be made; the result alone tells.
bool Platform::SetDataFolder(std::filesystem::path folder) {
    platform->dataFolder = folder;
    platform->configFolder = folder;
    platform->stateFolder = std::move(folder);
    // The parameter has been moved from by now, so the stored copy is passed on.
    return MakeFolder(platform->dataFolder);
}

bool Platform::MoveOnce(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    // The comparison is of the paths' text after tidying: a/./b equals a/b, while two names for
    // one file through a link do not match here.
    if (from.lexically_normal() == to.lexically_normal()) return false;
    // The link itself is looked at, not what it points to, so a dangling link counts as taken. A
    // status that cannot be read is not "not found" either and also stops the move. This check
    // matters because rename replaces an existing file.
    if (std::filesystem::symlink_status(to, error).type() != std::filesystem::file_type::not_found)
        return false;
    // A link, a folder or nothing at the old place is left alone, without a log line, as that is
    // the usual case once the file has moved.
    if (std::filesystem::symlink_status(from, error).type() != std::filesystem::file_type::regular)
        return false;
    std::filesystem::rename(from, to, error);
    // rename cannot cross file systems and reports it with this error; other errors end the move
    // below.
    if (error == std::errc::cross_device_link) {
        // Another file system: copied whole, then the old one goes.
        const SafeFile::Contents old = SafeFile::ReadOwn(from, kLargestMovedFile);
        // The new file is written before the old one is removed, so a failure here leaves the old
        // file where it was.
        if (!old.Ok() || !AtomicFile::Write(to, old.bytes)) {
            Log::Error("Cannot move " + from.string() + " to " + to.string());
            return false;
        }
        // The outcome of the removal does not change the result: the new file is in place, and a
        // later call stops at the check of the new path.
        std::filesystem::remove(from, error);
    } else if (error) {
        Log::Error("Cannot move " + from.string() + " to " + to.string() + ": " + error.message());
        return false;
    }
    Log::Info("Moved " + from.string() + " to " + to.string());
    return true;
}

bool Platform::HasOnlyUriCharacters(std::string_view url) {
    // RFC 3986: unreserved, reserved and percent-encoded octets, nothing else. A space, a
    // control character or a byte of UTF-8 (a bidirectional mark such as U+202E that shows
    // a link other than the one opened) has no place in a link.
    constexpr std::string_view kMarks = "-._~:/?#[]@!$&'()*+,;=";
    // isxdigit is undefined for negative values, which a plain char can hold for bytes above 127.
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t at = 0; at < url.size(); ++at) {
        const char c = url[at];
        if (c == '%') {
            // Both digits must lie inside the text. "%4" has size 2, and 0 + 2 >= 2 refuses it;
            // "%41" has size 3 and passes.
            if (at + 2 >= url.size() || !isHex(url[at + 1]) || !isHex(url[at + 2])) return false;
            // Steps over the two digits; the loop's own step then passes the last of them.
            at += 2;
            continue;
        }
        // Plain ASCII ranges, so the answer does not depend on the locale as isalnum's would.
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && kMarks.find(c) == std::string_view::npos) return false;
    }
    return true;
}

bool Platform::IsAllowedUrl(std::string_view url) {
    static constexpr std::array<std::string_view, 6> schemes = {
        "https://", "http://", "mailto:", "market://", "amzn://", "itms-apps://"};
    const bool knownScheme = std::any_of(schemes.begin(), schemes.end(),
                                         [url](std::string_view scheme) { return url.starts_with(scheme); });
    return knownScheme && url.size() <= kMaxUrlLength && HasOnlyUriCharacters(url);
}

bool Platform::OpenURL(std::string_view url) {
    platform->openedUrls.emplace_back(url);
    if (!IsAllowedUrl(url)) {
        Log::Error("Refused to open link " + std::string(url));
        return false;
    }
    Log::Info("Open link " + std::string(url));
    // With launching switched off an allowed link still counts as opened, so callers take the same
    // path as in a real run.
    if (!platform->launchLinks) return true;
#if defined(__EMSCRIPTEN__)
    // A page starts no programs: the link opens in a new tab, which the browser allows
    // because a tap on the gate's answer has just happened.
    const std::string link(url);
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer'); }, link.c_str());
    return true;
#else
    // The argument list needs writable, null-terminated text, which a string_view does not
    // promise; hence the two local copies.
    std::string program = platform->opener;
    std::string argument(url);
    std::array<char*, 3> arguments = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The program is looked up in PATH, and the error number comes back as the result, not in
    // errno. The child has its own copy of the arguments, so the locals may go when this returns.
    const int result = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ);
    if (result != 0) {
        Log::Error("Cannot start " + program + " for " + argument);
        return false;
    }
    // The opener hands the link to the desktop and exits; it is collected by a later frame
    // instead of blocking this one.
    platform->runningOpeners.push_back(child);
    return true;
#endif
}

void Platform::ReapOpeners() {
#if !defined(__EMSCRIPTEN__)
    // With WNOHANG the call returns at once: 0 while the opener still runs, which keeps it in the
    // list, its id once it has ended, or -1 when there is no such child. Both of the latter drop
    // it.
    std::erase_if(platform->runningOpeners, [](int child) { return waitpid(child, nullptr, WNOHANG) != 0; });
#endif
}

const std::vector<int>& Platform::RunningOpeners() { return platform->runningOpeners; }

void Platform::SetOpener(std::string program) { platform->opener = std::move(program); }

const std::vector<std::string>& Platform::OpenedUrls() { return platform->openedUrls; }

void Platform::SetLaunchLinks(bool launch) { platform->launchLinks = launch; }

void Platform::Quit() {
#if defined(__EMSCRIPTEN__)
    // A page is closed by the browser; the game's way out would only leave it frozen.
    Log::Info("Quit asked for: the page stays, as a browser tab closes only by the browser");
#else
    Log::Info("Application quit");
    // Nothing stops here; the flag stays up, as nothing in this class lowers it.
    platform->quitRequested = true;
#endif
}

bool Platform::QuitRequested() { return platform->quitRequested; }

bool Platform::CanQuit() {
#if defined(__EMSCRIPTEN__)
    return false;
#else
    return true;
#endif
}

void Platform::SetTargetFrameRate(int framesPerSecond) { platform->targetFrameRate = framesPerSecond; }

int Platform::TargetFrameRate() { return platform->targetFrameRate; }

bool Platform::IsPackageInstalled(std::string_view packageName) {
    return std::find(platform->installedPackages.begin(), platform->installedPackages.end(), packageName) !=
           platform->installedPackages.end();
}

void Platform::SetInstalledPackages(std::vector<std::string> packages) {
    platform->installedPackages = std::move(packages);
}
