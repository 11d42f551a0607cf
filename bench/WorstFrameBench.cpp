// The worst frames of a minute of each scene, drawn at 1080 x 1920 and played by the
// game's own autoplay where the scene has one: the 99th percentile and the longest frame,
// in milliseconds and as multiples of one full-screen copy ("_copies").
#include "bench/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kFramesInAMinute = 3600;
double blitMilliseconds = 0.0;

void RunMinute(benchmark::State& state, const bench::SceneCase& sceneCase) {
    for (auto _ : state) {
        if (!bench::BootScene(sceneCase, true)) {
            state.SkipWithError("the scene did not boot");
            App::Shutdown();
            return;
        }
        std::vector<double> frames;
        frames.reserve(kFramesInAMinute);
        for (int i = 0; i < kFramesInAMinute; ++i) {
            const double start = bench::CpuMilliseconds();
            App::StepFrame(App::kFrameSeconds);
            frames.push_back(bench::CpuMilliseconds() - start);
        }
        App::Shutdown();
        std::sort(frames.begin(), frames.end());
        const double p99 = frames[frames.size() * 99 / 100];
        const double worst = frames.back();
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
