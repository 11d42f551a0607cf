#include <array>
#include <deque>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "tests/game/maze/DuelSceneFixture.h"

namespace {
constexpr int kRock = 0;
constexpr int kPaper = 1;
constexpr int kScissors = 2;
// Frames are 1/60 s; chained waits may each end up to a frame late.
constexpr double kFrameSlack = 0.05;

const std::array<const char*, 3> kSignSounds{"rpsSounds_0", "rpsSounds_1", "rpsSounds_2"};
}  // namespace

TEST(DuelRules, RockBeatsScissorsPaperBeatsRockScissorsBeatPaper) {
    for (int sign = 0; sign < 3; ++sign) {
        for (int other = 0; other < 3; ++other) {
            const bool expected = (sign == kRock && other == kScissors) ||
                                  (sign == kPaper && other == kRock) ||
                                  (sign == kScissors && other == kPaper);
            EXPECT_EQ(AnimationController::Beats(sign, other), expected) << sign << " against " << other;
        }
        EXPECT_TRUE(AnimationController::Beats(sign, AnimationController::LosingTo(sign)));
    }
    EXPECT_EQ(AnimationController::RevealTrigger(kScissors), "Scissors");
}

class DuelRounds : public DuelSceneFixture {
protected:
    void SetUp() override {
        OpenDuel("Classic");
        WaitForDuelView();
    }

    // Taps and waits until the buttons are back, or 6 s when the round was won.
    double PlayRound(int sign) {
        const double tapped = TapSign(sign);
        for (int frame = 0; frame < 360 && !SignButton(kRock).interactable; ++frame) app->StepFrames(1);
        return tapped;
    }

    static std::string EnemyReveal() { return Director().rpsAnimatorEnemy->CurrentState(); }
};

TEST_F(DuelRounds, EachButtonPlaysItsSignAndLocksAllThree) {
    for (int sign = 0; sign < 3; ++sign) {
        Random::ScriptNextInts({sign});
        const double tapped = TapSign(sign);
        EXPECT_EQ(Director().playerBtnID, sign);
        EXPECT_NEAR(PlayedAt(kSignSounds.at(static_cast<std::size_t>(sign)), tapped), tapped, kFrameSlack);
        for (int button = 0; button < 3; ++button) EXPECT_FALSE(SignButton(button).interactable);
        StepUntil(tapped + 1.1);
        EXPECT_EQ(Director().rpsAnimatorPiggy->CurrentState(), AnimationController::RevealTrigger(sign));
        // The third round is won and ends the duel.
        if (sign == kScissors) break;
        StepUntil(tapped + AnimationController::kUnlockDelay + 0.1);
        for (int button = 0; button < 3; ++button) EXPECT_TRUE(SignButton(button).interactable);
    }
}
