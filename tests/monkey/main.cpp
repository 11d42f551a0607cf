// monkey SECONDS SEED: random input on every scene for SECONDS of game time; exits 1 with the
// findings when the game logged an error or showed a stuck screen.
#include "engine/core/NumberParser.h"
#include "tests/harness/Monkey.h"

#include <cstdio>
#include <optional>
#include <string_view>

int main(int argc, char** argv) {
    const std::optional<double> seconds =
        argc == 3 ? NumberParser::Parse(std::string_view(argv[1]), 1.0, 1.0e6) : std::nullopt;
    const std::optional<unsigned> seed =
        argc == 3 ? NumberParser::Parse(std::string_view(argv[2]), 0U, 4294967295U) : std::nullopt;
    if (!seconds || !seed) {
        std::fprintf(stderr, "usage: monkey SECONDS SEED  (SECONDS of game time from 1 to 1000000)\n");
        return 2;
    }
    MonkeyOptions options;
    options.seconds = *seconds;
    options.seed = *seed;
    const MonkeyReport report = RunMonkey(options);
    std::printf("monkey: seed %u, %.0f simulated seconds (%.2f h), %ld actions, %d restarts\n", *seed,
                report.simulatedSeconds, report.simulatedSeconds / 3600.0, report.actions, report.restarts);
    for (const auto& [scene, time] : report.secondsOnScene)
        std::printf("  %-22s %8.0f s\n", scene.c_str(), time);
    for (const std::string& finding : report.findings) std::printf("FINDING %s\n", finding.c_str());
    return report.findings.empty() ? 0 : 1;
}
