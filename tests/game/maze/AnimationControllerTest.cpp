/*
 * Plays the duel scene through its real buttons and follows AnimationController by its animator
 * states, sounds and log. The tests script or seed the enemy's draw, tap a sign, then step to
 * moments counted in game time from the tap, mostly just before and just after something is due.
 * First come the rules and single rounds, then the walk-in, the three themes and the ending up to
 * the completed panel. A scripted draw must be set before the tap that uses it, and a locked
 * button must be given time to unlock before the next round.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/game/maze/DuelSceneFixture.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace {
// These numbers also serve as the button index, the enemy's scripted draw and the place in
// kSignSounds.
constexpr int kRock = 0;
constexpr int kPaper = 1;
constexpr int kScissors = 2;
// Frames are 1/60 s; chained waits may each end up to a frame late.
constexpr double kFrameSlack = 0.05;

const std::array<const char*, 3> kSignSounds{"rpsSounds_0", "rpsSounds_1", "rpsSounds_2"};
}  // namespace

TEST(DuelRules, RockBeatsScissorsPaperBeatsRockScissorsBeatPaper) {
    // Of the nine pairs three are wins for the first sign. Equal signs beat each other in neither
    // direction.
    for (int sign = 0; sign < 3; ++sign) {
        for (int other = 0; other < 3; ++other) {
            const bool expected = (sign == kRock && other == kScissors) ||
                                  (sign == kPaper && other == kRock) ||
                                  (sign == kScissors && other == kPaper);
            EXPECT_EQ(AnimationController::Beats(sign, other), expected) << sign << " against " << other;
        }
        // LosingTo gives the sign that the given one beats: scissors for rock.
        EXPECT_TRUE(AnimationController::Beats(sign, AnimationController::LosingTo(sign)));
    }
    // The same name is used for the animator state, so the tests below compare CurrentState with
    // it.
    EXPECT_EQ(AnimationController::RevealTrigger(kScissors), "Scissors");
}

// Opens the Classic duel and waits for the duel view, so each test starts with a round ready to be
// tapped.
class DuelRounds : public DuelSceneFixture {
protected:
    void SetUp() override {
        OpenDuel("Classic");
        WaitForDuelView();
    }

    // Taps, then waits until the buttons are back unless the round was won.
    double PlayRound(int sign) {
        const double tapped = TapSign(sign);
        // The win is known at the tap itself. The buttons stay locked after it, so there is no
        // unlocking to wait for.
        if (Director().win) return tapped;
        StepToGameTime(tapped + AnimationController::kUnlockDelay + 0.05);
        return tapped;
    }

    // The name of the sign the enemy shows, or "Idle" until the reveal about one second after the
    // tap.
    static std::string EnemyReveal() { return Director().rpsAnimatorEnemy->CurrentState(); }
};

TEST_F(DuelRounds, EachButtonPlaysItsSignAndLocksAllThree) {
    for (int sign = 0; sign < 3; ++sign) {
        // The enemy draws the child's own sign, which makes the first two rounds draws. In the
        // third the draw no longer counts and the enemy has to lose.
        Random::ScriptNextInts({sign});
        const double tapped = TapSign(sign);
        EXPECT_EQ(Director().playerBtnID, sign);
        EXPECT_NEAR(PlayedAt(kSignSounds.at(static_cast<std::size_t>(sign)), tapped), tapped, kFrameSlack);
        for (int button = 0; button < 3; ++button) EXPECT_FALSE(SignButton(button).interactable);
        // Just past the reveal.
        StepToGameTime(tapped + 1.1);
        EXPECT_EQ(Director().rpsAnimatorPiggy->CurrentState(), AnimationController::RevealTrigger(sign));
        // The third round is won and ends the duel.
        if (sign == kScissors) break;
        StepToGameTime(tapped + AnimationController::kUnlockDelay + 0.1);
        for (int button = 0; button < 3; ++button) EXPECT_TRUE(SignButton(button).interactable);
    }
}

// The child taps the same sign every round; whatever the enemy draws, the duel is won by the
// third tap and the enemy then shows the sign that loses.
class ThirdTapWins : public DuelRounds, public ::testing::WithParamInterface<unsigned> {};

TEST_P(ThirdTapWins, WhateverTheDraws) {
    Random::Seed(GetParam());
    int taps = 0;
    // The limit of five keeps a duel that is never won from looping for ever, and still lets a
    // fourth tap show up as a failure below.
    while (!Director().win && taps < 5) {
        PlayRound(kRock);
        ++taps;
    }
    EXPECT_TRUE(Director().win);
    EXPECT_LE(taps, 3);
    // Draws and losses both count as failed attempts, the winning tap does not: a win on the third
    // tap leaves 2.
    EXPECT_EQ(Director().failedAttempts, taps - 1);
    // The win is set at the tap but the enemy's sign only appears about a second later.
    app->StepSeconds(1.1);
    EXPECT_EQ(EnemyReveal(), "Scissors");
}

// The end of the range is left out, so the seeds are 1 to 12.
INSTANTIATE_TEST_SUITE_P(Seeds, ThirdTapWins, ::testing::Range(1U, 13U),
                         [](const ::testing::TestParamInfo<unsigned>& testCase) {
                             return "Seed" + std::to_string(testCase.param);
                         });

// One duel played from a list: the child's tap and the enemy's draw for each round. There must be
// at least as many draws as taps, as they are read by the same index with at().
struct ScriptedDuel {
    std::vector<int> taps;
    std::vector<int> draws;
    // How many taps it takes until the win, which must be reached by the last entry in taps.
    int roundsPlayed;
};

class ScriptedDraws : public DuelRounds, public ::testing::WithParamInterface<ScriptedDuel> {};

TEST_P(ScriptedDraws, NoThirdLossOrDraw) {
    const ScriptedDuel& duel = GetParam();
    int rounds = 0;
    // Stops at the win, so a duel won too early shows as too few rounds.
    for (std::size_t round = 0; round < duel.taps.size() && !Director().win; ++round) {
        // Scripted just before each tap: the result sounds draw from the same generator.
        Random::ScriptNextInts({duel.draws.at(round)});
        PlayRound(duel.taps.at(round));
        ++rounds;
    }
    EXPECT_EQ(rounds, duel.roundsPlayed);
    EXPECT_TRUE(Director().win);
    app->StepSeconds(1.5);
    // The enemy must show the loser to the last tap even where the script says otherwise. In the
    // first duel the last draw is rock against scissors, yet paper has to appear.
    EXPECT_EQ(EnemyReveal(),
              AnimationController::RevealTrigger(AnimationController::LosingTo(duel.taps.back())));
}

INSTANTIATE_TEST_SUITE_P(Draws, ScriptedDraws,
                         ::testing::Values(
                             // Each draw beats the child's sign: two losses, then the enemy must lose.
                             ScriptedDuel{{kRock, kPaper, kScissors}, {kPaper, kScissors, kRock}, 3},
                             // Three draws.
                             ScriptedDuel{
                                 {kScissors, kScissors, kScissors}, {kScissors, kScissors, kScissors}, 3},
                             // A loss, then a win on the second tap.
                             ScriptedDuel{{kPaper, kPaper}, {kScissors, kRock}, 2},
                             // A first-round win.
                             ScriptedDuel{{kScissors}, {kPaper}, 1}),
                         [](const ::testing::TestParamInfo<ScriptedDuel>& testCase) {
                             // The child's signs, then the enemy's: "RPSvsPSR".
                             const auto signs = [](const std::vector<int>& list) {
                                 std::string text;
                                 // The sign's number picks its letter: 0 is R, 1 is P, 2 is S.
                                 for (const int sign : list) text += "RPS"[sign];
                                 return text;
                             };
                             return signs(testCase.param.taps) + "vs" + signs(testCase.param.draws);
                         });

TEST_F(DuelRounds, FirstRoundWinSkipsTheOtherRounds) {
    // Scissors lose to rock, so the round is won without any help from the third-round rule.
    Random::ScriptNextInts({kScissors});
    const double tapped = TapSign(kRock);
    EXPECT_TRUE(Director().win);
    EXPECT_EQ(Director().failedAttempts, 0);
    // Long enough for the whole round and the stone's fall at 7 seconds, so a late "oops" or "try
    // again" would have been recorded.
    app->StepSeconds(12.0);
    EXPECT_NEAR(PlayedAt("youWinSounds"), tapped + 2.3, kFrameSlack);
    // A time below zero stands for a sound that has not been played.
    EXPECT_LT(PlayedAt("oopsSounds"), 0.0);
    EXPECT_LT(PlayedAt("tryAgainSound"), 0.0);
    // The underscore matters: it leaves out the reveal sounds, whose names begin with
    // "rpsSoundsAnim_".
    EXPECT_EQ(SoundsPlayed("rpsSounds_"), 1);
    for (int button = 0; button < 3; ++button) EXPECT_FALSE(SignButton(button).interactable);
    EXPECT_GT(PlayedAt("stoneFallSound"), tapped);
}

TEST_F(DuelRounds, TapDuringARoundDoesNothingUntilTheButtonsUnlock) {
    // Rock against rock is a draw, so the round fails once and the buttons come back.
    Random::ScriptNextInts({kRock});
    const double tapped = TapSign(kRock);
    StepToGameTime(tapped + 1.5);
    TapSign(kPaper);
    // A tenth of a second before the buttons unlock, the lock must still hold.
    StepToGameTime(tapped + 3.9);
    TapSign(kScissors);
    EXPECT_EQ(SoundsPlayed("rpsSounds_1"), 0);
    EXPECT_EQ(SoundsPlayed("rpsSounds_2"), 0);
    EXPECT_EQ(Director().playerBtnID, kRock);
    // Only the first tap was a round; the two taps on locked buttons added no failure.
    EXPECT_EQ(Director().failedAttempts, 1);
    StepToGameTime(tapped + AnimationController::kUnlockDelay + 0.05);
    // Scissors beat paper, which makes this second accepted tap a second failure.
    Random::ScriptNextInts({kScissors});
    const double second = TapSign(kPaper);
    EXPECT_NEAR(PlayedAt("rpsSounds_1"), second, kFrameSlack);
    EXPECT_EQ(Director().playerBtnID, kPaper);
    EXPECT_EQ(Director().failedAttempts, 2);
}

// A sound and the game time, in seconds after the tap, at which it is due.
struct Moment {
    const char* what;
    double after;
};

TEST_F(DuelRounds, LostRoundShowsSignsResultTryAgainThenUnlocks) {
    // Paper beats rock: a loss in the first round, where the draw is used as it comes.
    Random::ScriptNextInts({kPaper});
    const double tapped = TapSign(kRock);
    const std::vector<Moment> sounds{
        {"rpsHandsSound", 0.3}, {"rpsSoundsAnim_0", 1.3}, {"oopsSounds", 2.3}, {"tryAgainSound", 3.5}};
    // Read 0.05 s before and after the full second, so the reveal can be neither early nor late by
    // more than that.
    StepToGameTime(tapped + 0.95);
    EXPECT_EQ(Director().rpsAnimatorPiggy->CurrentState(), "Idle");
    EXPECT_EQ(EnemyReveal(), "Idle");
    StepToGameTime(tapped + 1.05);
    EXPECT_EQ(Director().rpsAnimatorPiggy->CurrentState(), "Rock");
    EXPECT_EQ(EnemyReveal(), "Paper");
    StepToGameTime(tapped + 2.35);
    EXPECT_EQ(Director().rpsAnimatorWinLose->CurrentState(), "Lose");
    // The same pair of readings around the unlocking at 4 seconds.
    StepToGameTime(tapped + 3.95);
    EXPECT_FALSE(SignButton(kRock).interactable);
    StepToGameTime(tapped + 4.05);
    for (int button = 0; button < 3; ++button) EXPECT_TRUE(SignButton(button).interactable);
    // Both hands have gone back to their resting animation for the next round.
    EXPECT_EQ(Director().piggyHandSkeleton->AnimationName(), "default");
    EXPECT_EQ(Director().enemyHandSkeleton->AnimationName(), "default");
    // The sounds can be checked after the fact because each was recorded with the game time it
    // started at.
    for (const Moment& moment : sounds) {
        EXPECT_NEAR(PlayedAt(moment.what, tapped), tapped + moment.after, kFrameSlack) << moment.what;
    }
    EXPECT_LT(PlayedAt("youWinSounds"), 0.0);
}

TEST_F(DuelRounds, WonRoundShowsTheResultAndSlidesTheCamerasBackAfterFiveSeconds) {
    Random::ScriptNextInts({kScissors});
    const double tapped = TapSign(kRock);
    StepToGameTime(tapped + 1.05);
    EXPECT_EQ(EnemyReveal(), "Scissors");
    StepToGameTime(tapped + 2.35);
    EXPECT_EQ(Director().rpsAnimatorWinLose->CurrentState(), "Win");
    EXPECT_NEAR(PlayedAt("youWinSounds", tapped), tapped + 2.3, kFrameSlack);
    // Together with the next step this holds the cameras' return to within 0.05 s of five seconds.
    StepToGameTime(tapped + 4.95);
    EXPECT_EQ(Director().camera1Animator->CurrentState(), "Duel");
    StepToGameTime(tapped + 5.05);
    EXPECT_EQ(Director().camera1Animator->CurrentState(), "Back");
    EXPECT_EQ(Director().camera2Animator->CurrentState(), "Back");
    EXPECT_EQ(Director().duelControlsAnimator->CurrentState(), "Back");
    EXPECT_NEAR(PlayedAt("cameraSlide", tapped), tapped + AnimationController::kCamerasBackDelay,
                kFrameSlack);
}

TEST_F(DuelRounds, PauseFreezesARoundAndItGoesOnWhereItStopped) {
    Random::ScriptNextInts({kPaper});
    const double tapped = TapSign(kRock);
    // Half a second in, the hands are moving but the signs are not yet shown, so the rest of the
    // round is still to come.
    StepToGameTime(tapped + 0.5);
    Key(eKey::ESCAPE);
    ASSERT_TRUE(End().pausedScreen->activeSelf());
    const double frozenAt = Time::Now();
    const float handTime = Director().piggyHandSkeleton->TrackTime(0);
    app->StepSeconds(10.0);
    // Compared exactly: game time must stand still, not just slow down.
    EXPECT_EQ(Time::Now(), frozenAt);
    EXPECT_EQ(Director().piggyHandSkeleton->TrackTime(0), handTime);
    EXPECT_EQ(Director().rpsAnimatorPiggy->CurrentState(), "Idle");
    // The reveal sound was due 1.3 s after the tap, well within the ten seconds spent paused.
    EXPECT_LT(PlayedAt("rpsSoundsAnim_"), 0.0);
    EXPECT_FALSE(SignButton(kRock).interactable);
    Key(eKey::ESCAPE);
    ASSERT_FALSE(End().pausedScreen->activeSelf());
    // Counted in game time, so the ten paused seconds are not part of it.
    StepToGameTime(tapped + 4.1);
    // In game time the round kept its timings; in real time it ran 10 s longer.
    EXPECT_NEAR(PlayedAt("rpsSoundsAnim_0"), tapped + 1.3, kFrameSlack);
    EXPECT_NEAR(PlayedAt("tryAgainSound"), tapped + 3.5, kFrameSlack);
    EXPECT_TRUE(SignButton(kRock).interactable);
    for (const AudioEvent& event : AudioSystem::Recorded()) {
        if (event.clip.find("tryAgainSound") != std::string::npos) {
            // The ten seconds of pause separate the two clocks; 9.9 leaves room for frame
            // rounding. That the sound was played at all is checked above.
            EXPECT_GT(event.realTime, event.gameTime + 9.9);
        }
    }
}

class DuelStory : public DuelSceneFixture {};

TEST_F(DuelStory, WalkInWaitsTwoSecondsThenTheCamerasSlideOnceBothArrive) {
    OpenDuel("Classic");
    // The director's references are read only after a frame has run.
    app->StepFrames(1);
    AnimationController& director = Director();
    ASSERT_NE(director.piggyTransform, nullptr);
    const Vector3 piggyStart = director.piggyTransform->position();
    // With the frame before it this makes about 1.9 s, just short of the two seconds of waiting.
    app->StepSeconds(1.88);
    EXPECT_EQ(director.piggyTransform->position().x, piggyStart.x);
    EXPECT_EQ(director.piggyAnimator->CurrentState(), "Idle");
    EXPECT_LT(PlayedAt("endPiggyWalk"), 0.0);
    // Now about 2.1 s in, past the start of the walk.
    app->StepSeconds(0.2);
    EXPECT_TRUE(director.moved);
    EXPECT_NEAR(PlayedAt("endPiggyWalk"), 2.0, kFrameSlack);
    EXPECT_NEAR(PlayedAt("endEnemyWalk"), 2.0, kFrameSlack);
    EXPECT_EQ(director.piggyAnimator->CurrentState(), "Walk");
    EXPECT_EQ(director.enemyAnimator->CurrentState(), "Walk");
    // The two skeletons name their walking animations differently.
    EXPECT_EQ(director.piggySkeleton->AnimationName(), "animation");
    EXPECT_EQ(director.enemySkeleton->AnimationName(), "walk");
    EXPECT_FALSE(director.camerasAnimated);
    // Enough for both walkers to arrive; the cameras are set going only when both flags are true.
    app->StepSeconds(2.1);
    EXPECT_TRUE(director.piggyAtTarget);
    EXPECT_TRUE(director.enemyAtTarget);
    EXPECT_TRUE(director.camerasAnimated);
    // 540 / 960, the shape of the test's screen.
    EXPECT_TRUE(TestApp::LogContains("Duel camera aspect 0.5625"));
    // The slide has been ordered but not begun: the camera is still at rest here and has changed
    // state a second later.
    EXPECT_EQ(director.camera1Animator->CurrentState(), "Rest");
    app->StepSeconds(1.0);
    EXPECT_EQ(director.camera1Animator->CurrentState(), "Duel");
    EXPECT_EQ(director.camera2Animator->CurrentState(), "Duel");
    EXPECT_EQ(director.duelControlsAnimator->CurrentState(), "Duel");
    // One sound covers both cameras and the controls.
    EXPECT_EQ(SoundsPlayed("cameraSlide"), 1);
    app->StepSeconds(1.0);
    // The duel view fills the screen: its camera is on top and sees its stage.
    const Camera& duel = *director.camera2;
    // The camera with the greater depth is drawn over the other.
    EXPECT_GT(duel.depth, director.camera1->depth);
    EXPECT_NEAR(duel.transform().position().x, director.backGroundEasy->transform().position().x, 1e-3F);
}

TEST_F(DuelStory, PauseHoldsTheWalkIn) {
    OpenDuel("Enemies");
    // Half of the two-second wait is used up before the pause.
    app->StepSeconds(1.0);
    Key(eKey::ESCAPE);
    // Without the pause these five seconds would have started the walk.
    app->StepSeconds(5.0);
    EXPECT_FALSE(Director().moved);
    Key(eKey::ESCAPE);
    // 1.0 s before the pause and 1.1 s after it pass the two seconds.
    app->StepSeconds(1.1);
    EXPECT_TRUE(Director().moved);
}

// A theme, its place in the arrays of easy, medium and hard parts, and the name of its enemy
// object.
struct ThemeCase {
    const char* theme;
    int column;
    const char* enemy;
};

class DuelThemes : public DuelSceneFixture, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(DuelThemes, OnlyTheThemesPartsAreShownAndChosen) {
    const ThemeCase& themeCase = GetParam();
    OpenDuel(themeCase.theme);
    app->StepFrames(1);
    AnimationController& director = Director();
    // The three arrays share one order, so the same column picks the parts that belong together.
    const std::array<GameObject*, 3> holders{director.easyHolder, director.mediumHolder, director.hardHolder};
    const std::array<GameObject*, 3> hands{director.wolfHand, director.tazHand, director.dragonHand};
    const std::array<GameObject*, 3> backgrounds{director.backGroundEasy, director.backGroundMedium,
                                                 director.backGroundHard};
    for (int column = 0; column < 3; ++column) {
        const auto index = static_cast<std::size_t>(column);
        // Checks both ways: the theme's own part is on and the other two are off.
        EXPECT_EQ(holders.at(index)->activeSelf(), column == themeCase.column) << column;
        EXPECT_EQ(hands.at(index)->activeSelf(), column == themeCase.column) << column;
        EXPECT_EQ(backgrounds.at(index)->activeSelf(), column == themeCase.column) << column;
    }
    ASSERT_NE(director.enemyTransform, nullptr);
    EXPECT_EQ(director.enemyTransform->gameObject().name(), themeCase.enemy);
    // Compared by address: the director must have taken the skeleton of the hand that is shown,
    // not of a hidden one.
    EXPECT_EQ(director.enemyHandSkeleton,
              hands.at(static_cast<std::size_t>(themeCase.column))->GetComponent<SkeletonAnimation>());
    // The terrain's animator sits on the enemy's parent object.
    EXPECT_EQ(director.terrainAnimator,
              director.enemyTransform->gameObject().parent()->GetComponent<Animator>());
    const std::array<GameObject*, 3> stones{director.stoneEasy, director.stoneMedium, director.stoneHard};
    EXPECT_EQ(&director.stoneAnimator->gameObject(), stones.at(static_cast<std::size_t>(themeCase.column)));
    EXPECT_NE(director.piggySkeleton, nullptr);
    EXPECT_NE(director.eggGroup, nullptr);
    EXPECT_NE(director.piggyPrincessParticles, nullptr);
    // A scene part the director looked for and missed would have left this in the log.
    EXPECT_FALSE(TestApp::LogContains("not found"));
}

// Rasterising in the background, as a window does: the scene prepares its hidden pictures
// after its first frame, the played theme's (its eggs, its stone, the result ribbons at the size
// they pop in to) but not the other themes', which only took memory.
TEST_P(DuelThemes, TheOtherThemesPicturesAreNeverMade) {
    const ThemeCase& themeCase = GetParam();
    OpenDuel(themeCase.theme, 3, 4, {}, [] { SpriteLibrary::SetRasteriseInBackground(true); });
    app->StepFrames(1);
    { const Screenshot firstFrame(app->DataFolder()); }
    // Waits for the background work, so that the sizes read below are final and a picture still on
    // its way cannot pass for one never made.
    SpriteLibrary::FinishBackgroundWork();
    AnimationController& director = Director();
    // One row for each theme, in the order of the column numbers.
    const std::array<std::array<GameObject*, 3>, 3> parts{{
        {director.easyHolder, director.wolfHand, director.backGroundEasy},
        {director.mediumHolder, director.tazHand, director.backGroundMedium},
        {director.hardHolder, director.dragonHand, director.backGroundHard},
    }};
    std::set<std::string> played;
    std::set<std::string> others;
    for (int column = 0; column < 3; ++column) {
        for (GameObject* part : parts.at(static_cast<std::size_t>(column))) {
            for (const SpriteRenderer* sprite : part->GetComponentsInChildren<SpriteRenderer>(true))
                (column == themeCase.column ? played : others).insert(sprite->sprite);
        }
    }
    // The pig's own pictures are the same in every theme.
    for (const std::string& picture : played) others.erase(picture);
    // If nearly all pictures were shared, the check below would pass without proving anything.
    ASSERT_GT(others.size(), 10U);
    for (const std::string& picture : others)
        EXPECT_TRUE(SpriteLibrary::SizesHeld(picture).empty()) << picture;
    // The eggs are hidden until the ending, so their pictures are there only because they were
    // prepared ahead.
    for (const SpriteRenderer* sprite : director.eggGroup->GetComponentsInChildren<SpriteRenderer>(true))
        EXPECT_FALSE(SpriteLibrary::SizesHeld(sprite->sprite).empty()) << sprite->sprite;
    // 900 wide on a screen of 1080, scaled to this one: 450 at 540. It multiplies first because
    // whole-number 900 / 1080 would be 0.
    const int ribbonSize = 900 * Screen::Width() / 1080;
    for (const char* ribbon : {"Duel/BannerWin", "Duel/BannerLose", "Duel/BannerTryAgain"}) {
        const std::vector<int> sizes = SpriteLibrary::SizesHeld(ribbon);
        ASSERT_FALSE(sizes.empty()) << ribbon;
        // One pixel either way allows for rounding.
        EXPECT_NEAR(sizes.back(), ribbonSize, 1) << ribbon;
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeThemes, DuelThemes,
                         ::testing::Values(ThemeCase{"Classic", 0, "wolfEasy"},
                                           ThemeCase{"Enemies", 1, "tazMedium"},
                                           ThemeCase{"Traps", 2, "dragonHard"}),
                         [](const ::testing::TestParamInfo<ThemeCase>& testCase) {
                             return std::string(testCase.param.theme);
                         });

TEST_F(DuelStory, ThemeOutsideTheThreeShowsNothingOfItsOwnAndEndsOnThePanel) {
    OpenDuel("Desert");
    app->StepFrames(1);
    AnimationController& director = Director();
    // Checked in the hierarchy and not on the object alone, so a part under a hidden parent counts
    // as hidden too.
    for (GameObject* part : {director.easyHolder, director.mediumHolder, director.hardHolder,
                             director.wolfHand, director.tazHand, director.dragonHand,
                             director.backGroundEasy, director.backGroundMedium, director.backGroundHard}) {
        EXPECT_FALSE(part->activeInHierarchy()) << part->name();
    }
    // With no theme matched nothing is chosen, and these stay null. Code that uses them must allow
    // for that.
    EXPECT_EQ(director.enemyTransform, nullptr);
    EXPECT_EQ(director.piggyAnimator, nullptr);
    EXPECT_TRUE(TestApp::LogContains("Theme Desert has no duel"));
    // The panel comes after about two seconds, with no walk-in and no duel before it.
    app->StepSeconds(2.1);
    EXPECT_TRUE(End().completedScreen->activeSelf());
    // The completed panel stops game time, as it does after a won duel.
    EXPECT_EQ(Time::TimeScale(), 0.0F);
}

// A sound of the ending and the game time, in seconds after the winning tap, at which it is due.
struct StoryMoment {
    const char* sound;
    double after;
};

class DuelEnding : public DuelSceneFixture, public ::testing::WithParamInterface<const char*> {};

// From the winning tap: cameras back at 5 s, the stone 2 s later, then the smash, the fall,
// the eggs, the walk to the princess and the panel.
TEST_P(DuelEnding, StoneFallEggsPrincessThenThePanel) {
    const std::string theme = GetParam();
    OpenDuel(theme);
    WaitForDuelView();
    // Scissors against rock wins at the first tap, so the ending's times can be counted from it.
    Random::ScriptNextInts({kScissors});
    const double won = TapSign(kRock);
    AnimationController& director = Director();
    StepToGameTime(won + 7.05);
    EXPECT_EQ(director.stoneAnimator->CurrentState(), "Fall");
    // A search from the front that finds the text at 0: the name must begin with "stone",
    // whichever theme's stone it is.
    EXPECT_EQ(director.stoneAnimator->gameObject().name().rfind("stone", 0), 0U);
    StepToGameTime(won + 7.3);
    EXPECT_TRUE(director.smashAnimator->gameObject().activeSelf());
    EXPECT_EQ(director.smashAnimator->CurrentState(), "Smash");
    // The enemy falls once the stone has hit at 7.5 s; its own falling sound follows at 8 s.
    StepToGameTime(won + 7.55);
    EXPECT_EQ(director.enemySkeleton->AnimationName(), "fall");
    // Read while still hidden, so that the check at 9.05 s proves the eggs appear in between.
    EXPECT_FALSE(director.eggGroup->activeSelf());
    StepToGameTime(won + 9.05);
    EXPECT_TRUE(director.eggGroup->activeSelf());
    StepToGameTime(won + 11.05);
    // The pig's walk and the scrolling ground start together.
    EXPECT_EQ(director.piggyAnimator->CurrentState(), "ToPrincess");
    EXPECT_EQ(director.terrainAnimator->CurrentState(), "Scroll");
    StepToGameTime(won + 14.05);
    EXPECT_TRUE(director.piggyPrincessParticles->activeSelf());
    // The particles play for about four seconds before the panel, so it must not be up yet.
    EXPECT_FALSE(End().completedScreen->activeSelf());
    StepToGameTime(won + 18.05);
    EXPECT_FALSE(director.piggyPrincessParticles->activeSelf());
    // Has to come last: with the time scale at 0 there is no further game time to step to.
    EXPECT_TRUE(End().completedScreen->activeSelf());
    EXPECT_EQ(Time::TimeScale(), 0.0F);
    const std::vector<StoryMoment> sounds{{"stoneFallSound", 7.0},
                                          {"stoneHitSound", 7.5},
                                          {"enemyFallSound", 8.0},
                                          {"piggyWinWalkSound", 11.0},
                                          {"piggyReachPrincessSound", 14.0}};
    // The whole ending has been recorded by now, so the sounds are checked in one go against the
    // tap.
    for (const StoryMoment& moment : sounds) {
        EXPECT_NEAR(PlayedAt(moment.sound, won), won + moment.after, kFrameSlack) << moment.sound;
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeThemes, DuelEnding, ::testing::Values("Classic", "Enemies", "Traps"),
                         [](const auto& testCase) { return std::string(testCase.param); });
