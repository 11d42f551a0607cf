/*
 * Installs the built game once into a folder under the system's temporary directory, then checks
 * the result from outside: it starts the game there, passes the desktop files to their validators,
 * and reads the rendered manual page back. Suite setup keeps the folder and the outcome in static
 * fields that the tests share. Each test asserts that outcome first, so a failed install is
 * reported as such and not as a string of absent files.
 */
#include "app/CommandLineFlags.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The installed tree, as a family's package manager lays it out, in a temporary prefix.
namespace {
namespace fs = std::filesystem;

const char* kAppId = "com.meadowpixel.snoutabout";

// Gives the raw status of system(), where an exit code of 1 arrives as 256 on Linux, so callers
// compare it with 0 only.
int RunQuietly(const std::string& command) { return std::system((command + " > /dev/null 2>&1").c_str()); }

// What a shell command writes to its standard output.
std::string Output(const std::string& command) {
    std::string text;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return text;
    std::array<char, 4096> buffer{};
    for (std::size_t read = 0; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        text.append(buffer.data(), read);
    ::pclose(pipe);
    return text;
}

// A file that can't be opened reads as an empty string, with no error raised.
std::string ReadFile(const fs::path& file) {
    std::ifstream input(file);
    std::stringstream contents;
    contents << input.rdbuf();
    return contents.str();
}

class InstalledGame : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps two runs at the same time apart; the removal below clears what an
        // earlier process with the same id left behind.
        prefix = fs::temp_directory_path() / ("snoutabout-install-" + std::to_string(::getpid()));
        fs::remove_all(prefix);
        installed = RunQuietly("'" SNOUT_CMAKE "' --install '" SNOUT_BUILD_DIR "' --prefix '" +
                               prefix.string() + "'") == 0;
    }
    static void TearDownTestSuite() { fs::remove_all(prefix); }

    static inline fs::path prefix;
    static inline bool installed = false;
};

TEST_F(InstalledGame, RunsFromOutsideTheSourceTreeOnItsInstalledContent) {
    ASSERT_TRUE(installed);
    const fs::path data = prefix / "data";
    // Started from its own prefix with a relative path, as a menu entry would, far from the build.
    ASSERT_EQ(
        RunQuietly("cd '" + prefix.string() + "' && bin/snoutabout --headless --frames 30 --data-dir '" +
                   data.string() + "' --screenshot shot.png"),
        0);
    const std::string log = ReadFile(data / "snoutabout.log");
    EXPECT_NE(log.find("Content from " + (prefix / "share/snoutabout/content").string() + "\n"),
              std::string::npos)
        << log;
    // An empty log would pass both of these searches, so they lean on the check above that the log
    // names its content folder.
    EXPECT_EQ(log.find("not found"), std::string::npos) << log;
    EXPECT_EQ(log.find("Cannot read"), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(prefix / "shot.png"));
}

TEST_F(InstalledGame, DesktopEntryMetainfoAndIconsAreWhereDesktopsLookAndValid) {
    ASSERT_TRUE(installed);
    const fs::path share = prefix / "share";
    const fs::path desktop = share / "applications" / (std::string(kAppId) + ".desktop");
    const fs::path metainfo = share / "metainfo" / (std::string(kAppId) + ".metainfo.xml");
    // A validator that isn't installed fails here too, since the shell then returns a non-zero
    // status.
    EXPECT_EQ(RunQuietly("desktop-file-validate '" + desktop.string() + "'"), 0)
        << "run desktop-file-validate on " << desktop;
    EXPECT_EQ(RunQuietly("appstreamcli validate --no-net '" + metainfo.string() + "'"), 0)
        << "run appstreamcli validate --no-net on " << metainfo;
    const fs::path icons = share / "icons" / "hicolor";
    EXPECT_TRUE(fs::exists(icons / "scalable" / "apps" / (std::string(kAppId) + ".svg")));
    for (const char* size : {"48x48", "128x128", "256x256"}) {
        EXPECT_TRUE(fs::exists(icons / size / "apps" / (std::string(kAppId) + ".png"))) << size;
    }
    EXPECT_NE(ReadFile(desktop).find("Icon=" + std::string(kAppId) + "\n"), std::string::npos);
}

TEST_F(InstalledGame, ManualPageIsWhereManLooksAndRendersEveryFlagWithoutWarnings) {
    ASSERT_TRUE(installed);
    const fs::path page = prefix / "share" / "man" / "man6" / "snoutabout.6";
    ASSERT_TRUE(fs::exists(page));
    const std::string man = "MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l '" + page.string() + "'";
    const std::string shown = Output(man + " 2>/dev/null");
    ASSERT_EQ(shown.rfind("SNOUTABOUT(6)", 0), 0U) << shown;
    // The order of the redirections matters: errors go to the pipe first, then the page itself is
    // dropped, so only warnings are left to read.
    EXPECT_EQ(Output(man + " 2>&1 >/dev/null"), "");
    for (const CommandLineFlag& flag : CommandLineFlags()) {
        EXPECT_NE(shown.find("       " + std::string(flag.name)), std::string::npos) << flag.name << "\n"
                                                                                     << shown;
    }
}
}  // namespace
