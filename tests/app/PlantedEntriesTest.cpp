// Strange entries planted at the game's own names in its data folder: a link to a file
// outside, a FIFO, a folder and a device. None may hang the start or the play, send a byte
// outside the folder or stop the game from saving; each is logged and kept aside.
#include "game/services/save/NrbfWriter.h"
#include "tests/harness/FileText.h"
#include "tests/harness/GameProcess.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <array>
#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {
enum class ePlanted { LINK, FIFO, FOLDER, DEVICE };

struct Planted {
    ePlanted kind;
    const char* logged;
};

constexpr std::array<Planted, 4> kPlanted = {
    Planted{ePlanted::LINK, "is a symbolic link"}, Planted{ePlanted::FIFO, "is a FIFO"},
    Planted{ePlanted::FOLDER, "is a folder"}, Planted{ePlanted::DEVICE, "is a device"}};

// Every file the game reads or appends in its data folder; the run below writes them all.
constexpr std::array<const char*, 5> kNames = {"UserData.dat", "UserData.dat.previous", "prefs.json",
                                               "snoutabout.log", "events.jsonl"};

// False when the entry cannot be made here (a device needs the right to make one).
bool Plant(ePlanted kind, const std::filesystem::path& at, const std::filesystem::path& outside) {
    switch (kind) {
        case ePlanted::LINK:
            std::filesystem::create_symlink(outside, at);
            return true;
        case ePlanted::FIFO:
            return ::mkfifo(at.c_str(), 0600) == 0;
        case ePlanted::FOLDER:
            std::filesystem::create_directory(at);
            std::ofstream(at / "inside") << "left alone";
            return true;
        case ePlanted::DEVICE:
            // The same device as /dev/null: reads as empty, swallows every write.
            return ::mknod(at.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0;
    }
    return false;
}

std::filesystem::file_type TypeOf(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type();
}
}  // namespace

// A level autoplayed to its end saves the progress (keeping an earlier save as its previous
// copy), writes the preferences, appends an event and the log: every name is read or written.
TEST(PlantedEntries, NoneHangsTheGameOrReachesOutsideItsFolderAndEachIsLoggedAndKeptAside) {
    const std::filesystem::path outsideFolder = TestApp::MakeTempFolder();
    const std::filesystem::path outside = outsideFolder / "not-the-games.txt";
    int devicesSkipped = 0;
    for (const Planted& planted : kPlanted) {
        for (const char* name : kNames) {
            SCOPED_TRACE(std::string(name) + " " + planted.logged);
            std::ofstream(outside, std::ios::trunc) << "outside";
            std::filesystem::last_write_time(
                outside, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
            const auto outsideTime = std::filesystem::last_write_time(outside);
            const std::filesystem::path folder = TestApp::MakeTempFolder();
            if (!Plant(planted.kind, folder / name, outside)) {
                ++devicesSkipped;
                std::filesystem::remove_all(folder);
                continue;
            }
            // Only a save that finds an earlier one beside it writes the previous copy.
            if (std::string_view(name) == "UserData.dat.previous") {
                std::ofstream(folder / "UserData.dat", std::ios::binary)
                    << NrbfWriter::Write(SavedProgress{});
            }
            const std::filesystem::file_type kind = TypeOf(folder / name);
            const GameRun run =
                RunGameProgram(SNOUT_GAME_PROGRAM,
                               {"--headless", "--scene", "Gameplay", "--autoplay", "--pref",
                                "ThemeSelected=Classic", "--pref", "LevelSelected=1", "--frames", "3000",
                                "--seed", "11", "--data-dir", folder.string()},
                               GameRunLimits{30, std::nullopt});
            EXPECT_EQ(run.signal, 0) << "a hang is ended by the alarm\n" << run.errorText;
            EXPECT_EQ(run.exitCode, 0) << run.errorText;
            EXPECT_EQ(ReadFileText(outside), "outside");
            EXPECT_EQ(std::filesystem::last_write_time(outside), outsideTime);
            EXPECT_NE(run.errorText.find(std::string(name) + " " + planted.logged), std::string::npos)
                << run.errorText;
            EXPECT_NE(run.errorText.find("kept as"), std::string::npos) << run.errorText;
            const std::filesystem::path aside = folder / (std::string(name) + ".unreadable.1");
            EXPECT_EQ(TypeOf(aside), kind) << "the planted entry itself is what moved";
            if (planted.kind == ePlanted::FOLDER) {
                EXPECT_EQ(ReadFileText(aside / "inside"), "left alone");
            }
            EXPECT_EQ(TypeOf(folder / name), std::filesystem::file_type::regular)
                << "the game made its own file anew";
            EXPECT_NE(ReadFileText(folder / "UserData.dat"), "") << "the progress was saved";
            std::filesystem::remove_all(folder);
        }
    }
    if (devicesSkipped > 0)
        std::cout << devicesSkipped << " device cases skipped: no right to make a device\n";
    std::filesystem::remove_all(outsideFolder);
}
