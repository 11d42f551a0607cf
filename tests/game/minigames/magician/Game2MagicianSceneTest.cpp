/*
 * Plays the magician's hat game in its scene and checks the shuffles, the guesses, the bar, the
 * change to four hats and the end of the game. The helpers revolve around canClickHat: WaitForPick
 * steps frames until it opens, and Guess and Shuffle make sure it is closed before they wait
 * again. OpenGame shortens the swaps once the scene is loaded, while some tests call the swap
 * routines directly with a duration of their own. Recorded sounds serve as the count of real and
 * fake swaps. Controllers and hats belong to the running app, so they have to be fetched again
 * after each Boot.
 */
#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/magician/Game2MagicianGameplayController.h"
#include "game/minigames/magician/Game2MagicianRoundSettings.h"
#include "game/minigames/magician/Game2MagicianScene.h"
#include "tests/game/minigames/frame/MinigameSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {
using Controller = Game2MagicianGameplayController;

// Short swaps keep the tests quick; the rules do not depend on the duration.
constexpr float kQuickSwap = 0.05F;
// Width of the full progress bar, compared with the controller's own value in the first test. One
// of the twelve rounds is worth 764 / 12, about 63.7.
constexpr float kFullBar = 764.0F;

Controller& Game() {
    auto* game = GameObject::FindObjectOfType<Controller>();
    EXPECT_NE(game, nullptr);
    return *game;
}

// The camera counts y from the bottom of the screen and the pointer from the top, so y is turned
// over: in a window 960 high, 200 from the bottom becomes 760.
Vector2 WindowPixelOf(Vector3 world) {
    const Vector2 screen = Camera::Main()->WorldToScreenPoint(world).XY();
    return {screen.x, static_cast<float>(Screen::Height()) - screen.y};
}

SpriteRenderer& SpriteOf(GameObject& hat) { return *hat.GetComponent<SpriteRenderer>(); }

// The panel counts as hidden while no such object is found, so this can be asked at any stage of
// the game.
bool EndPanelShows() {
    const GameObject* panel = GameObject::Find("endPanel");
    return panel != nullptr && panel->activeSelf();
}

// The text is the fourth child of the card, which is the panel's first child. This needs the panel
// to exist, so ask EndPanelShows first.
std::string Headline() {
    return GameObject::Find("endPanel")->GetChild(0).GetChild(3).GetComponent<Text>()->text;
}
}  // namespace

// Adds to the shared fixture the moves of a player (wait, tap, guess) and short cuts that bring
// the game to a given shuffle or stage.
class MagicianGame : public MinigameSceneFixture {
protected:
    // Opens the scene with quick swaps; the scripted whole numbers are the next draws (the
    // piggy's hat first, then the hats of each swap).
    void OpenGame(std::deque<int> scriptedInts = {}) {
        Open(Game2MagicianScene::kName, std::move(scriptedInts));
        Controller& game = Game();
        // The controller comes with the scene, so its speeds can only be set after loading. The
        // current speed is set too, as it is a separate field from the three stage speeds.
        game.speed1 = game.speed2 = game.speed3 = kQuickSwap;
        game.currentSpeed = kQuickSwap;
    }

    // Steps until the hats may be picked or the end panel shows; false after a minute.
    bool WaitForPick() {
        // Returns at once when a pick is already open. To wait for the next one, a caller must
        // first make sure that the present one has closed. The limit is 3,600 frames.
        for (int frame = 0; frame < 60 * 60; ++frame) {
            if (Game().canClickHat || EndPanelShows()) return true;
            app->StepFrames(1);
        }
        return false;
    }

    // Press and release fall in separate frames, so the game sees the button go down before it
    // comes up.
    void TapAt(Vector2 window) {
        Input::PointerDown(0, window);
        app->StepFrames(1);
        Input::PointerUp(0, window);
        app->StepFrames(1);
    }
    void TapHat(GameObject& hat) { TapAt(WindowPixelOf(hat.transform().position())); }

