/*
 * Plays the planets minigame from the main menu to its end panel, once with a simulated child's
 * taps and once per seed with autoplay. The helpers read the state from the player object in the
 * current scene, and the tests compare its lives and remaining planets with the headline. The
 * first test goes on to replay and leave through the pause panel; the second needs both wins and
 * losses among its seeds.
 */
#include "engine/ui/Text.h"
#include "game/minigames/planets/Game3PlanetsAutoplay.h"
#include "game/minigames/planets/Game3PlanetsPlanet.h"
#include "game/minigames/planets/Game3PlanetsPlayer.h"
#include "game/minigames/planets/Game3PlanetsScene.h"
#include "tests/game/minigames/frame/MinigameSceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Looked up afresh on each call, because a replay or a new boot builds another player and an old
// pointer would dangle.
Game3PlanetsPlayer* Piggy() { return GameObject::FindObjectOfType<Game3PlanetsPlayer>(); }

bool EndPanelShows() {
    const Game3PlanetsPlayer* piggy = Piggy();
    return piggy != nullptr && piggy->endPanel->activeSelf();
}

// Finds the text by child position, so reordering the card's children breaks it. Piggy() must not
// be null here.
std::string Headline() { return Piggy()->endPanel->GetChild(0).GetChild(3).GetComponent<Text>()->text; }
}  // namespace

class PlanetsJourney : public MinigameSceneFixture {
protected:
    // From the main menu through the minigames page onto the first planet.
    void OpenFromTheMenu() { MinigameSceneFixture::OpenFromTheMenu(Game3PlanetsScene::kName); }
};

TEST_F(PlanetsJourney, AChildTapsFromPlanetToPlanetToThePrincessReplaysAndLeaves) {
    // The second argument is the autoplay switch: off here, on in the test below.
    BootAt(1234, false);
    OpenFromTheMenu();
    // The child taps (with the mouse) when the piggy looks at the next planet, as autoplay
    // does, never lingering and never early.
    for (int frame = 0; frame < 60 * 400 && !EndPanelShows(); ++frame) {
        Game3PlanetsPlayer& piggy = *Piggy();
        if (piggy.canJump && Game3PlanetsAutoplay::AimsAtNextPlanet(piggy)) {
            app->Tap({0.5F, 0.7F});
        } else {
            app->StepFrames(1);
        }
    }
    ASSERT_TRUE(EndPanelShows());
    EXPECT_EQ(Piggy()->planetsLeft, 0);
    EXPECT_EQ(Piggy()->lives, 3);
    EXPECT_EQ(Headline(), "Super !");
    EXPECT_EQ(Plays("piggyReachPrincessSound"), 1);

    app->StepSeconds(4.0);
    EXPECT_TRUE(app->TapObject("endPanelReplay"));
    app->StepFrames(2);
    ASSERT_EQ(SceneManager::ActiveSceneName(), Game3PlanetsScene::kName);
    EXPECT_EQ(app->EventCount("completed_panel_game3planets_button_clicked", "replay_button"), 1);
    EXPECT_EQ(Piggy()->lives, 3);
    // The piggy already stands on the first planet, so one fewer than the stage length remains.
    EXPECT_EQ(Piggy()->planetsLeft, Piggy()->stageLength - 1);
    EXPECT_FALSE(EndPanelShows());

    app->StepSeconds(2.0);
    EXPECT_TRUE(app->TapObject("PauseButton"));
    ASSERT_TRUE(Piggy()->pausePanel->activeSelf());
    EXPECT_TRUE(app->TapObject("pausePanelExit"));
    app->StepFrames(2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MinigamesPage");
}

TEST_F(PlanetsJourney, AutoplayReachesTheEndPanelWithEverySeedSomeAtThePrincessSomeLost) {
    int princess = 0;
    int lost = 0;
    for (const unsigned seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
        BootAt(seed, true);
        OpenFromTheMenu();
        app->StepUntil(EndPanelShows, 400.0);
        ASSERT_TRUE(EndPanelShows()) << "seed " << seed;
        const Game3PlanetsPlayer& piggy = *Piggy();
        // Indexed by the lives left: 0 gives "Try Again !", 2 gives "Missed Once" and 3 gives
        // "Super !". The index must stay within 0 to 3.
        static const char* const kHeadlines[] = {"Try Again !", "Missed Twice", "Missed Once", "Super !"};
        EXPECT_EQ(Headline(), kHeadlines[piggy.lives]) << "seed " << seed;
        if (piggy.planetsLeft == 0) {
            ++princess;
            EXPECT_GT(piggy.lives, 0) << "seed " << seed;
        } else {
            ++lost;
            EXPECT_EQ(piggy.lives, 0) << "seed " << seed;
        }
    }
    // Six seeds that all ended alike would leave one branch above unchecked, so both counts must
    // be above zero.
    EXPECT_GT(princess, 0);
    EXPECT_GT(lost, 0);
}
