/*
 * Checks that a save either replaces the progress file completely or leaves the previous one
 * readable. SetUp puts a file with oldProgress in place; most tests then disturb a save of
 * newProgress through the step switches of AtomicFile, a file size limit or a planted file, and
 * load again to see which progress the file holds. The switches and the log outlive a single save,
 * so a switch goes back to NONE right after the disturbed save and the log is cleared where an
 * older line could satisfy a check. The last tests follow what a load does with unreadable or
 * absent files.
 */
#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/services/save/NrbfWriter.h"
#include "game/services/save/Serializer.h"
#include "tests/game/services/save/nrbf/ProgressStates.h"
#include "tests/game/services/save/nrbf/SaveFileTestSupport.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <string>

namespace {
class SerializerAtomicSave : public ::testing::Test {
protected:
    Engine engine;
    void SetUp() override {
        Log::Clear();
        ASSERT_TRUE(Serializer::Save(SaveFile(), oldProgress));
    }
    // An ASSERT that fails leaves a test early, so both switches are reset here as well; a switch
    // left on would break the saves of later tests.
    void TearDown() override {
        AtomicFile::FailAtStepForTests(AtomicFile::eStep::NONE);
        AtomicFile::StopAfterStepForTests(AtomicFile::eStep::NONE);
    }
    std::filesystem::path SaveFile() const { return folder / "UserData.dat"; }
    std::optional<SavedProgress> Reload() const { return Serializer::Load(SaveFile()); }

    TempFolder folder;
    const SavedProgress oldProgress = ProgressStates::OneTheme();
    const SavedProgress newProgress = ProgressStates::ThreeThemes();
};

TEST_F(SerializerAtomicSave, ASaveFailingAtAnyStepKeepsTheOldFile) {
    // SYNC_FOLDER is not in the list because a failure there does not fail the save; the next test
    // covers it.
    for (AtomicFile::eStep step : {AtomicFile::eStep::OPEN, AtomicFile::eStep::WRITE,
                                   AtomicFile::eStep::FLUSH, AtomicFile::eStep::RENAME}) {
        SCOPED_TRACE(static_cast<int>(step));
        // Without this the message logged for one step would still satisfy the check for the next.
        Log::Clear();
        AtomicFile::FailAtStepForTests(step);
        EXPECT_FALSE(Serializer::Save(SaveFile(), newProgress));
        AtomicFile::FailAtStepForTests(AtomicFile::eStep::NONE);
        EXPECT_TRUE(Log::Contains("Cannot save " + SaveFile().string()));
        EXPECT_EQ(Reload(), oldProgress);
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
        }
    }
}

TEST_F(SerializerAtomicSave, AFolderThatCannotBeFlushedStillHoldsTheNewFile) {
    // By this step the new file is already in place, so the save still reports success and the
    // reload finds newProgress.
    AtomicFile::FailAtStepForTests(AtomicFile::eStep::SYNC_FOLDER);
    EXPECT_TRUE(Serializer::Save(SaveFile(), newProgress));
    AtomicFile::FailAtStepForTests(AtomicFile::eStep::NONE);
    EXPECT_EQ(Reload(), newProgress);
}

TEST_F(SerializerAtomicSave, AFullDiskFailsTheSaveAndKeepsTheOldFile) {
    // A file size limit makes writes fail the way a full disk does.
    const std::string newBytes = NrbfWriter::Write(newProgress);
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // The default action of SIGXFSZ ends the process. With the signal ignored, a write past the
    // limit returns an error that the save can report.
    struct sigaction ignore {};
    struct sigaction previousAction {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &previousAction);
    // Only the soft limit is lowered. The hard limit stays as it was, so the soft one can be
    // raised again without privileges.
    rlimit limited = previous;
    // Half the stream fits: of 1000 bytes, 500 could be written before the limit stops the rest.
    limited.rlim_cur = newBytes.size() / 2;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The result is kept and checked only after the limit and the signal action are restored, so
    // that neither affects the reload or the test's own output.
    const bool saved = Serializer::Save(SaveFile(), newProgress);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    ::sigaction(SIGXFSZ, &previousAction, nullptr);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(Log::Contains("write failed"));
    EXPECT_EQ(Reload(), oldProgress);
}