    GameObject& WrongHat() {
        Controller& game = Game();
        for (GameObject* hat : game.currentHats) {
            // Asks the controller instead of counting children, because a hat can also hold an
            // enemy.
            if (!game.HoldsPiggy(*hat)) return *hat;
        }
        ADD_FAILURE() << "every hat holds the piggy";
        // Reached only after the failure has been recorded; the function still has to return some
        // hat.
        return *game.currentHats.front();
    }

    // Guesses once and waits for the next pick (or the end).
    void Guess(bool right) {
        ASSERT_TRUE(WaitForPick());
        TapHat(right ? *Game().PiggyHat() : WrongHat());
        app->StepFrames(2);
        // If the tap had missed, the pick would still be open and the wait below would succeed at
        // once on the old one. An ASSERT in a helper leaves only the helper, so the calling test
        // runs on after a failure.
        ASSERT_FALSE(Game().canClickHat);
        ASSERT_TRUE(WaitForPick());
    }

    // Runs one shuffle of the given round on the hats in play and waits for its end.
    void Shuffle(std::int32_t shuffles, std::int32_t fakes) {
        Controller& game = Game();
        // Closed by hand, as nothing was guessed; otherwise WaitForPick would return before the
        // shuffle had begun.
        game.canClickHat = false;
        game.numberOfShuffles = shuffles;
        game.numberOfFakes = fakes;
        game.StartRoutine(game.ShuffleCups());
        ASSERT_TRUE(WaitForPick());
    }

    // The 4-hat stage, reached the way the game reaches it, with the first pick open.
    void OpenFourHats() {
        OpenGame();
        ASSERT_TRUE(WaitForPick());
        // The first pick has to be open before the wins are set, so that the opening shuffle is
        // not still running. CheckStateOfGame then sees the threshold reached and brings on the
        // four hats with a shuffle of their own.
        Game().canClickHat = false;
        Game().wins = Controller::kWinsForFourHats;
        Game().CheckStateOfGame();
        ASSERT_TRUE(WaitForPick());
    }

    static float FillWidth() {
        return GameObject::Find("progressFill")->GetComponent<RectTransform>()->rect().width;
    }
};

// Follows the opening in order: three hats, then the piggy under the scripted hat 1, then four
// real swaps, and only then an open pick.
TEST_F(MagicianGame, TheHatsComeInThePiggyShowsAndTheFirstShuffleOpensThePick) {
    OpenGame({1});
    Controller& game = Game();
    ASSERT_EQ(game.currentHats.size(), 3U);
    EXPECT_TRUE(game.hat3Holder->activeSelf());
    EXPECT_FALSE(game.hat4Holder->activeSelf());
    EXPECT_NE(game.handWithWand, nullptr);
    app->StepSeconds(1.1);
    EXPECT_EQ(Plays("appearSound"), 1);
    // At 1.1 seconds the hats are there but the piggy is not. By 3.6 seconds it sits in its hat as
    // the second child, next to the child every hat has.
    EXPECT_EQ(game.piggy(), nullptr);
    app->StepSeconds(2.5);
    ASSERT_NE(game.piggy(), nullptr);
    EXPECT_EQ(game.PiggyHat(), game.currentHats[1]);
    EXPECT_EQ(&game.currentHats[1]->GetChild(1), game.piggy());
    EXPECT_FALSE(game.canClickHat);
    ASSERT_TRUE(WaitForPick());
    EXPECT_EQ(Plays("shuffleSound"), 4);
    EXPECT_EQ(Plays("shuffleFakeSound"), 0);
    EXPECT_EQ(Plays("wandSound"), 4);
    EXPECT_NEAR(game.progressBarWidth, kFullBar, 0.5F);
    for (GameObject* hat : game.currentHats) EXPECT_FLOAT_EQ(SpriteOf(*hat).color.a, 1.0F);
}

