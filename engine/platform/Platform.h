#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What the game needs of the operating system: where its files live, opening links,
// quitting, the frame rate it asks for, and which other apps are installed.
class Platform final {
public:
    // Where the game keeps its files, as the desktop expects, each made when first asked for:
    // progress and analytics events in $XDG_DATA_HOME/snoutabout (~/.local/share/snoutabout),
    // settings and preferences in $XDG_CONFIG_HOME/snoutabout (~/.config/snoutabout), the log
    // in $XDG_STATE_HOME/snoutabout (~/.local/state/snoutabout); all three in one folder once
    // SetDataFolder names it. A variable that is not an absolute path is ignored, as the
    // desktop's rules ask.
    static const std::filesystem::path& DataFolder();
    static const std::filesystem::path& ConfigFolder();
    static const std::filesystem::path& StateFolder();
    // Keeps every file in the one folder (--data-dir). Creates it when missing; false (with a
    // log line) when it cannot be made or is not a folder, and the game then cannot save.
    static bool SetDataFolder(std::filesystem::path folder);
    // $XDG_CACHE_HOME/snoutabout (or ~/.cache/snoutabout): what the game can make again.
    static std::filesystem::path CacheFolder();
    // Moves a file left at an older place to its new one, once: only when the new place is
    // free and the old holds a regular file. True (with a log line) when it moved.
    static bool MoveOnce(const std::filesystem::path& from, const std::filesystem::path& to);

    // Opens a link with the desktop's opener. Only https, http, mailto and app-store schemes
    // are accepted, of RFC 3986's characters alone (no space, control character or
    // bidirectional mark) and at most kMaxUrlLength long;
    // the link is passed as one argument, never through a shell.
    // Returns false (with a log line) for a refused link.
    static bool OpenURL(std::string_view url);
    static bool IsAllowedUrl(std::string_view url);
    // Letters, digits, RFC 3986's marks and well-formed percent escapes only.
    static bool HasOnlyUriCharacters(std::string_view url);
    static constexpr std::size_t kMaxUrlLength = 2048;
    // Collects the openers that have finished, so that none lingers as a zombie; the app
    // calls it once a frame.
    static void ReapOpeners();
    // The openers started and not yet collected.
    static const std::vector<int>& RunningOpeners();
    // The program that opens links, "xdg-open" unless a test puts a stand-in in its place.
    static void SetOpener(std::string program);
    // Every link asked for, opened or not, for tests and the log.
    static const std::vector<std::string>& OpenedUrls();
    // Tests record links without starting the opener.
    static void SetLaunchLinks(bool launch);

    static void Quit();
    static bool QuitRequested();
    // False where the game cannot end itself: a browser's tab is closed only by the browser.
    static bool CanQuit();

    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();

    // Package names of other installed apps; the desktop has none, tests inject a list.
    static bool IsPackageInstalled(std::string_view packageName);
    static void SetInstalledPackages(std::vector<std::string> packages);
};
