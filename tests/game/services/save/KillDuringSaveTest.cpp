// Kills a process in the middle of its saves, again and again: after every kill the save
// file loads with the progress of the last save that finished or of the one under way,
// never less. The moments are seeded random; SNOUT_KILLS sets how many (the slow label
// runs a thousand).
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/services/save/Serializer.h"
#include "tests/game/services/save/nrbf/ProgressStates.h"
#include "tests/game/services/save/nrbf/SaveFileTestSupport.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {
constexpr std::array<const char*, 3> kThemes = {"Classic", "Enemies", "Traps"};
constexpr int kLevels = 30;
// Each level goes through its completion and three stars, so progress has this many steps.
constexpr int kSteps = static_cast<int>(kThemes.size()) * kLevels * 4;

// Progress after `steps` plays: level by level, the completion, then one more star at a time.
SavedProgress ProgressAfter(int steps) {
    SavedProgress data = ProgressStates::Blank();
    for (int step = 0; step < steps; ++step) {
        const int level = step / 4;
        const char* theme = kThemes[static_cast<std::size_t>(level / kLevels)];
        if (step % 4 == 0) {
            data.unlockedLevels.FindOrAdd(theme)[level % kLevels] = 1;
        } else {
            data.starsLevels.FindOrAdd(theme)[level % kLevels] = step % 4;
        }
    }
    return data;
}

int KillsWanted() {
    const char* wanted = std::getenv("SNOUT_KILLS");
    return wanted != nullptr ? std::atoi(wanted) : 40;
}

// Saves progress `from + 1`, `from + 2`, ... until killed, reporting each save that
// returned through the pipe. Never returns.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& file, int from, int reportPipe) {
    for (int steps = from + 1; steps <= kSteps; ++steps) {
        if (!Serializer::Save(file, ProgressAfter(steps))) ::_exit(3);
        if (::write(reportPipe, &steps, sizeof steps) != sizeof steps) ::_exit(4);
    }
    ::_exit(0);
}

struct Round {
    int lastReported = 0;
    bool killed = false;
};

// One child, killed `extraSaves` reports after its start plus `delay` into the next save.
Round KillOneChild(const std::filesystem::path& file, int from, int extraSaves,
                   std::chrono::microseconds delay) {
    std::array<int, 2> pipeEnds{};
    EXPECT_EQ(::pipe(pipeEnds.data()), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        SaveUntilKilled(file, from, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    Round round{from, false};
    int reported = 0;
    for (int count = 0;
         count < extraSaves && ::read(pipeEnds[0], &reported, sizeof reported) == sizeof reported; ++count) {
        round.lastReported = reported;
    }
    // Busy rather than asleep: a sleep would wake late by more than a whole save.
    const auto until = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < until) {
    }
    round.killed = ::kill(child, SIGKILL) == 0;
    int status = 0;
    ::waitpid(child, &status, 0);
    // Saves that returned between the last read and the kill.
    while (::read(pipeEnds[0], &reported, sizeof reported) == sizeof reported) round.lastReported = reported;
    ::close(pipeEnds[0]);
    if (WIFEXITED(status)) round.killed = false;
    return round;
}

// Which progress the file holds, or -1 when it is none of the steps.
int StepsLoaded(const std::filesystem::path& file, const std::vector<SavedProgress>& progress) {
    const std::optional<SavedProgress> loaded = Serializer::Load(file);
    const SavedProgress held = loaded ? *loaded : ProgressStates::Blank();
    const auto found = std::find(progress.begin(), progress.end(), held);
    return found == progress.end() ? -1 : static_cast<int>(found - progress.begin());
}
}  // namespace

TEST(KillDuringSave, EveryKillLeavesTheLastFinishedSaveOrTheOneUnderWay) {
    const Engine engine;
    Log::SetEcho(false);
    std::mt19937 random(2024);
    TempFolder folder;
    const std::filesystem::path file = folder / "UserData.dat";
    // A save's length, to spread the kills over it.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Serializer::Save(file, ProgressAfter(0)));
    ASSERT_TRUE(Serializer::Save(file, ProgressAfter(0)));
    const auto saveLength =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 2;
    std::vector<SavedProgress> progress;
    for (int steps = 0; steps <= kSteps; ++steps) progress.push_back(ProgressAfter(steps));
    const int wanted = KillsWanted();
    int kills = 0;
    int onTheNewSave = 0;
    int lost = 0;
    int steps = 0;
    while (kills < wanted) {
        if (steps >= kSteps - 8) {
            std::filesystem::remove(file);
            std::filesystem::remove(Serializer::PreviousPath(file));
            steps = 0;
        }
        const int extraSaves = std::uniform_int_distribution<int>(0, 2)(random);
        const std::chrono::microseconds delay{
            std::uniform_int_distribution<long>(0, 2 * saveLength.count())(random)};
        const Round round = KillOneChild(file, steps, extraSaves, delay);
        const int loaded = StepsLoaded(file, progress);
        if (loaded < round.lastReported) ++lost;
        EXPECT_TRUE(loaded == round.lastReported || loaded == round.lastReported + 1)
            << "after saving " << round.lastReported << " steps the file holds " << loaded;
        if (round.killed) ++kills;
        if (loaded == round.lastReported + 1) ++onTheNewSave;
        steps = std::max(loaded, round.lastReported);
        ASSERT_FALSE(HasFailure()) << "stopping at the first loss";
    }
    std::cout << kills << " kills, " << onTheNewSave << " of them after the new save was in place, " << lost
              << " lost progress\n";
    EXPECT_EQ(lost, 0);
}