// Runs each round's shuffle under three seeds and reads the result from the sounds: as many fake
// sounds as the table says, real ones for the rest, and a real one last.
TEST_F(MagicianGame, EveryRoundOfTheTablePerformsItsFakesAndEndsOnARealSwap) {
    OpenGame();
    ASSERT_TRUE(WaitForPick());
    for (std::int32_t wins = 0; wins < Controller::kRounds; ++wins) {
        const Game2MagicianRoundSettings round = Game2MagicianRoundSettings::ForWins(wins);
        for (const std::uint32_t seed : {1U, 2U, 3U}) {
            // Gives each round its own seeds, 1 to 3 for no wins, 101 to 103 for one win, and so
            // on, so a failure can be repeated.
            Random::Seed(seed + 100U * static_cast<std::uint32_t>(wins));
            // The record must hold this one shuffle alone, or sounds from earlier rounds would be
            // counted in.
            AudioSystem::ClearRecorded();
            Shuffle(round.shuffles, round.fakes);
            EXPECT_EQ(Plays("shuffleFakeSound"), round.fakes) << wins;
            EXPECT_EQ(Plays("shuffleSound"), round.shuffles - round.fakes) << wins;
            const std::vector<double> real = PlayTimes("shuffleSound");
            const std::vector<double> fake = PlayTimes("shuffleFakeSound");
            // Guards the calls to back() below, which need at least one entry.
            ASSERT_FALSE(real.empty());
            EXPECT_TRUE(fake.empty() || real.back() > fake.back()) << "round " << wins << " ends on a fake";
        }
    }
}

TEST_F(MagicianGame, ASwapRedrawsTheSecondHatAndARoundWithoutFakesDrawsNoKind) {
    OpenGame();
    ASSERT_TRUE(WaitForPick());
    Controller& game = Game();
    // A copy of the list together with the places noted before the shuffle, so that each hat can
    // be followed as an object.
    const std::vector<GameObject*> hats = game.currentHats;
    std::vector<Vector3> before;
    before.reserve(hats.size());
    for (GameObject* hat : hats) before.push_back(hat->transform().position());
    // The second draw equals the first and is drawn again; 77 is left for the test to read.
    Random::ScriptNextInts({1, 1, 2, 77});
    Shuffle(1, 0);
    // The draws 1, 1, 2 come down to a swap of hats 1 and 2, so hat 0 keeps its place and the
    // other two trade theirs.
    EXPECT_EQ(hats[0]->transform().position(), before[0]);
    EXPECT_EQ(hats[1]->transform().position(), before[2]);
    EXPECT_EQ(hats[2]->transform().position(), before[1]);
    // Reading 77 shows that the shuffle took exactly three numbers. A draw for real or fake, even
    // in a round without fakes, would have used it up.
    EXPECT_EQ(Random::Range(0, 100), 77);
}

TEST_F(MagicianGame, AFakeSwapLeavesEveryHatWithItsLayerARealOneExchangesBoth) {
    OpenFourHats();
    Controller& game = Game();
    const std::vector<GameObject*> hats = game.currentHats;
    ASSERT_EQ(hats.size(), 4U);
    // Side by side in the back row, one above the other, and across the diagonal (in
    // different layers).
    const std::pair<int, int> pairs[] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto& [first, second] : pairs) {
        for (const bool fake : {true, false}) {
            GameObject& a = *hats[static_cast<std::size_t>(first)];
            GameObject& b = *hats[static_cast<std::size_t>(second)];
            // Read again for each swap, since the real swap of the pass before has left these hats
            // in each other's places.
            const Vector3 placeA = a.transform().position();
            const Vector3 placeB = b.transform().position();
            const eSortingLayer layerA = SpriteOf(a).sortingLayer;
            const eSortingLayer layerB = SpriteOf(b).sortingLayer;
            game.StartRoutine(fake ? game.SwitchCupsFake(&a, &b, 1.0F) : game.SwitchCups(&a, &b, 1.0F));
            app->StepSeconds(0.5);
            // Halfway through, the hat must have left its place, so a fake that simply stood still
            // would not pass.
            EXPECT_NE(a.transform().position(), placeA);
            // Makes 1.3 seconds for a swap of 1.0, because a fake may run longer than its nominal
            // duration.
            app->StepSeconds(0.8);
            const std::string what =
                (fake ? "fake " : "real ") + std::to_string(first) + std::to_string(second);
            EXPECT_EQ(a.transform().position(), fake ? placeA : placeB) << what;
            EXPECT_EQ(b.transform().position(), fake ? placeB : placeA) << what;
            EXPECT_EQ(SpriteOf(a).sortingLayer, fake ? layerA : layerB) << what;
            EXPECT_EQ(SpriteOf(b).sortingLayer, fake ? layerB : layerA) << what;
            // Whatever the swap raises while the hats pass each other must be set back: the hat to
            // order 0, its first child to order 2 and into the same layer as the hat.
            for (GameObject* hat : {&a, &b}) {
                EXPECT_EQ(SpriteOf(*hat).sortingOrder, 0) << what;
                EXPECT_EQ(SpriteOf(hat->GetChild(0)).sortingLayer, SpriteOf(*hat).sortingLayer) << what;
                EXPECT_EQ(SpriteOf(hat->GetChild(0)).sortingOrder, 2) << what;
            }
        }
    }
}

