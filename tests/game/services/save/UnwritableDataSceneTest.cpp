// A full disk and a read-only data folder while the child plays: the old save stays whole,
// the game plays on, and the progress won meanwhile is saved at the first scene change once
// the folder takes files again.
#include "game/services/save/Serializer.h"
#include "tests/game/maze/MazeSceneFixture.h"
#include "tests/game/services/save/nrbf/SaveFileTestSupport.h"

#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <optional>
#include <utility>

namespace {
// Files may not grow past a few bytes: the kernel refuses the write itself (EFBIG), as a full
// disk refuses it (ENOSPC), at whichever write reaches the limit.
class FullDisk final {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &before);
        ignoredSignal = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{16, before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before);
        ::signal(SIGXFSZ, ignoredSignal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before{};
    sighandler_t ignoredSignal = SIG_DFL;
};

// The folder loses its write permission. Root writes through any permission, so for as long
// as this lasts the process also sets aside its power to (CAP_DAC_OVERRIDE) and meets the
// permissions as the folder's owner does.
class ReadOnlyFolder final {
public:
    explicit ReadOnlyFolder(std::filesystem::path readOnly) : folder(std::move(readOnly)) {
        ::syscall(SYS_capget, &header, saved.data());
        std::array<__user_cap_data_struct, 2> bound = saved;
        bound[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
        ::syscall(SYS_capset, &header, bound.data());
        std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
    }
    ~ReadOnlyFolder() {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        ::syscall(SYS_capset, &header, saved.data());
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::filesystem::path folder;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> saved{};
};

class UnwritableData : public MazeSceneFixture {
protected:
    std::filesystem::path SaveFile() const { return app->DataFolder() / "UserData.dat"; }

    // Completion and stars of a Classic level in the save file.
    std::pair<int, int> SavedLevel(int level) const {
        const std::optional<SavedProgress> saved = Serializer::Load(SaveFile());
        if (!saved) return {-1, -1};
        return {saved->GetLevelStatus("Classic", level), saved->GetLevelStars("Classic", level)};
    }

    // Level 1 of Classic was saved before; level 2 and its stars are won while nothing can
    // be written.
    void PlayWhileUnwritable(const std::function<void()>& makeUnwritable,
                             const std::function<void()>& restore) {
        OpenLevel("Classic", 1);
        UserData& progress = UserData::Instance();
        progress.UnlockLevel("Classic", 0);
        const std::string oldSave = ReadFileBytes(SaveFile());
        {
            makeUnwritable();
            progress.SetStarsForLevel("Classic", 1, 3);
            progress.UnlockLevel("Classic", 1);
            EXPECT_TRUE(TestApp::LogContains("Cannot save " + SaveFile().string()));
            for (const Vector2 move : {Vector2{0, 200}, Vector2{200, 0}, Vector2{0, -200}}) {
                Drag(move);
                app->StepSeconds(1.0);
            }
            SceneManager::LoadSceneNow("MainMenu");
            app->StepSeconds(2.0);
            EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu") << "the game plays on";
            EXPECT_EQ(ReadFileBytes(SaveFile()), oldSave) << "the old save stays whole";
            EXPECT_EQ(progress.GetNextAvailableLevel("Classic"), 2);
            restore();
        }
        EXPECT_EQ(SavedLevel(1), std::make_pair(0, 0)) << "nothing was saved meanwhile";
        SceneManager::LoadSceneNow("LevelSelect");
        EXPECT_EQ(SavedLevel(1), std::make_pair(1, 3)) << "saved at the first scene change";
    }
};
}  // namespace

TEST_F(UnwritableData, AFullDiskKeepsTheOldSaveAndTheProgressWonIsSavedOnceSpaceReturns) {
    std::optional<FullDisk> full;
    PlayWhileUnwritable([&] { full.emplace(); }, [&] { full.reset(); });
}

TEST_F(UnwritableData, AReadOnlyFolderKeepsTheOldSaveAndTheProgressWonIsSavedOnceWritable) {
    std::optional<ReadOnlyFolder> readOnly;
    PlayWhileUnwritable([&] { readOnly.emplace(app->DataFolder()); }, [&] { readOnly.reset(); });
}
