#include "game/minigames/racing/Game1RacingScene.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The camera's background behind the ground pieces.
constexpr Rgb kGrass{122, 201, 92};

// Screen rows in which the whole road, between its kerbs, shows the grass behind it: a line
// where two ground pieces meet.
std::vector<int> RowsWithGrassAcrossTheRoad(const Screenshot& shot) {
    std::vector<int> rows;
    for (int y = 0; y < shot.height(); ++y) {
        bool grass = true;
        for (float x = 120.0F; x <= 420.0F && grass; x += 20.0F)
            grass = Near(shot.At(x, static_cast<float>(y)), kGrass, 6);
        if (grass) rows.push_back(y);
    }
    return rows;
}
}  // namespace

// Laid exactly edge to edge, the two pieces leave a pixel row where they meet as the camera
// follows the racer up the road.
TEST(RacingGround, NoLineOfGrassCrossesTheRoadWhereTheGroundPiecesMeet) {
    TestApp app(std::string(Game1RacingScene::kName), 3, ScreenOfSize(540, 960));
    app.StepSeconds(6.0);
    for (int shot = 0; shot < 8; ++shot) {
        app.StepSeconds(0.5);
        const Screenshot frame(app.DataFolder());
        EXPECT_EQ(RowsWithGrassAcrossTheRoad(frame), std::vector<int>{})
            << "after " << 6.5 + 0.5 * shot << " s";
    }
}