// Whatever the swap's duration and however the frames fall (a windowed game's frames vary),
// a fake swap ends with both hats exactly where they started, never exchanged or between.
TEST_F(MagicianGame, AFakeSwapAtAnyPaceEndsWithTheHatsExactlyInTheirPlaces) {
    OpenGame();
    ASSERT_TRUE(WaitForPick());
    Controller& game = Game();
    std::vector<float> durations{game.speed1, game.speed2, game.speed3};
    // Adds 0.20 to 1.18 seconds in steps of 0.07, next to the quick swap of 0.05.
    for (int hundredths = 20; hundredths <= 120; hundredths += 7)
        durations.push_back(0.01F * static_cast<float>(hundredths));
    const std::pair<int, int> pairs[] = {{0, 1}, {0, 2}, {1, 2}};
    // The fixed seed repeats the same uneven frames on each run. Their lengths lie between 1/144
    // and 1/24 of a second, so the end of a swap seldom falls exactly on a frame.
    std::mt19937 frames(7);
    std::uniform_real_distribution<double> frameSeconds(1.0 / 144.0, 1.0 / 24.0);
    for (const float duration : durations) {
        for (const auto& [first, second] : pairs) {
            GameObject& a = *game.currentHats[static_cast<std::size_t>(first)];
            GameObject& b = *game.currentHats[static_cast<std::size_t>(second)];
            const Vector3 placeA = a.transform().position();
            const Vector3 placeB = b.transform().position();
            game.StartRoutine(game.SwitchCupsFake(&a, &b, duration));
            // Waits a quarter longer than the duration and a tenth of a second more, so that even
            // the shortest fake has finished.
            for (double passed = 0.0; passed < 1.25 * duration + 0.1;) {
                const double frame = frameSeconds(frames);
                // Steps the app directly, because each frame here has a length of its own.
                App::StepFrame(static_cast<float>(frame));
                passed += frame;
            }
            // Compared for exact equality: the hats must be put back on their places at the end,
            // as coming close would let them drift over many fakes.
            EXPECT_EQ(a.transform().position(), placeA) << duration << " s, hats " << first << second;
            EXPECT_EQ(b.transform().position(), placeB) << duration << " s, hats " << first << second;
        }
    }
}

TEST_F(MagicianGame, HatsAHairUnderATenthApartInHeightGoRoundEachOther) {
    OpenGame();
    ASSERT_TRUE(WaitForPick());
    Controller& game = Game();
    GameObject& a = *game.currentHats[0];
    GameObject& b = *game.currentHats[2];
    const Vector3 start = a.transform().position();
    // The limit lies at a tenth: 0.1 apart still counts as side by side and takes the arc, while
    // 0.1001 apart goes straight.
    for (const auto& [apart, arc] : {std::pair{0.1F, true}, std::pair{0.1001F, false}}) {
        // Both hats are placed anew for each case, the second mirrored across x = 0, since the
        // swap before has exchanged them.
        a.transform().SetPosition(start);
        b.transform().SetPosition({-start.x, start.y + apart, start.z});
        game.StartRoutine(game.SwitchCups(&a, &b, 1.0F));
        float highest = start.y;
        // 80 frames are a third of a second more than the swap takes, so the highest point and the
        // final height are both seen.
        for (int frame = 0; frame < 80; ++frame) {
            app->StepFrames(1);
            highest = std::max(highest, a.transform().position().y);
        }
        if (arc) {
            // The arc rises kArcOffset above the higher of the two places. A straight swap never
            // goes above the higher hat.
            EXPECT_NEAR(highest, start.y + apart + Controller::kArcOffset, 0.01F);
        } else {
            EXPECT_LE(highest, start.y + apart + 1e-4F);
        }
        EXPECT_FLOAT_EQ(a.transform().position().y, start.y + apart) << apart;
    }
}

