#pragma once

#include "engine/core/Prefs.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/minigames/airhockey/Game6AirHockeyAI.h"
#include "game/minigames/airhockey/Game6AirHockeyGameplay.h"
#include "game/minigames/airhockey/Game6AirHockeyPlayerMovement.h"
#include "game/minigames/airhockey/Game6AirHockeyPuck.h"
#include "game/minigames/airhockey/Game6AirHockeyScene.h"
#include "game/services/PreferenceKeys.h"
#include "tests/game/minigames/frame/MinigameSceneFixture.h"

#include <string>

// Opens the air hockey scene on a screen of a chosen size and reaches its pieces.
class AirHockeySceneFixture : public MinigameSceneFixture {
protected:
    static constexpr std::string_view kSounds = "Game6AirHockeyAudioManager";

    void OpenMatch(int width = 540, int height = 960, std::deque<int> scriptedInts = {}) {
        LaunchOptions options;
        options.width = width;
        options.height = height;
        Boot(options);
        Open(Game6AirHockeyScene::kName, std::move(scriptedInts));
    }

    // Steps past the serve: the puck is on the table.
    void StepToServe() { app->StepSeconds(Game6AirHockeyGameplay::kServeDelaySeconds + 0.05); }

    static Game6AirHockeyGameplay& Match() { return *GameObject::FindObjectOfType<Game6AirHockeyGameplay>(); }
    static Game6AirHockeyPuck& Puck() { return *Match().ball->GetComponent<Game6AirHockeyPuck>(); }
    static Rigidbody2D& PuckBody() { return *Match().ball->GetComponent<Rigidbody2D>(); }
    static Game6AirHockeyAI& Computer() { return *Match().aiPlayer; }
    static Game6AirHockeyPlayerMovement& Child() { return *Match().player; }
    static Vector2 PositionOf(const Component& component) { return component.transform().position().XY(); }

    // A world point as a window reports it: pixels from the top left.
    static Vector2 WindowPixel(Vector2 world) {
        const Vector3 screen = Camera::Main()->WorldToScreenPoint({world.x, world.y, 0.0F});
        return {screen.x, static_cast<float>(Screen::Height()) - screen.y};
    }
    void Press(Vector2 world) {
        Input::PointerDown(0, WindowPixel(world));
        app->StepFrames(1);
    }
    void Drag(Vector2 world, int frames = 3) {
        Input::PointerMove(0, WindowPixel(world));
        app->StepFrames(frames);
    }
    void Release(Vector2 world) {
        Input::PointerUp(0, WindowPixel(world));
        app->StepFrames(1);
    }

    // Puts the still puck just in front of a goal mouth, moving in, as a shot would.
    void ShootInto(std::string_view goal) {
        GameObject& area = Object(goal);
        const float y = area.transform().position().y;
        const float towards = y > 0.0F ? 1.0F : -1.0F;
        Match().ball->transform().SetPosition({0.0F, y - towards * 0.9F, 0.0F});
        PuckBody().SetVelocity({0.0F, towards * 8.0F});
    }
    // Shoots and steps until the goal has been counted.
    void Score(std::string_view goal) {
        const int before = Match().scorePlayer + Match().scoreEnemy;
        ShootInto(goal);
        app->StepUntil([before] { return Match().scorePlayer + Match().scoreEnemy != before; }, 1.0);
        ASSERT_EQ(Match().scorePlayer + Match().scoreEnemy, before + 1) << goal;
    }

    static std::string Label(const Text* text) { return text != nullptr ? text->text : "(none)"; }
    static GameObject& EndCard() { return Match().endPanel->GetChild(0); }
    static std::string CardText(int child) { return EndCard().GetChild(child).GetComponent<Text>()->text; }
    static bool EndPanelShows() { return Match().endPanel->activeSelf(); }
};
