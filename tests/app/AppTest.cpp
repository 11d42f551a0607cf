#include "app/App.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "tests/harness/FileText.h"
#include "tests/harness/TestApp.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace {
struct RunSetup {
    unsigned seed = 0;
    std::vector<std::pair<std::string, std::string>> prefs;
};

// Two autoplayed levels of different themes: the pig moves, sounds play, the progress is
// saved and the preferences change as levels are won.
const std::array<RunSetup, 2> kRuns = {RunSetup{11, {{"ThemeSelected", "Classic"}, {"LevelSelected", "1"}}},
                                       RunSetup{42, {{"ThemeSelected", "Enemies"}, {"LevelSelected", "3"}}}};

constexpr int kFrames = 600;
constexpr const char* kFreshRunVariable = "SNOUT_FRESH_RUN";
constexpr const char* kReportVariable = "SNOUT_FRESH_RUN_REPORT";

// Boots, runs and shuts down the app, and tells everything the run left behind: the sounds,
// the log, the next draws of the shared generator and every file in the data folder (its
// own path written as <data>, since each run has a folder of its own).
std::string ScriptedRun(const RunSetup& setup) {
    const std::filesystem::path folder = TestApp::MakeTempFolder();
    LaunchOptions options;
    options.headless = true;
    options.autoplay = true;
    options.scene = "Gameplay";
    options.seed = setup.seed;
    options.prefs = setup.prefs;
    options.dataDir = folder.string();
    std::string error;
    std::string report;
    if (!App::Boot(options, error, [] {
            Log::SetEcho(false);
            Platform::SetLaunchLinks(false);
        })) {
        report = "boot failed: " + error + "\n";
    }
    for (int frame = 0; frame < kFrames; ++frame) App::StepFrame(App::kFrameSeconds);
    for (const AudioEvent& sound : AudioSystem::Recorded()) {
        report += fmt::format("sound {} {} {} {:.4f}\n", static_cast<int>(sound.kind), sound.clip,
                              sound.source, sound.gameTime);
    }
    for (const LogLine& line : Log::Lines()) report += "log " + line.text + "\n";
    for (int draw = 0; draw < 4; ++draw) report += fmt::format("draw {}\n", Random::Range(0, 1000000));
    App::Shutdown();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        report +=
            "file " + std::filesystem::relative(file, folder).string() + "\n" + ReadFileText(file) + "\n";
    }
    std::filesystem::remove_all(folder);
    for (std::size_t at = report.find(folder.string()); at != std::string::npos;
         at = report.find(folder.string(), at)) {
        report.replace(at, folder.string().size(), "<data>");
    }
    return report;
}

// The same run in a process of its own: this test program again, running only the
// disabled test below, which writes its report to a file.
std::string FreshProcessRun(std::size_t run) {
    const std::filesystem::path reportFile = TestApp::MakeTempFolder() / "report.txt";
    std::vector<std::string> arguments = {"/proc/self/exe", "--gtest_also_run_disabled_tests",
                                          "--gtest_filter=App.DISABLED_OneRunInAFreshProcess"};
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::string runVariable = std::string(kFreshRunVariable) + "=" + std::to_string(run);
    std::string reportVariable = std::string(kReportVariable) + "=" + reportFile.string();
    std::vector<char*> environment = {runVariable.data(), reportVariable.data()};
    for (char** inherited = environ; *inherited != nullptr; ++inherited) environment.push_back(*inherited);
    environment.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0);
    int status = -1;
    if (spawned == 0) waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::string report = ReadFileText(reportFile);
    std::filesystem::remove_all(reportFile.parent_path());
    return report;
}
}  // namespace

TEST(App, RunsOneAfterAnotherInOneProcessMatchRunsInFreshProcesses) {
    std::vector<std::string> inProcess;
    inProcess.reserve(kRuns.size());
    for (const RunSetup& setup : kRuns) inProcess.push_back(ScriptedRun(setup));
    // Once more in the other order, so that each run also follows the other one.
    EXPECT_EQ(ScriptedRun(kRuns[0]), inProcess[0]);
    ASSERT_NE(inProcess[0], inProcess[1]) << "the seeds and preferences make a difference";
    for (std::size_t run = 0; run < kRuns.size(); ++run) {
        SCOPED_TRACE(run);
        const std::string fresh = FreshProcessRun(run);
        EXPECT_NE(fresh.find("sound "), std::string::npos) << "the run is worth comparing";
        EXPECT_NE(fresh.find("file "), std::string::npos) << "the run is worth comparing";
        EXPECT_EQ(inProcess[run], fresh);
    }
}

// Run only by the test above, in a process of its own.
TEST(App, DISABLED_OneRunInAFreshProcess) {
    const char* run = std::getenv(kFreshRunVariable);
    const char* reportFile = std::getenv(kReportVariable);
    ASSERT_TRUE(run != nullptr && reportFile != nullptr);
    const auto index = static_cast<std::size_t>(std::strtoul(run, nullptr, 10));
    ASSERT_LT(index, kRuns.size());
    std::ofstream(reportFile, std::ios::binary) << ScriptedRun(kRuns[index]);
}
