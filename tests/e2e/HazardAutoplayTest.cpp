#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/game/maze/MazeSceneFixture.h"

#include <iostream>
#include <string>
#include <utility>

// Every level with enemies or traps is won by the autoplay in one run; hits restart the level
// and the autoplay starts again. Each case prints its attempts, stars and game time.
class HazardAutoplay : public MazeSceneFixture,
                       public ::testing::WithParamInterface<std::pair<const char*, int>> {
protected:
    static int Hits() {
        int hits = 0;
        for (const LogLine& line : Log::Lines()) {
            if (line.text == "Player Hit") ++hits;
        }
        return hits;
    }
};

TEST_P(HazardAutoplay, WinsTheLevel) {
    const auto [theme, level] = GetParam();
    LaunchOptions options;
    options.autoplay = true;
    OpenLevel(theme, level, options);
    // The win's draw shows the panel in this scene rather than the duel.
    Random::ScriptNextFloats({0.9F});
    constexpr int kMostSeconds = 3600;
    bool won = false;
    for (int second = 0; second < kMostSeconds && !won; ++second) {
        app->StepSeconds(1.0);
        const GameplayManager* manager = GameObject::FindObjectOfType<GameplayManager>();
        won = manager != nullptr && manager->completedScreen != nullptr &&
              manager->completedScreen->activeSelf();
    }
    ASSERT_TRUE(won) << theme << " " << level << " not won in " << kMostSeconds << " s, hits " << Hits();
    const double gameTime = Time::Now();
    // The panel rates the level on its first frame.
    app->StepFrames(2);
    const int stars = UserData::Instance().GetLevelStars(theme, level - 1);
    EXPECT_GE(stars, 1);
    std::cout << "[ LEVEL    ] " << theme << " " << level << ": attempts " << Hits() + 1 << ", moves "
              << Prefs::GetInt(PreferenceKeys::kPlayerMovesLastLevel) << ", stars " << stars << ", game time "
              << gameTime << " s\n";
}

namespace {
std::vector<std::pair<const char*, int>> HazardLevels() {
    std::vector<std::pair<const char*, int>> levels;
    for (const char* theme : {"Enemies", "Traps"}) {
        for (int level = 1; level <= 30; ++level) levels.emplace_back(theme, level);
    }
    return levels;
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Levels, HazardAutoplay, ::testing::ValuesIn(HazardLevels()),
                         [](const auto& testCase) {
                             return std::string(testCase.param.first) + std::to_string(testCase.param.second);
                         });
