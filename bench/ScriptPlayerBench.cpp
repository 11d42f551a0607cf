// A frame's share of script playing against the script's length: feeding the events due in
// one frame and turning them into the frame's input should cost the same whether the script
// holds a thousand lines or a million, even when it taps faster than frames can show.
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptPlayer.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// `lines` taps and key presses, a hundred a second: more than a frame can show.
std::vector<ScriptPlayer::Command> Script(int lines) {
    std::string text;
    for (int line = 0; line < lines; ++line)
        text += std::to_string(line * 0.01) + (line % 2 == 0 ? " tap 0.5 0.5\n" : " key x\n");
    std::string error;
    return *ScriptPlayer::Parse(text, error);
}

void FeedOneFrame(benchmark::State& state) {
    const Engine engine;
    const auto lines = static_cast<int>(state.range(0));
    const std::vector<ScriptPlayer::Command> commands = Script(lines);
    ScriptPlayer::SetCommands(commands);
    double now = 0.0;
    for (auto _ : state) {
        now += kFrameSeconds;
        ScriptPlayer::Feed(now);
        Input::BeginFrame();
        if (ScriptPlayer::IsFinished()) {
            state.PauseTiming();
            ScriptPlayer::SetCommands(commands);
            now = 0.0;
            state.ResumeTiming();
        }
    }
    state.SetComplexityN(lines);
}
BENCHMARK(FeedOneFrame)->RangeMultiplier(10)->Range(1000, 1000000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
