// --script takes a regular file of at most (std::size_t{4} << 20) bytes; anything else,
// and a read that fails, stops the run before it starts with exit code 2 and a message.
#include "engine/input/ScriptPlayer.h"
#include "tests/harness/GameProcess.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

// Builds scripts on either side of the size limit, then runs the game on each path, good or bad,
// and compares exit code and message.
TEST(ScriptFile, OnlyABoundedRegularFileIsAScriptAndAReadErrorExitsTwo) {
    const std::filesystem::path folder = TestApp::MakeTempFolder();
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    const std::string line = "1.0 key escape\n";
    {
        std::ofstream largest(folder / "largest.txt", std::ios::binary);
        std::ofstream tooLarge(folder / "too-large.txt", std::ios::binary);
        // Whole lines of 15 bytes are written while they fit: 279620 of them make 4194300 bytes, 4
        // short of the limit. The extra line after the loop brings the other file to 4194315, 11
        // over it.
        for (std::size_t size = 0; size + line.size() <= (std::size_t{4} << 20); size += line.size()) {
            largest << line;
            tooLarge << line;
        }
        tooLarge << line;
    }
    std::filesystem::create_symlink(folder / "largest.txt", folder / "link.txt");
    struct Case {
        std::string script;
        int exitCode;
        std::string named;
    };
    // /dev/zero never ends, and a FIFO without a writer would block a plain open for reading.
    // /proc/self/mem passes for a regular file, but reading it from address 0 fails, which reaches
    // the read error. The link counts as the regular file it points to.
    const std::vector<Case> cases = {
        {"/dev/zero", 2, "/dev/zero is a device"},
        {"/proc/self/mem", 2, "read failed"},
        {(folder / "fifo").string(), 2, "is a FIFO"},
        {folder.string(), 2, "is a folder"},
        {(folder / "missing.txt").string(), 2, "does not exist"},
        {(folder / "too-large.txt").string(), 2, "larger than 4194304 bytes"},
        {(folder / "largest.txt").string(), 0, ""},
        {(folder / "link.txt").string(), 0, ""},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.script);
        const GameRun run = RunGameProgram(
            SNOUT_GAME_PROGRAM,
            {"--headless", "--frames", "2", "--data-dir", (folder / "data").string(), "--script", one.script},
            GameRunLimits{30, std::nullopt});
        // A run stuck on its script would be ended by a signal at the 30-second limit and show up
        // here.
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.exitCode, one.exitCode) << run.errorText;
        if (one.exitCode == 2) {
            EXPECT_NE(run.errorText.find("snoutabout: --script " + one.script + ": "), std::string::npos)
                << run.errorText;
            EXPECT_NE(run.errorText.find(one.named), std::string::npos) << run.errorText;
        }
    }
    std::filesystem::remove_all(folder);
}
