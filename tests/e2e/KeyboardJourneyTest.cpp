/*
 * Walks through the game with key presses alone, in one long test whose steps each start where the
 * last one ended. PressByKeys moves the focus with Tab to a control found by its object name and
 * presses Return; ArriveAt then waits for the scene this should open. Within the maze the arrows
 * steer the pig, in the minigames Escape brings up the pause panel, and at the gate digit keys
 * type the answer. Most steps are asserted, because a later one makes no sense on the wrong page.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/Selectable.h"
#include "game/maze/GameplayManager.h"
#include "game/menus/ParentalGate.h"
#include "game/menus/SettingsPanel.h"
#include "game/scenenames/MinigameSceneNames.h"
#include "game/services/GameSettings.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {
std::string FocusedName() {
    const Selectable* focused = KeyFocus::Focused();
    return focused != nullptr ? focused->gameObject().name() : "";
}

// Tab to the named control and Return on it; false when Tab goes round without reaching it.
bool PressByKeys(TestApp& app, std::string_view name) {
    // The focus is checked before Tab is pressed, so a control that already has it is pressed at
    // once. The limit of 120 ends the search when the name is never focused.
    for (int press = 0; press < 120; ++press) {
        if (FocusedName() == name) {
            app.PressKey(eKey::ENTER);
            return true;
        }
        app.PressKey(eKey::TAB);
    }
    // ASSERT macros need a void function, so this records the failure and leaves it to the
    // caller's ASSERT_TRUE to stop the test.
    ADD_FAILURE() << "Tab never reached " << name << "; last focused " << FocusedName();
    return false;
}

// Gives the scene ten seconds to become active and returns false if it doesn't.
bool ArriveAt(TestApp& app, std::string_view scene) {
    return app.StepUntil([scene] { return SceneManager::ActiveSceneName() == scene; }, 10.0);
}

// Valid only while a GameplayManager exists, so only call it in the maze scene.
GameplayManager& Maze() { return *GameObject::FindObjectOfType<GameplayManager>(); }
}  // namespace

// The whole game by keys alone, no pointer at all: a maze won, every minigame entered and
// left through its pause panel, and the gate answered into the settings, whose rows the keys
// change too.
TEST(KeyboardJourney, TheWholeGameByKeysAlone) {
    TestApp app("MainMenu", 1234);
    app.StepSeconds(4.0);

    ASSERT_TRUE(PressByKeys(app, "buttonEasy"));
    ASSERT_TRUE(ArriveAt(app, "LevelSelect"));
    app.StepSeconds(1.0);
    ASSERT_TRUE(PressByKeys(app, "Level1"));
    ASSERT_TRUE(ArriveAt(app, "Gameplay"));
    // The win's draw goes to the level's panel rather than to the duel.
    Random::ScriptNextFloats({0.9F});
    ASSERT_TRUE(app.StepUntil([] { return Maze().AcceptsSwipe(); }, 10.0));
    // The arrows are the pig's while it plays, even with the ring shown.
    for (const eKey arrow : {eKey::DOWN, eKey::UP, eKey::LEFT}) {
        app.PressKey(arrow);
        // Lets the pig come to rest before the next arrow, so that each press can count as a move
        // of its own.
        app.StepUntil([] { return !Maze().isMoving; }, 10.0);
    }
    app.StepSeconds(2.0);
    ASSERT_TRUE(Maze().completedScreen->activeSelf())
        << Maze().playerMoves << " moves; focus " << FocusedName();
    // Three arrows, three moves: no press was lost or taken by the focus ring.
    EXPECT_EQ(Maze().playerMoves, 3);
    ASSERT_TRUE(PressByKeys(app, "buttonMenu"));
    ASSERT_TRUE(app.StepUntil([] { return SceneManager::ActiveSceneName() != "Gameplay"; }, 10.0));
    // The menu button may lead to the level select or straight to the main menu; only the first
    // needs the extra step home.
    if (SceneManager::ActiveSceneName() == "LevelSelect") {
        app.StepSeconds(1.0);
        ASSERT_TRUE(PressByKeys(app, "buttonHome"));
    }
    ASSERT_TRUE(ArriveAt(app, "MainMenu"));
    app.StepSeconds(1.0);

    ASSERT_TRUE(PressByKeys(app, "buttonMinigames"));
    ASSERT_TRUE(ArriveAt(app, "MinigamesPage"));
    // Each name serves twice, as the button on the page and as the scene it opens.
    for (const std::string_view game :
         {MinigameSceneNames::kRacing, MinigameSceneNames::kMagician, MinigameSceneNames::kPlanets,
          MinigameSceneNames::kJump, MinigameSceneNames::kTicTacToe, MinigameSceneNames::kAirHockey}) {
        SCOPED_TRACE(std::string(game));
        app.StepSeconds(1.0);
        ASSERT_TRUE(PressByKeys(app, game));
        ASSERT_TRUE(ArriveAt(app, game));
        app.StepSeconds(2.0);
        app.PressKey(eKey::ESCAPE);
        ASSERT_TRUE(PressByKeys(app, "pausePanelExit"));
        ASSERT_TRUE(ArriveAt(app, "MinigamesPage"));
    }
    app.StepSeconds(1.0);
    ASSERT_TRUE(PressByKeys(app, "buttonBack"));
    ASSERT_TRUE(ArriveAt(app, "MainMenu"));
    app.StepSeconds(1.0);

    ASSERT_TRUE(PressByKeys(app, "buttonInfo"));
    ASSERT_TRUE(ArriveAt(app, "ParentsPage"));
    app.StepSeconds(1.0);
    ASSERT_TRUE(PressByKeys(app, "buttonSettings"));
    app.StepSeconds(1.0);
    const ParentalGate* gate = GameObject::FindObjectOfType<ParentalGate>();
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(gate->IsOpen());
    // Reads the expected answer from the gate and types it from the left: 42 would be pressed as
    // 4, then 2.
    for (const char digit : std::to_string(gate->result)) app.PressKey(DigitKey(digit - '0'));
    app.PressKey(eKey::ENTER);
    app.StepSeconds(1.0);
    const SettingsPanel* settings = GameObject::FindObjectOfType<SettingsPanel>();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->IsOpen());
    ASSERT_TRUE(PressByKeys(app, "buttonMusicDown"));
    // One press takes one step off a volume that starts at 100.
    EXPECT_EQ(GameSettings::MusicVolume(), 100 - GameSettings::kVolumeStep);
    ASSERT_TRUE(PressByKeys(app, "buttonCalmMotion"));
    EXPECT_TRUE(GameSettings::CalmMotion());
    EXPECT_EQ(Input::TouchCount(), 0);
}
