/*
 * Checks how files are opened and read when the path may lead to something unexpected, such as a
 * link, a pipe or a device. Two kinds of path are treated differently. A named file is read
 * through a link and left where it is, while for one of the program's own files a link in its
 * place is moved aside and a new file made. Reads return a status and a problem text along with
 * the bytes, and the tests compare these and the log.
 */
#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "tests/harness/EngineTestApp.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {
class SafeFileTest : public ::testing::Test {
protected:
    Engine engine;
    void SetUp() override {
        Log::SetEcho(false);
        folder = EngineTestApp::MakeTempFolder();
        outside = EngineTestApp::MakeTempFolder();
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        std::filesystem::remove_all(outside);
    }
    std::filesystem::path folder;
    // Holds the targets of links placed in the other folder, so a test can show whether anything
    // was changed beyond the folder it works in.
    std::filesystem::path outside;
};
}  // namespace

TEST_F(SafeFileTest, ReadsAreBoundedWhateverTheFileSaysItsSizeIs) {
    std::ofstream(folder / "ten") << "0123456789";
    struct Case {
        std::filesystem::path path;
        std::size_t limit;
        SafeFile::eStatus status;
    };
    // The limit is inclusive: ten bytes fit a limit of 10, and with 9 the read is refused instead
    // of cut short. Reading /proc/self/mem from its start fails because nothing is mapped at
    // address zero.
    const Case cases[] = {
        {folder / "ten", 10, SafeFile::eStatus::OK},
        {folder / "ten", 9, SafeFile::eStatus::TOO_LARGE},
        {folder / "missing", 10, SafeFile::eStatus::ABSENT},
        // Says it is empty, yet reading it fails.
        {"/proc/self/mem", 10, SafeFile::eStatus::FAILED},
        // Says it is empty, yet has bytes.
        {"/proc/self/maps", 10, SafeFile::eStatus::TOO_LARGE},
        {"/dev/zero", 10, SafeFile::eStatus::NOT_REGULAR},
        {folder, 10, SafeFile::eStatus::NOT_REGULAR},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.path.string() + " " + std::to_string(one.limit));
        const SafeFile::Contents contents = SafeFile::ReadNamed(one.path, one.limit);
        EXPECT_EQ(contents.status, one.status) << contents.problem;
        // The problem text is empty exactly when the status is OK, so each refusal comes with
        // something to show.
        EXPECT_EQ(contents.problem.empty(), contents.Ok());
        if (contents.Ok()) {
            EXPECT_EQ(contents.bytes, "0123456789");
        }
    }
}

TEST_F(SafeFileTest, ANamedFileIsReadThroughALinkAndNeverMoved) {
    std::ofstream(outside / "script.txt") << "1.0 key escape";
    std::filesystem::create_symlink(outside / "script.txt", folder / "link");
    // Opening a pipe for reading normally waits for a writer. There is none here, so an ordinary
    // open would hang the test; the pipe has to be refused without waiting.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(SafeFile::ReadNamed(folder / "link", 100).bytes, "1.0 key escape");
    EXPECT_EQ(SafeFile::ReadNamed(folder / "fifo", 100).status, SafeFile::eStatus::NOT_REGULAR);
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "fifo"));
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SafeFileTest, AnOwnFileOpenedForAppendReplacesAPlantedLinkAndLeavesItsTargetAlone) {
    std::ofstream(outside / "victim") << "theirs";
    std::filesystem::create_symlink(outside / "victim", folder / "events.jsonl");
    // With these flags an ordinary open would follow the link and append to the victim file.
    SafeFile::Descriptor file = SafeFile::OpenOwn(folder / "events.jsonl", O_WRONLY | O_APPEND | O_CREAT);
    ASSERT_TRUE(file.IsOpen());
    ASSERT_TRUE(SafeFile::WriteAll(file.Get(), "ours\n"));
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(SafeFile::ReadOwn(folder / "events.jsonl", 100).bytes, "ours\n");
    EXPECT_EQ(SafeFile::ReadNamed(outside / "victim", 100).bytes, "theirs");
    // The link itself was renamed, not followed or deleted, so what stood in the way can still be
    // looked at.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "events.jsonl.unreadable.1"));
    EXPECT_TRUE(Log::Contains("events.jsonl is a symbolic link"));
}

TEST_F(SafeFileTest, AMissingOwnFileOpenedWithoutCreatingItIsNotAnError) {
    EXPECT_FALSE(SafeFile::OpenOwn(folder / "lock", O_RDWR).IsOpen());
    EXPECT_TRUE(Log::Lines().empty());
    // Only O_CREAT makes the file, here readable and writable by its owner alone. It stays on
    // disk, so the next call opens it without that flag.
    EXPECT_TRUE(SafeFile::OpenOwn(folder / "lock", O_RDWR | O_CREAT, 0600).IsOpen());
    EXPECT_TRUE(SafeFile::OpenOwn(folder / "lock", O_RDWR).IsOpen());
}
