// The worst frames of a minute of each scene, drawn at 1080 x 1920 and played by the
// game's own autoplay where the scene has one: the 99th percentile and the longest frame,
// in milliseconds of the drawing thread's time and as multiples of one full-screen copy
// ("_copies"), and the longest frame by the clock ("max_wall_ms", which counts a wait for a
// picture made on another thread). Pictures are prepared and resized in the background, as
// in windowed play ("rasterised_while_drawing" counts those a frame still waited for). The
// first frame of each scene loaded (the next level too), which makes the pictures it shows,
// is counted apart: the longest of them is "load_ms" ("load_wall_ms" by the clock).
#include "bench/BenchSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteLibrary.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

constexpr int kFramesInAMinute = 3600;
double blitMilliseconds = 0.0;

void RunMinute(benchmark::State& state, const bench::SceneCase& sceneCase) {
    for (auto _ : state) {
        if (!bench::BootScene(sceneCase, true, true, bench::kWidth, bench::kHeight, true)) {
            state.SkipWithError("the scene did not boot");
            App::Shutdown();
            return;
        }
        // A scene's first frame makes the pictures it shows: counted as the load, apart.
        bool firstFrameOfScene = true;
        SceneManager::AddSceneLoadedListener([&](const std::string&) { firstFrameOfScene = true; });
        std::vector<double> frames;
        std::vector<double> wallFrames;
        double longestLoad = 0.0;
        double longestLoadWall = 0.0;
        for (int i = 0; i < kFramesInAMinute; ++i) {
            const bool load = firstFrameOfScene;
            firstFrameOfScene = false;
            const double start = bench::CpuMilliseconds();
            const auto wallStart = std::chrono::steady_clock::now();
            App::StepFrame(App::kFrameSeconds);
            const double spent = bench::CpuMilliseconds() - start;
            const double wall =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart)
                    .count();
            if (load) {
                longestLoad = std::max(longestLoad, spent);
                longestLoadWall = std::max(longestLoadWall, wall);
                continue;
            }
            frames.push_back(spent);
            wallFrames.push_back(wall);
        }
        state.counters["rasterised_while_drawing"] =
            static_cast<double>(SpriteLibrary::RasterisedWhileDrawing());
        App::Shutdown();
        state.counters["load_ms"] = longestLoad;
        state.counters["load_wall_ms"] = longestLoadWall;
        std::sort(frames.begin(), frames.end());
        const double p99 = frames[frames.size() * 99 / 100];
        const double worst = frames.back();
        state.counters["max_wall_ms"] = *std::max_element(wallFrames.begin(), wallFrames.end());
        state.counters["p99_ms"] = p99;
        state.counters["max_ms"] = worst;
        state.counters["p99_copies"] = p99 / blitMilliseconds;
        state.counters["max_copies"] = worst / blitMilliseconds;
    }
}

}  // namespace

int main(int argc, char** argv) {
    blitMilliseconds = bench::FullScreenBlitMilliseconds();
    for (const bench::SceneCase& sceneCase : bench::Scenes()) {
        benchmark::RegisterBenchmark(("BM_WorstFrame_" + sceneCase.Label()).c_str(),
                                     [sceneCase](benchmark::State& state) { RunMinute(state, sceneCase); })
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