// Tries taps at every wrong moment and place, each time expecting no hat sound, and ends with
// several inputs in one frame that must count as a single guess.
TEST_F(MagicianGame, TapsCountOnlyOnAHatWhileThePickIsOpenAndNotOverAControl) {
    OpenGame();
    Controller& game = Game();
    app->StepSeconds(6.1);
    ASSERT_FALSE(game.canClickHat) << "still shuffling";
    // Makes sure that swaps are really under way, so the tap tests the closed pick and not the
    // opening.
    ASSERT_GT(Plays("shuffleSound"), 0);
    TapHat(*game.currentHats[0]);
    ASSERT_TRUE(WaitForPick());
    EXPECT_EQ(Plays("hatClickSound"), 0) << "a tap during the shuffle";

    GameObject& hat = *game.currentHats[0];
    game.ShowPausePanel();
    TapHat(hat);
    app->StepSeconds(0.5);
    EXPECT_EQ(Plays("hatClickSound"), 0) << "a tap while paused";

    // A hat right under the resume button, then under the pause button.
    const auto worldAt = [](std::string_view control) {
        // The reverse of WindowPixelOf: turns the control's window pixel over and back into a
        // world point, so a hat can be put right beneath it.
        const Vector2 window = *ScreenLocator::Locate(control);
        return Camera::Main()->ScreenToWorldPoint(
            {window.x, static_cast<float>(Screen::Height()) - window.y, 0.0F});
    };
    const Vector3 place = hat.transform().position();
    hat.transform().SetPosition(worldAt("pausePanelResume"));
    // The tap closes the panel and lands on the hat as well. The button must take it alone, or
    // resuming would also spend the guess.
    EXPECT_TRUE(app->TapObject("pausePanelResume"));
    EXPECT_FALSE(game.pausePanel->activeSelf());
    hat.transform().SetPosition(worldAt("PauseButton"));
    app->StepFrames(2);
    EXPECT_TRUE(app->TapObject("PauseButton"));
    EXPECT_TRUE(game.pausePanel->activeSelf());
    app->PressKey(eKey::ESCAPE);
    app->StepSeconds(0.5);
    EXPECT_EQ(Plays("hatClickSound"), 0) << "taps on the panel's and the display's buttons";
    EXPECT_TRUE(game.canClickHat);

    // The hat returns to its place, as the next tap is measured from there and the one after needs
    // the hats in their normal positions.
    hat.transform().SetPosition(place);
    app->StepFrames(2);
    // The bare floor below the hats: nothing to pick, the pick stays open.
    TapAt(WindowPixelOf({place.x, place.y - 3.0F, 0.0F}));
    app->StepSeconds(0.5);
    EXPECT_EQ(Plays("hatClickSound"), 0) << "a tap beside the hats";
    EXPECT_TRUE(game.canClickHat);
    // Two fingers and a key in one frame: one guess.
    Input::PointerDown(0, WindowPixelOf(game.currentHats[1]->transform().position()));
    // Fingers on hats 1 and 2 and the key for the leftmost hat compete. Whichever is taken closes
    // the pick for the others, so the hat sound plays once.
    Input::PointerDown(1, WindowPixelOf(game.currentHats[2]->transform().position()));
    Input::KeyDown(eKey::DIGIT1);
    app->StepFrames(1);
    Input::PointerUp(0, WindowPixelOf(game.currentHats[1]->transform().position()));
    Input::PointerUp(1, WindowPixelOf(game.currentHats[2]->transform().position()));
    Input::KeyUp(eKey::DIGIT1);
    app->StepSeconds(0.5);
    EXPECT_EQ(Plays("hatClickSound"), 1);
    EXPECT_FALSE(game.canClickHat);
}

