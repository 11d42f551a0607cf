#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Text.h"
#include "game/minigames/racing/Game1RacingPlayerController.h"
#include "game/minigames/racing/Game1RacingScene.h"
#include "game/minigames/racing/Game1RacingTemplates.h"
#include "tests/game/minigames/frame/MinigameSceneFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

// The racing scene opened headless, with helpers to reach the race, hold the arrows and put
// enemies where a test needs them.
class RacingSceneFixture : public MinigameSceneFixture {
protected:
    static constexpr std::string_view kSounds = "Game1RacingSoundManager";
    // From scene start: 2 s, then three, two, one and go a second apart.
    static constexpr double kGoSeconds = 5.0;

    // Opens the scene; without traffic the spawner creates no enemy, so that a test meets
    // only the ones it places.
    void OpenRace(bool traffic = false, const LaunchOptions& options = {}) {
        Boot(options);
        Open(Game1RacingScene::kName);
        if (!traffic) Racer().enemies.clear();
    }

    // Steps to the frame in which "go" sounds.
    void StepToGo() {
        app->StepUntil([] { return Racer().gameStarted; }, 10.0);
        ASSERT_TRUE(Racer().gameStarted);
    }

    // Steps until the racer runs at full speed.
    void StepToCruising() {
        StepToGo();
        app->StepUntil([] { return Racer().currentSpeed >= Racer().speed; }, 5.0);
        ASSERT_GE(Racer().currentSpeed, Racer().speed);
    }

    static Game1RacingPlayerController& Racer() {
        auto* racer = GameObject::FindObjectOfType<Game1RacingPlayerController>();
        EXPECT_NE(racer, nullptr);
        return *racer;
    }
    static Vector3 RacerPosition() { return Racer().transform().position(); }
    static void PlaceRacer(Vector3 position) { Racer().transform().SetPosition(position); }

    // A copy of the enemy template at the index, placed in the world as the spawner would,
    // under the lane of that index.
    static GameObject& PlaceEnemy(int templateIndex, Vector3 position, int lane = 1) {
        const std::optional<Template> enemy = Resources::LoadTemplate(
            Game1RacingTemplates::kEnemyPaths[static_cast<std::size_t>(templateIndex)]);
        EXPECT_TRUE(enemy.has_value());
        return GameObject::Instantiate(*enemy, position, {}, Racer().lanes[static_cast<std::size_t>(lane)]);
    }

    static bool EndPanelShows() {
        const GameObject* panel = GameObject::Find("endPanel");
        return panel != nullptr && panel->activeSelf();
    }
    static GameObject& Card() { return Object("endPanel").GetChild(0); }
    static Text& CardText(int index) { return *Card().GetChild(index).GetComponent<Text>(); }
    static Animator& CardAnimator() { return *Card().GetComponent<Animator>(); }

    // Holds a steering button as a finger does, until Release.
    static void Hold(std::string_view button) {
        const std::optional<Vector2> centre = ScreenLocator::Locate(button);
        ASSERT_TRUE(centre.has_value()) << button;
        Input::PointerDown(0, *centre);
    }
    static void Release(std::string_view button) {
        const std::optional<Vector2> centre = ScreenLocator::Locate(button);
        ASSERT_TRUE(centre.has_value()) << button;
        Input::PointerUp(0, *centre);
    }
};