TEST_F(SerializerAtomicSave, ASaveInterruptedBetweenStepsLeavesOldOrNewProgress) {
    struct Interruption {
        AtomicFile::eStep after;
        bool newInPlace;
    };
    for (const Interruption interruption :
         {Interruption{AtomicFile::eStep::FLUSH, false}, Interruption{AtomicFile::eStep::RENAME, true}}) {
        SCOPED_TRACE(static_cast<int>(interruption.after));
        // Each pass starts again from the old progress, on top of whatever the previous
        // interruption left in the folder.
        ASSERT_TRUE(Serializer::Save(SaveFile(), oldProgress));
        AtomicFile::StopAfterStepForTests(interruption.after);
        Serializer::Save(SaveFile(), newProgress);
        AtomicFile::StopAfterStepForTests(AtomicFile::eStep::NONE);
        // Stopped after FLUSH, the new bytes are not yet under the real name and the old progress
        // loads; stopped after RENAME, they are.
        EXPECT_EQ(Reload(), interruption.newInPlace ? newProgress : oldProgress);
    }
}

TEST_F(SerializerAtomicSave, AHalfWrittenTemporaryFileNeitherHidesTheOldFileNorBlocksTheNextSave) {
    const std::string newBytes = NrbfWriter::Write(newProgress);
    WriteFileBytes(SaveFile().string() + ".tmp", newBytes.substr(0, newBytes.size() / 2));
    EXPECT_EQ(Reload(), oldProgress);
    ASSERT_TRUE(Serializer::Save(SaveFile(), newProgress));
    EXPECT_EQ(Reload(), newProgress);
}

TEST_F(SerializerAtomicSave, AShorterSaveLeavesNoBytesOfTheLongerOne) {
    ASSERT_TRUE(Serializer::Save(SaveFile(), newProgress));
    // The blank state has the shorter stream. Raw bytes are compared below because a load ignores
    // bytes after the end of the message and would not notice a leftover tail.
    ASSERT_TRUE(Serializer::Save(SaveFile(), ProgressStates::Blank()));
    EXPECT_EQ(ReadFileBytes(SaveFile()), NrbfWriter::Write(ProgressStates::Blank()));
}

TEST_F(SerializerAtomicSave, AnUnreadableFileIsKeptAsideBeforeTheNextSaveReplacesIt) {
    WriteFileBytes(SaveFile(), "not progress");
    // The failed load itself moves the file aside, which is why the save that follows cannot
    // overwrite it.
    EXPECT_FALSE(Reload().has_value());
    EXPECT_TRUE(Log::Contains("Cannot load " + SaveFile().string()));
    ASSERT_TRUE(Serializer::Save(SaveFile(), newProgress));
    EXPECT_EQ(ReadFileBytes(SaveFile().string() + ".unreadable.1"), "not progress");
    EXPECT_EQ(Reload(), newProgress);
}

TEST_F(SerializerAtomicSave, EachUnreadableFileIsKeptUpToABoundOldestDroppedFirst) {
    const std::size_t count = AtomicFile::MaxKeptAside + 2;
    for (std::size_t index = 1; index <= count; ++index) {
        WriteFileBytes(SaveFile(), "damaged " + std::to_string(index));
        EXPECT_FALSE(Reload().has_value());
    }
    const std::vector<std::filesystem::path> kept = AtomicFile::KeptAside(SaveFile());
    ASSERT_EQ(kept.size(), AtomicFile::MaxKeptAside);
    for (std::size_t index = 0; index < kept.size(); ++index) {
        // The two oldest files are dropped. Were MaxKeptAside 3, files 1 to 5 would be written and
        // index 0 would give 5 - 3 + 0 + 1 = 3, so 3, 4 and 5 remain, oldest first.
        const std::size_t number = count - AtomicFile::MaxKeptAside + index + 1;
        EXPECT_EQ(kept[index].filename(), "UserData.dat.unreadable." + std::to_string(number));
        EXPECT_EQ(ReadFileBytes(kept[index]), "damaged " + std::to_string(number));
    }
}

TEST_F(SerializerAtomicSave, NoFileLoadsNothingWithoutComplaint) {
    // SetUp has already saved a file, so it has to go before its absence can be tested.
    std::filesystem::remove(SaveFile());
    Log::Clear();
    EXPECT_FALSE(Reload().has_value());
    EXPECT_TRUE(Log::Lines().empty());
}
}  // namespace
