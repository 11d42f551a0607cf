/*
 * Plays the climbing minigame from the main menu to its end panel and checks that lives, final
 * state and headline agree. One journey steers by keys: it reads the controller's state and the
 * pig's place to choose each hop, misses once on purpose, replays and leaves from the pause. The
 * other lets the autoplay climb with six seeds and judges the totals. The helpers look the
 * controller up afresh at each call, so they keep working when a replay loads the scene again.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/minigames/jump/Game4JumpGameplayController.h"
#include "game/minigames/jump/Game4JumpScene.h"
#include "game/services/SoundManager.h"
#include "tests/game/minigames/frame/MinigameSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {
using eJumpState = Game4JumpGameplayController::eJumpState;

// Null outside the climb's scene; except in EndPanelShows, the callers dereference it unchecked.
Game4JumpGameplayController* Climb() { return GameObject::FindObjectOfType<Game4JumpGameplayController>(); }

bool EndPanelShows() {
    const Game4JumpGameplayController* climb = Climb();
    return climb != nullptr && climb->endPanel->activeSelf();
}

// Finds the text by position, the fourth child of the panel's first child, so reordering the panel
// breaks it.
std::string Headline() { return Climb()->endPanel->GetChild(0).GetChild(3).GetComponent<Text>()->text; }

// Whether the pig stands on the last block of the set it last reached: the long hop's place.
bool AtTheEndOfASet(const Game4JumpGameplayController& climb) {
    const GameObject& set = *climb.currentSet();
    const Vector3 last = set.GetChild(set.childCount() - 1).transform().position();
    const Vector3 pig = climb.player->position();
    // The pig's position lies playerYoffset above the block it stands on, so that is taken off
    // before comparing heights. Depth is ignored.
    return std::abs(pig.x - last.x) < 1e-3F && std::abs(pig.y - climb.playerYoffset - last.y) < 1e-3F;
}
}  // namespace

class JumpJourney : public MinigameSceneFixture {
protected:
    // From the main menu through the minigames page into the climb.
    void OpenFromTheMenu() { MinigameSceneFixture::OpenFromTheMenu(Game4JumpScene::kName); }
};

TEST_F(JumpJourney, AChildClimbsByKeysMissesOnceReplaysAndLeaves) {
    BootAt(1234, false);
    OpenFromTheMenu();
    app->StepSeconds(6.2);
    bool missed = false;
    // At most 9,000 frames, so a climb that gets stuck fails the assertion below.
    for (int frame = 0; frame < 60 * 150 && !EndPanelShows(); ++frame) {
        const Game4JumpGameplayController& climb = *Climb();
        // Keys are pressed only in READY; in other states the loop just lets a frame pass.
        if (climb.state() != eJumpState::READY) {
            app->StepFrames(1);
            continue;
        }
        const bool atEnd = AtTheEndOfASet(climb);
        // Once, on the third set, the child takes the short hop into the gap.
        const bool slip = !missed && atEnd && climb.currentSet() == climb.instantiatedBlocks[2];
        missed = missed || slip;
        // RIGHT is the long hop and UP the short one. At the end of the third set the first visit
        // has slip true and presses UP; missed then stays true, so the next visit presses RIGHT
        // and just one life is lost.
        app->PressKey(atEnd && !slip ? eKey::RIGHT : eKey::UP);
    }
    ASSERT_TRUE(EndPanelShows());
    EXPECT_TRUE(missed);
    EXPECT_EQ(Climb()->state(), eJumpState::ARRIVED);
    EXPECT_EQ(Climb()->lives, 2);
    EXPECT_EQ(Headline(), "Missed Once");

    app->StepSeconds(4.0);
    EXPECT_TRUE(app->TapObject("endPanelReplay"));
    app->StepFrames(2);
    ASSERT_EQ(SceneManager::ActiveSceneName(), Game4JumpScene::kName);
    EXPECT_EQ(app->EventCount("completed_panel_game4jump_button_clicked", "replay_button"), 1);
    EXPECT_EQ(Climb()->lives, 3);
    EXPECT_FALSE(Climb()->endPanel->activeSelf());

    app->StepSeconds(7.0);
    EXPECT_TRUE(app->TapObject("jump1"));
    app->StepSeconds(1.0);
    app->PressKey(eKey::ESCAPE);
    ASSERT_TRUE(Climb()->pausePanel->activeSelf());
    EXPECT_TRUE(app->TapObject("pausePanelExit"));
    app->StepFrames(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MinigamesPage");
    const SoundManager& sounds = *SoundManager::instance;
    EXPECT_TRUE(sounds.backgroundMusicPlayer->IsPlaying());
}

TEST_F(JumpJourney, AutoplayReachesTheEndPanelWithEverySeedWinningSomeAndLosingSome) {
    int arrived = 0;
    int outOfLives = 0;
    int livesLost = 0;
    for (const unsigned seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
        BootAt(seed, true);
        OpenFromTheMenu();
        app->StepUntil(EndPanelShows, 180.0);
        ASSERT_TRUE(EndPanelShows()) << "seed " << seed;
        const Game4JumpGameplayController& climb = *Climb();
        // Indexed by the lives left, which must stay within 0 to 3: 2 gives "Missed Once".
        static const char* const kHeadlines[] = {"Try Again !", "Missed Twice", "Missed Once", "Super !"};
        EXPECT_EQ(Headline(), kHeadlines[climb.lives]) << "seed " << seed;
        if (climb.state() == eJumpState::ARRIVED) {
            ++arrived;
            EXPECT_GT(climb.lives, 0) << "seed " << seed;
        } else {
            EXPECT_EQ(climb.state(), eJumpState::OUT_OF_LIVES) << "seed " << seed;
            EXPECT_EQ(climb.lives, 0) << "seed " << seed;
            ++outOfLives;
        }
        livesLost += 3 - climb.lives;
    }
    EXPECT_GT(arrived, 0);
    EXPECT_GT(outOfLives, 0);
    // Each failed climb accounts for exactly three lost lives, so a larger total needs an arrival
    // that also lost some. Two failures and one arrival with 2 lives left give 7, more than 6.
    EXPECT_GT(livesLost, outOfLives * 3);
}
