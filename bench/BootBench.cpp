// Start-up of the game program as a user meets it, each run a fresh process: printing its
// version (the cost of starting any process with the game's libraries, the unit the others
// read in), a headless boot of one frame, and the first drawn main-menu frame at 540 x 960
// (after the first run, with the pictures an earlier run kept); a scene's first frame on a
// first and on a second start.
// Peak memory is the largest resident size of twenty drawn seconds of the duel at 1080 x 1920.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path made =
            std::filesystem::temp_directory_path() / ("snoutabout-boot-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}

// A script with no input: a run given one draws every frame, as a watched window does.
std::string EmptyScript() {
    const std::filesystem::path script = DataFolder() / "empty.txt";
    std::ofstream{script} << "# nothing to press\n";
    return script.string();
}

// Runs the game with the arguments; returns the peak resident size in megabytes, or -1.
double RunGame(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{SNOUT_GAME_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1.0;
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1.0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void RunProgram(benchmark::State& state, const std::vector<std::string>& arguments) {
    double peak = 0.0;
    for (auto _ : state) {
        peak = RunGame(arguments);
        if (peak < 0.0) {
            state.SkipWithError("the game did not run");
            return;
        }
    }
    state.counters["peak_MB"] = peak;
}

std::vector<std::string> Headless(std::vector<std::string> more) {
    std::vector<std::string> arguments{"--headless", "--seed", "7", "--data-dir", DataFolder().string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

void BM_Boot_Version(benchmark::State& state) { RunProgram(state, {"--version"}); }
BENCHMARK(BM_Boot_Version)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Boot_HeadlessOneFrame(benchmark::State& state) { RunProgram(state, Headless({"--frames", "1"})); }
BENCHMARK(BM_Boot_HeadlessOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Boot_FirstDrawnMainMenuFrame(benchmark::State& state) {
    RunProgram(state, Headless({"--frames", "1", "--size", "540x960", "--script", EmptyScript()}));
}
BENCHMARK(BM_Boot_FirstDrawnMainMenuFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// A scene's first drawn frame at 1080 x 1920 as a fresh process, on a first start (nothing
// kept from earlier runs) and on a second (the pictures the first kept read back).
std::vector<std::string> FirstFrameOf(const std::string& scene, const std::filesystem::path& data) {
    return {"--headless", "--seed", "7",      "--data-dir", data.string(), "--scene",    scene,
            "--frames",   "1",      "--size", "1080x1920",  "--script",    EmptyScript()};
}

void RunStart(benchmark::State& state, const std::string& scene, bool second) {
    const std::filesystem::path data = DataFolder() / ("start-" + scene);
    if (second) RunGame(FirstFrameOf(scene, data));
    for (auto _ : state) {
        if (!second) {
            state.PauseTiming();
            std::filesystem::remove_all(data / "pictures");
            state.ResumeTiming();
        }
        if (RunGame(FirstFrameOf(scene, data)) < 0.0) {
            state.SkipWithError("the game did not run");
            return;
        }
    }
}

void RegisterStarts() {
    for (const char* scene : {"MainMenu", "GameplayRPS", "Game5TicTacToeScene"}) {
        for (const bool second : {false, true}) {
            const std::string name =
                std::string("BM_Boot_FirstFrame_") + scene + (second ? "_SecondStart" : "_FirstStart");
            benchmark::RegisterBenchmark(
                name.c_str(), [scene, second](benchmark::State& state) { RunStart(state, scene, second); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
}

void BM_PeakMemory_GameplayRPS(benchmark::State& state) {
    RunProgram(state, Headless({"--scene", "GameplayRPS", "--autoplay", "--seconds", "20", "--size",
                                "1080x1920", "--script", EmptyScript()}));
}
BENCHMARK(BM_PeakMemory_GameplayRPS)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    RegisterStarts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
