/*
 * Runs the racing scene with the autoplay launch option on and checks how the computer-held racer
 * reacts to enemies. After a first test of the notice chance, the tests open a race through
 * OpenWatchfulRace, step to cruising speed, place one enemy ahead of the racer and read the
 * reaction from the racer's moveLeft and moveRight flags. Enemy positions are offsets from the
 * racer's position at that moment, so the enemy has to be placed after the racer is up to speed.
 */
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/racing/Game1RacingAutoplay.h"
#include "game/minigames/racing/Game1RacingEnemyController.h"
#include "tests/game/minigames/racing/RacingSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr int kSteadyDragon = 1;
constexpr int kSwitchingDragon = 2;

LaunchOptions Autoplay() {
    LaunchOptions options;
    options.autoplay = true;
    return options;
}
}  // namespace

class RacingAutoplay : public RacingSceneFixture {
protected:
    // A race that notices every enemy, with no traffic but what the test places.
    Game1RacingAutoplay& OpenWatchfulRace() {
        OpenRace(false, Autoplay());
        auto* autoplay = Racer().gameObject().GetComponent<Game1RacingAutoplay>();
        EXPECT_NE(autoplay, nullptr);
        // Overwrites the chance the race was opened with, so it has to follow OpenRace.
        autoplay->noticeChance = 1.0F;
        return *autoplay;
    }
};

TEST_F(RacingAutoplay, ItsSkillIsDrawnFromTheSeedAndOnlyWithTheFlag) {
    OpenRace();
    EXPECT_EQ(Racer().gameObject().GetComponent<Game1RacingAutoplay>(), nullptr);
    OpenRace(false, Autoplay());
    // Kept as a plain number, so that it can be compared after the next OpenRace has set up
    // another race.
    const float chance = Racer().gameObject().GetComponent<Game1RacingAutoplay>()->noticeChance;
    EXPECT_GE(chance, Game1RacingAutoplay::kLeastNoticeChance);
    EXPECT_LE(chance, 1.0F);
    OpenRace(false, Autoplay());
    EXPECT_FLOAT_EQ(Racer().gameObject().GetComponent<Game1RacingAutoplay>()->noticeChance, chance);
}

TEST_F(RacingAutoplay, ItSteersOutOfALaneWithAnEnemyAheadThroughTheArrowButtons) {
    OpenWatchfulRace();
    StepToCruising();
    Game1RacingPlayerController& racer = Racer();
    ASSERT_FLOAT_EQ(RacerPosition().x, 0.0F);
    PlaceEnemy(kSteadyDragon, {0.0F, RacerPosition().y + 4.0F, 0.0F});
    app->StepFrames(2);
    // Exactly one arrow is held. Either side will do, since the racer starts in the middle at x 0.
    EXPECT_TRUE(racer.moveLeft != racer.moveRight);
    Image* held = racer.moveLeft ? racer.leftButtonImage : racer.rightButtonImage;
    EXPECT_EQ(held->sprite, racer.arrowPressedSprite);
    app->StepSeconds(6.0);
    EXPECT_NEAR(std::abs(RacerPosition().x), 1.85F, 0.1F);
    EXPECT_FALSE(racer.moveLeft || racer.moveRight) << "lets go once in the lane";
    EXPECT_EQ(Plays("hitSound", kSounds), 0);
}

// The arrows are held by fingers on the buttons, as a child holds them, and the fingers lift
// when the game pauses.
TEST_F(RacingAutoplay, ItHoldsTheArrowWithAFingerOnTheButtonAndLiftsItUnderThePause) {
    OpenWatchfulRace();
    StepToCruising();
    Game1RacingPlayerController& racer = Racer();
    PlaceEnemy(kSteadyDragon, {0.0F, RacerPosition().y + 4.0F, 0.0F});
    app->StepFrames(2);
    ASSERT_EQ(Input::TouchCount(), 1);
    ASSERT_TRUE(racer.moveLeft != racer.moveRight);
    RectTransform& button = *(racer.moveLeft ? racer.leftButtonImage : racer.rightButtonImage)
                                 ->gameObject()
                                 .GetComponent<RectTransform>();
    // The touch has to lie on the button of the side chosen above, so the check works for a swerve
    // either way.
    EXPECT_TRUE(button.ContainsScreenPoint(Input::GetTouch(0).position));
    racer.ShowPausePanel();
    app->StepFrames(3);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(racer.moveLeft || racer.moveRight);
}

TEST_F(RacingAutoplay, ItReadsWhereALaneChangerIsHeading) {
    OpenWatchfulRace();
    StepToCruising();
    Game1RacingPlayerController& racer = Racer();
    // Moves from the middle towards the racer's left lane, 51 in 100 go left.
    racer.LeftArrowPressed();
    app->StepSeconds(1.0);
    racer.LeftArrowReleased();
    app->StepSeconds(1.0);
    ASSERT_NEAR(RacerPosition().x, -1.85F, 0.1F);
    Random::ScriptNextFloats({1.0F});
    // Queued before the dragon is placed, so that the draws that follow take these values. 10 is
    // among the 51 in 100 that go left, towards the racer's lane.
    Random::ScriptNextInts({10});
    GameObject& dragon = PlaceEnemy(kSwitchingDragon, {0.0F, RacerPosition().y + 5.5F, 0.0F}, 1);
    app->StepSeconds(1.1);
    ASSERT_TRUE(dragon.GetComponent<Game1RacingEnemyController>()->IsChangingLane());
    // The dragon starts 1.85 away from the lane at x -1.85. Less than 1.5 means it has moved over
    // 0.35 to the left.
    EXPECT_LT(std::abs(dragon.transform().position().x + 1.85F), 1.5F) << "still on its way";
    EXPECT_TRUE(racer.moveRight) << "leaves the lane the dragon is heading for";
    app->StepSeconds(6.0);
    EXPECT_EQ(Plays("hitSound", kSounds), 0);
}
