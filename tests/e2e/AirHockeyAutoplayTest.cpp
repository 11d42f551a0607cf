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

void PrintTo(const TableRun& run, std::ostream* out) {
    *out << run.board << " at " << run.width << "x" << run.height;
}

// The inner outline of the table with its two goal pockets, counter-clockwise.
std::vector<Vector2> Outline(eTableShape shape, const AirHockeyTable::Layout& layout) {
    const std::vector<Vector2> right = AirHockeyTable::RightChain(shape, layout);
    const float g = layout.goalHalfWidth;
    const float top = AirHockeyTable::kCentreY + layout.halfHeight + AirHockeyTable::kGoalDepth;
    const float bottom = AirHockeyTable::kCentreY - layout.halfHeight - AirHockeyTable::kGoalDepth;
    std::vector<Vector2> outline = right;
    outline.push_back({g, top});
    outline.push_back({-g, top});
    for (auto point = right.rbegin(); point != right.rend(); ++point)
        outline.push_back({-point->x, point->y});
    outline.push_back({-g, bottom});
    outline.push_back({g, bottom});
    return outline;
}

bool Inside(const std::vector<Vector2>& polygon, Vector2 point) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

class AirHockeyAutoplay : public AirHockeySceneFixture, public ::testing::WithParamInterface<TableRun> {};
}  // namespace

// Minutes of autoplayed matches on each table: the puck stays inside the walls at every step.
TEST_P(AirHockeyAutoplay, ThePuckNeverLeavesTheTable) {
    const TableRun run = GetParam();
    LaunchOptions options;
    options.autoplay = true;
    options.width = run.width;
    options.height = run.height;
    Boot(options);
    Random::Seed(run.seed);
    constexpr int kFrames = 60 * 240;
    int goals = 0;
    int played = 0;
    std::vector<Vector2> outline;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame == 0 || EndPanelShows()) {
            if (frame > 0) goals += Match().scorePlayer + Match().scoreEnemy;
            Prefs::SetInt(PreferenceKeys::kAirHockeyBoard, run.board);
            Open(Game6AirHockeyScene::kName);
            const AirHockeyTable::Layout& layout =
                AirHockeyTable::kLayouts[static_cast<std::size_t>(Match().layout)];
            outline = Outline(run.shape, layout);
            ASSERT_FALSE(Inside(outline, {layout.halfWidth + 0.1F, AirHockeyTable::kCentreY}));
            ++played;
        }
        app->StepFrames(1);
        if (!Match().ball->activeSelf() || Game6AirHockeyPuck::WasGoal) continue;
        ASSERT_TRUE(Inside(outline, PuckBody().position()))
            << "frame " << frame << " at " << PuckBody().position().x << ", " << PuckBody().position().y;
    }
    goals += Match().scorePlayer + Match().scoreEnemy;
    EXPECT_GE(goals, 9) << played << " matches";
}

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
