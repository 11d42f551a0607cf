/*
 * Plays seeded autoplay matches in the real scene and measures the puck against the table's inner
 * outline after every frame. Each TableRun is one parameterised case: its board goes into the
 * preferences before a scene opens, while its shape and the opened match's layout give the
 * outline. A finished match is scored and replaced by a new one on the same board until the frame
 * budget runs out.
 */
#include "engine/core/Random.h"
#include "game/minigames/airhockey/AirHockeyTable.h"
#include "tests/game/minigames/airhockey/AirHockeySceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct TableRun {
    int board;
    eTableShape shape;
    int width;
    int height;
    unsigned seed;
};

// gtest finds this by argument-dependent lookup, so it must stay in TableRun's namespace.
void PrintTo(const TableRun& run, std::ostream* out) {
    *out << run.board << " at " << run.width << "x" << run.height;
}

class AirHockeyAutoplay : public AirHockeySceneFixture, public ::testing::WithParamInterface<TableRun> {};
}  // namespace

// Minutes of autoplayed matches on each table: the puck stays inside the walls at every frame.
TEST_P(AirHockeyAutoplay, ThePuckNeverLeavesTheTable) {
    const TableRun run = GetParam();
    LaunchOptions options;
    options.autoplay = true;
    options.width = run.width;
    options.height = run.height;
    Boot(options);
    Random::Seed(run.seed);
    // 14,400 frames, four minutes at 60 a second, shared by however many matches fit.
    constexpr int kFrames = 60 * 240;
    int goals = 0;
    int played = 0;
    std::vector<Vector2> outline;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame == 0 || EndPanelShows()) {
            // Scores are added before Open replaces the match; on frame 0 there is none to read
            // yet.
            if (frame > 0) goals += Match().scorePlayer + Match().scoreEnemy;
            Prefs::SetInt(PreferenceKeys::kAirHockeyBoard, run.board);
            Open(Game6AirHockeyScene::kName);
            const AirHockeyTable::Layout& layout =
                AirHockeyTable::kLayouts[static_cast<std::size_t>(Match().layout)];
            outline = AirHockeyTable::InnerOutline(run.shape, layout);
            // Proves the outline can report a point as outside; otherwise the zero checks below
            // could pass without testing anything.
            ASSERT_GT(
                AirHockeyTable::DistanceOutside(outline, {layout.halfWidth + 0.1F, AirHockeyTable::kCentreY}),
                0.0F);
            ++played;
        }
        app->StepFrames(1);
        // Every frame, goals and rescues too: a puck that got through a wall is seen even when
        // it is served again at once.
        ASSERT_EQ(AirHockeyTable::DistanceOutside(outline, PuckBody().position()), 0.0F)
            << "frame " << frame << " at " << PuckBody().position().x << ", " << PuckBody().position().y;
    }
    // Adds the match still open when the frames run out, which the loop hasn't counted.
    goals += Match().scorePlayer + Match().scoreEnemy;
    EXPECT_GE(goals, 9) << played << " matches";
}

// Board and shape must name the same table. The size is in the case name because boards 1 and 2
// run twice and gtest needs unique names, such as Table1At540x1260.
INSTANTIATE_TEST_SUITE_P(Tables, AirHockeyAutoplay,
                         ::testing::Values(TableRun{0, eTableShape::NORMAL, 540, 960, 11},
                                           TableRun{1, eTableShape::HEXAGONAL, 540, 960, 12},
                                           TableRun{2, eTableShape::TRIANGULAR, 540, 960, 13},
                                           TableRun{1, eTableShape::HEXAGONAL, 540, 1260, 14},
                                           TableRun{2, eTableShape::TRIANGULAR, 720, 960, 15}),
                         [](const auto& testCase) {
                             return "Table" + std::to_string(testCase.param.board) + "At" +
                                    std::to_string(testCase.param.width) + "x" +
                                    std::to_string(testCase.param.height);
                         });
