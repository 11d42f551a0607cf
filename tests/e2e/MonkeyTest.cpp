/*
 * Checks the monkey runner's verdict on stuck screens from both sides: a scene that cannot react
 * must give exactly one finding, and the main menu must give none. Both runs use a fixed seed, so
 * the input repeats.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/ui/UiBuilder.h"
#include "tests/harness/Monkey.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// A screen that nothing can change: a still picture under a cover that takes every tap.
void BuildStuckScene() {
    UiBuilder::AddCamera(UiBuilder::kCream);
    GameObject& canvas = UiBuilder::AddCanvas();
    UiBuilder::AddCover("wall", &canvas, UiBuilder::kInk);
}
}  // namespace

TEST(Monkey, CatchesAScreenThatNoInputChanges) {
    MonkeyOptions options;
    options.seconds = 90.0;
    options.seed = 3;
    options.scenes = {"MonkeyStuck"};
    // Longer than the 90-second run, so the monkey is not moved to another scene before it can
    // judge this one.
    options.secondsPerScene = 1000.0;
    options.prepare = [] { SceneManager::Register("MonkeyStuck", BuildStuckScene); };
    const MonkeyReport report = RunMonkey(options);
    ASSERT_EQ(report.findings.size(), 1U);
    EXPECT_NE(report.findings[0].find("stuck: MonkeyStuck"), std::string::npos) << report.findings[0];
    // Shows that the finding came after plenty of input, not from an idle run.
    EXPECT_GT(report.actions, 100);
}

TEST(Monkey, AMovingScreenUnderInputIsNotStuck) {
    MonkeyOptions options;
    options.seconds = 90.0;
    options.seed = 3;
    options.scenes = {"MainMenu"};
    options.secondsPerScene = 1000.0;
    const MonkeyReport report = RunMonkey(options);
    for (const std::string& finding : report.findings) ADD_FAILURE() << finding;
    EXPECT_GT(report.secondsOnScene.size(), 1U) << "the input leads off the main menu";
}