TEST_F(MagicianGame, NumberKeysPickTheHatsFromTheLeft) {
    const eKey keys[] = {eKey::DIGIT1, eKey::DIGIT2, eKey::DIGIT3};
    for (int index = 0; index < 3; ++index) {
        // A pick can be used once, so each key gets a new game.
        Boot();
        OpenGame();
        ASSERT_TRUE(WaitForPick());
        Controller& game = Game();
        std::vector<GameObject*> fromLeft = game.currentHats;
        // Sorted by x because the shuffle has moved the hats: their order in the list no longer
        // says where they stand.
        std::sort(fromLeft.begin(), fromLeft.end(), [](const GameObject* a, const GameObject* b) {
            return a->transform().position().x < b->transform().position().x;
        });
        GameObject& picked = *fromLeft[static_cast<std::size_t>(index)];
        const float rest = picked.transform().position().y;
        app->PressKey(keys[index]);
        app->StepSeconds(0.6);
        // A picked hat rises by kHatLift, so the lift tells which hat the key chose, whatever lay
        // in it.
        EXPECT_NEAR(picked.transform().position().y, rest + Controller::kHatLift, 1e-3F) << index;
    }
}

TEST_F(MagicianGame, InTwoRowsTheKeysNameTheLeftColumnUpperFirstWhicheverHatStandsThere) {
    // The key is an index from 0, so 0 is the digit 1. The rows expect 1 for the upper left hat, 2
    // for the lower left and 4 for the lower right.
    struct Case {
        bool swapLeftColumn;
        int key;
        bool leftColumn;
        bool upper;
    };
    // Before and after the two hats of the left column exchange places, so that the hat
    // listed first stands once above and once below.
    const Case cases[] = {
        {false, 0, true, true}, {true, 0, true, true}, {true, 1, true, false}, {false, 3, false, false}};
    const eKey keys[] = {eKey::DIGIT1, eKey::DIGIT2, eKey::DIGIT3, eKey::DIGIT4};
    for (const Case& test : cases) {
        Boot();
        OpenFourHats();
        Controller& game = Game();
        // Finds the outermost x on the wanted side and then gathers the hats standing at it,
        // allowing for tiny differences.
        const auto column = [&game](bool left) {
            std::vector<GameObject*> hats;
            float edge = left ? 1e9F : -1e9F;
            for (GameObject* hat : game.currentHats) {
                const float x = hat->transform().position().x;
                edge = left ? std::min(edge, x) : std::max(edge, x);
            }
            for (GameObject* hat : game.currentHats) {
                if (std::abs(hat->transform().position().x - edge) < 1e-3F) hats.push_back(hat);
            }
            return hats;
        };
        if (test.swapLeftColumn) {
            const std::vector<GameObject*> left = column(true);
            ASSERT_EQ(left.size(), 2U);
            // The pick is closed during the swap and opened again by hand, because SwitchCups is
            // run here on its own and not as part of a shuffle. The 0.2 seconds are ample for a
            // swap of 0.05.
            game.canClickHat = false;
            game.StartRoutine(game.SwitchCups(left[0], left[1], kQuickSwap));
            app->StepSeconds(0.2);
            game.canClickHat = true;
        }
        std::vector<GameObject*> hats = column(test.leftColumn);
        ASSERT_EQ(hats.size(), 2U);
        // The higher hat comes first, so index 0 is the upper one and index 1 the lower.
        std::sort(hats.begin(), hats.end(), [](const GameObject* a, const GameObject* b) {
            return a->transform().position().y > b->transform().position().y;
        });
        GameObject& expected = *hats[test.upper ? 0 : 1];
        const float rest = expected.transform().position().y;
        app->PressKey(keys[test.key]);
        app->StepSeconds(0.6);
        EXPECT_NEAR(expected.transform().position().y, rest + Controller::kHatLift, 1e-3F)
            << "key " << test.key + 1 << (test.swapLeftColumn ? " after the swap" : "");
    }
}

