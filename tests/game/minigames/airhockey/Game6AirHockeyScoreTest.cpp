/*
 * Checks two small parts without opening the air hockey scene: the score keeper, which counts each
 * side and writes the count to that side's label, and the rectangle read from a holder's child
 * markers, with its clamping.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/minigames/airhockey/Boundary.h"
#include "game/minigames/airhockey/Game6AirHockeyScore.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

TEST(Game6AirHockeyScore, EachSideCountsIntoItsOwnLabelAsAPlainNumber) {
    TestApp app;
    GameObject& object = GameObject::Create("score");
    auto& score = object.AddComponent<Game6AirHockeyScore>();
    score.AiScoreTxt = &GameObject::Create("ai", &object).AddComponent<Text>();
    score.PlayerScoreTxt = &GameObject::Create("player", &object).AddComponent<Text>();
    // Ten goals take the label to two digits and show that this counter neither stops at nine nor
    // adds a suffix.
    for (int goal = 0; goal < 10; ++goal) score.Increment(Game6AirHockeyScore::Score::PlayerScore);
    score.Increment(Game6AirHockeyScore::Score::AiScore);
    EXPECT_EQ(score.playerScore, 10);
    EXPECT_EQ(score.aiScore, 1);
    EXPECT_EQ(score.PlayerScoreTxt->text, "10");
    EXPECT_EQ(score.AiScoreTxt->text, "1");
}

TEST(Boundary, AHolderGivesItsFourSidesAndAShortOneAnEmptyRectangle) {
    TestApp app;
    GameObject& holder = GameObject::Create("holder");
    holder.transform().SetPosition({1.0F, 2.0F});
    // The order is the contract: up, down, left, right. Positions are taken in world space, so
    // with the holder at (1, 2) the first marker gives Up 2 + 3 = 5 and the third gives Left 1 -
    // 2.5 = -1.5.
    const Vector2 markers[] = {{0.0F, 3.0F}, {0.0F, -1.0F}, {-2.5F, 0.0F}, {2.5F, 0.0F}};
    for (const Vector2 marker : markers)
        GameObject::Create("marker", &holder).transform().SetLocalPosition(marker);
    const Boundary area = Boundary::FromHolder(&holder.transform());
    EXPECT_FLOAT_EQ(area.Up, 5.0F);
    EXPECT_FLOAT_EQ(area.Down, 1.0F);
    EXPECT_FLOAT_EQ(area.Left, -1.5F);
    EXPECT_FLOAT_EQ(area.Right, 3.5F);

    GameObject& shortHolder = GameObject::Create("short");
    GameObject::Create("marker", &shortHolder);
    const Boundary empty = Boundary::FromHolder(&shortHolder.transform());
    EXPECT_EQ(empty.Up, 0.0F);
    EXPECT_EQ(empty.Right, 0.0F);
    EXPECT_TRUE(TestApp::LogContains("Boundary holder needs four markers"));
    // A rectangle squeezed to nothing still gives one answer: the lower side is tested first.
    EXPECT_EQ(Boundary::Clamp(5.0F, 2.0F, 1.0F), 1.0F);
    // The arguments are value, low, high. Here 0 is below 2 and returns 2 at once; above, 5 passes
    // that test and is cut to 1.
    EXPECT_EQ(Boundary::Clamp(0.0F, 2.0F, 1.0F), 2.0F);
}
