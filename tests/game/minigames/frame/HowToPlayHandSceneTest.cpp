#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/minigames/frame/HowToPlayHand.h"
#include "game/minigames/frame/MinigameFrame.h"
#include "game/minigames/tictactoe/Game5TicTacToeBoard.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Every minigame shows a child who cannot read, by a hand, how it is played: from the start,
// gone at the child's first input, back after a stretch without one, and never over a
// control the child must tap.
namespace {
struct Game {
    const char* scene;
};
void PrintTo(const Game& game, std::ostream* out) { *out << game.scene; }

constexpr Game kGames[] = {{"Game1RacingScene"}, {"Game2MagicianScene"},  {"Game3PlanetsScene"},
                           {"Game4JumpScene"},   {"Game5TicTacToeScene"}, {"Game6AirHockeyScene"}};
constexpr int kShapes[][2] = {{540, 720}, {540, 960}, {540, 1080}, {540, 1260}};

bool Overlaps(const Rect& a, const Rect& b) {
    constexpr float kSlack = 1.0F;
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
           b.y + kSlack < a.y + a.height;
}

HowToPlayHand* HandOfTheGame() {
    HowToPlayHand* hand = nullptr;
    GameObject::ForEachActive([&hand](GameObject& object) {
        if (const auto* frame = object.GetComponent<MinigameFrame>()) hand = frame->HowToPlay();
        return hand == nullptr;
    });
    return hand;
}

// The hand lies on the screen, clear of every control that takes a tap and of what it
// points at (a drag moves on over what it drags).
void ExpectClearOfControls(const HowToPlayHand& hand, const std::string& where) {
    const Rect box = hand.HandScreenRect();
    const Rect screen{0.0F, 0.0F, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // It may come in from the edge, as an arm would, but is mostly seen.
    const float shown = std::max(0.0F, std::min(box.x + box.width, screen.width) - std::max(box.x, 0.0F)) *
                        std::max(0.0F, std::min(box.y + box.height, screen.height) - std::max(box.y, 0.0F));
    EXPECT_GE(shown, box.width * box.height * 0.6F) << where << ": the hand is mostly off the screen";
    for (Selectable* control : Selectable::Enabled()) {
        if (!control->TakesPointers()) continue;
        const Rect rect = control->gameObject().GetComponent<RectTransform>()->ScreenRect();
        EXPECT_FALSE(Overlaps(box, rect)) << where << ": the hand covers " << control->gameObject().name();
    }
    for (const HandLesson& lesson : hand.lessons) {
        if (lesson.gesture == eHandGesture::DRAG) continue;
        if (const std::optional<Rect> target = lesson.target()) {
            EXPECT_FALSE(Overlaps(box, *target)) << where << ": the hand covers what it points at";
        }
    }
}

TestApp Boot(int width, int height) {
    LaunchOptions options;
    options.width = width;
    options.height = height;
    options.sizeChosen = true;
    return TestApp(TestApp::kEmptyScene, 1234, options);
}

class HowToPlay : public ::testing::TestWithParam<Game> {};
}  // namespace

TEST_P(HowToPlay, TheHandShowsAtTheStartBesideTheControlsAtEveryShape) {
    const Game& game = GetParam();
    for (const auto& [width, height] : kShapes) {
        const std::string where =
            std::string(game.scene) + " " + std::to_string(width) + "x" + std::to_string(height);
        TestApp app = Boot(width, height);
        Game5TicTacToeBoard::hasTutorialShown = true;
        SceneManager::LoadSceneNow(game.scene);
        app.StepFrames(2);
        HowToPlayHand* hand = HandOfTheGame();
        ASSERT_NE(hand, nullptr) << where;
        ASSERT_TRUE(app.StepUntil([hand] { return hand->IsShowing(); }, 30.0)) << where << ": no hand";
        // Through two lessons, as the hand comes in, presses and lets go.
        for (int frame = 0; frame < 2 * 120; frame += 10) {
            app.StepFrames(10);
            if (hand->IsShowing()) ExpectClearOfControls(*hand, where);
        }
    }
}

TEST_P(HowToPlay, TheHandGoesAtTheFirstInputAndComesBackWhenTheChildWaits) {
    const Game& game = GetParam();
    TestApp app = Boot(540, 960);
    Game5TicTacToeBoard::hasTutorialShown = true;
    SceneManager::LoadSceneNow(game.scene);
    app.StepFrames(2);
    HowToPlayHand* hand = HandOfTheGame();
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(app.StepUntil([hand] { return hand->IsShowing(); }, 30.0));

    // The child does what the hand shows.
    const std::optional<Rect> target = hand->lessons.front().target();
    ASSERT_TRUE(target.has_value());
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    app.Tap(
        {(target->x + target->width * 0.5F) / width, 1.0F - (target->y + target->height * 0.5F) / height});
    EXPECT_FALSE(hand->IsShowing());
    app.StepSeconds(HowToPlayHand::kIdleSeconds - 0.5);
    EXPECT_FALSE(hand->IsShowing()) << "back before the child has had time to try";
    EXPECT_TRUE(app.StepUntil([hand] { return hand->IsShowing(); }, 40.0))
        << "not back for a child who waits";
}

INSTANTIATE_TEST_SUITE_P(Minigames, HowToPlay, ::testing::ValuesIn(kGames),
                         [](const auto& testCase) { return std::string(testCase.param.scene); });