// A miss moves the bar as far as a win does: one round fills about 63.7 of 764, two rounds about
// 127.3. The sound for a full bar must not play yet.
TEST_F(MagicianGame, TheBarShowsRoundsPlayedAsAFraction) {
    OpenGame();
    Guess(true);
    EXPECT_EQ(Game().wins, 1);
    EXPECT_NEAR(FillWidth(), kFullBar / 12.0F, 0.5F);
    Guess(false);
    EXPECT_EQ(Game().lives, 2);
    EXPECT_NEAR(FillWidth(), kFullBar * 2.0F / 12.0F, 0.5F);
    EXPECT_EQ(Plays("barEndsSound"), 0);
}

// Steps through one miss: the enemy at 1.2 seconds, the magician's reaction by 1.7, and by 5.7 the
// lost heart, the enemy gone and the piggy's own hat raised.
TEST_F(MagicianGame, AWrongGuessShowsAnEnemyThenThePiggyInItsOwnHat) {
    OpenGame({2});
    ASSERT_TRUE(WaitForPick());
    Controller& game = Game();
    GameObject* piggyHat = game.PiggyHat();
    GameObject& wrong = WrongHat();
    const float rest = piggyHat->transform().position().y;
    TapHat(wrong);
    app->StepSeconds(1.2);
    EXPECT_EQ(wrong.childCount(), 2) << "the enemy rises out of the wrong hat";
    // The enemy becomes a child of the hat just as the piggy does, so the piggy's hat must not be
    // found by counting children.
    EXPECT_EQ(game.PiggyHat(), piggyHat) << "a hat holding an enemy is not the piggy's";
    EXPECT_FALSE(game.HoldsPiggy(wrong));
    // The reaction comes from one of two lists of sounds, so the two counts are added: none before
    // the reaction, exactly one after it.
    EXPECT_EQ(Plays("lose1Sounds_") + Plays("lose2Sounds_"), 0);
    app->StepSeconds(0.5);
    EXPECT_EQ(Plays("lose1Sounds_") + Plays("lose2Sounds_"), 1);
    EXPECT_TRUE(Object("losePose").activeSelf());
    app->StepSeconds(4.0);
    EXPECT_EQ(game.lives, 2);
    EXPECT_FALSE(game.heart3->GetChild(0).activeSelf());
    EXPECT_TRUE(game.heart2->GetChild(0).activeSelf());
    EXPECT_EQ(Plays("lifeLostSound"), 1);
    EXPECT_EQ(wrong.childCount(), 1) << "the enemy is gone";
    EXPECT_NEAR(piggyHat->transform().position().y, rest + Controller::kHatLift, 1e-3F);
    EXPECT_EQ(Plays("pigAppearWrongSound"), 1);
    ASSERT_TRUE(WaitForPick());
    EXPECT_EQ(game.PiggyHat(), piggyHat) << "the piggy stays in its hat";
    // The raised hat must be back down when the next pick opens, or its height would give the
    // piggy away.
    EXPECT_FLOAT_EQ(piggyHat->transform().position().y, rest);
    EXPECT_EQ(game.wins, 0);
}

TEST_F(MagicianGame, WithNoEnemiesNoLosePicturesOrTooFewHatsTheGameGoesOn) {
    OpenGame();
    Controller& game = Game();
    game.enemyTemplates.clear();
    game.magicianLoseSprites.clear();
    Guess(false);
    EXPECT_EQ(game.lives, 2);
    // With no lose pictures left, the sound comes from the first list.
    EXPECT_EQ(Plays("lose1Sounds_"), 1);
    EXPECT_EQ(Plays("pigAppearWrongSound"), 1);
    EXPECT_TRUE(TestApp::LogContains("no enemy"));

    // A swap draws its second hat again until it differs from the first, which could never end
    // with one hat. The shuffle must notice this, log it and still open the pick.
    game.currentHats.resize(1);
    Shuffle(3, 1);
    EXPECT_TRUE(game.canClickHat);
    EXPECT_TRUE(TestApp::LogContains("fewer than two hats"));
}

TEST_F(MagicianGame, AtSixWinsTheStageChangesOnceToFourHatsWithOnePiggy) {
    OpenGame();
    Controller& game = Game();
    // One win short of the change, so a single right guess crosses the threshold in the normal
    // course of play.
    game.wins = Controller::kWinsForFourHats - 1;
    Guess(true);
    EXPECT_EQ(game.wins, Controller::kWinsForFourHats);
    EXPECT_FALSE(game.hat3Holder->activeSelf());
    EXPECT_TRUE(game.hat4Holder->activeSelf());
    ASSERT_EQ(game.currentHats.size(), 4U);
    int piggies = 0;
    // Each hat has one child of its own, so anything beyond that is an occupant. A sum of 1 means
    // one piggy in all, not one left over from the three hats.
    for (GameObject* hat : game.currentHats) piggies += hat->childCount() - 1;
    EXPECT_EQ(piggies, 1);
    ASSERT_NE(game.PiggyHat(), nullptr);
    EXPECT_EQ(Plays("appearSound"), 2);
    EXPECT_EQ(Plays("shuffleSound"), 4 + 6) << "the first round, then 6 swaps without fakes";
    EXPECT_EQ(Plays("shuffleFakeSound"), 0);

    AudioSystem::ClearRecorded();
    GameObject* piggyHat = game.PiggyHat();
    // A miss adds no win, so the count stays at the threshold. The stage must not be set up a
    // second time, and the next round again has 6 swaps.
    Guess(false);
    EXPECT_TRUE(game.hat4Holder->activeSelf());
    EXPECT_EQ(game.currentHats.size(), 4U);
    EXPECT_EQ(Plays("appearSound"), 0) << "no second entrance";
    EXPECT_EQ(Plays("shuffleSound"), 6);
    EXPECT_EQ(game.PiggyHat(), piggyHat);
    EXPECT_FLOAT_EQ(game.currentSpeed, game.speed2);
}

TEST_F(MagicianGame, TheGameEndsAfterTwelveRoundsOrAtOnceAtTheThirdMiss) {
    // Rounds are counted from 0, so {1, 2, 4} puts the third miss in the fifth round and the game
    // stops there, while {0, 11} misses the first and the last round and still plays all twelve.
    struct Case {
        std::vector<int> missedRounds;
        int rounds;
        const char* headline;
        const char* stars;
        int barEnds;
    };
    const Case cases[] = {{{}, 12, "Super !", "3star", 1},
                          {{7}, 12, "Missed Once", "2star", 1},
                          {{0, 11}, 12, "Missed Twice", "2star", 1},
                          {{1, 2, 4}, 5, "Try Again !", "1star", 0}};
    for (const Case& test : cases) {
        Boot();
        OpenGame();
        for (int round = 0; round < test.rounds; ++round) {
            ASSERT_FALSE(EndPanelShows()) << test.headline << " round " << round;
            const bool miss = std::find(test.missedRounds.begin(), test.missedRounds.end(), round) !=
                              test.missedRounds.end();
            // For the last round the wait inside ends on the end panel and not on a new pick.
            Guess(!miss);
        }
        app->StepFrames(2);
        ASSERT_TRUE(EndPanelShows()) << test.headline;
        EXPECT_EQ(Game().RoundsPlayed(), test.rounds);
        EXPECT_EQ(Headline(), test.headline);
        EXPECT_EQ(Plays("barEndsSound"), test.barEnds) << test.headline;
        // After five rounds the bar stands at 764 x 5 / 12, about 318, and the sound for a full
        // bar is not played.
        EXPECT_NEAR(FillWidth(), kFullBar * static_cast<float>(test.rounds) / 12.0F, 0.5F);
        const bool lost = std::string(test.stars) == "1star";
        EXPECT_EQ(Plays("endPanelComingLoseSound"), lost ? 1 : 0);
        app->StepSeconds(3.5);
        // The first character holds the number: "3star" gives 3. A lost game still earns one star,
        // so one sparkle is expected there.
        const int stars = test.stars[0] - '0';
        EXPECT_EQ(Plays("starSparkleSound"), stars) << test.headline;
    }
}
