/*
 * Loads each listed screen with demo adverts on and measures its heads-up display. The
 * parameterised test prepares saved or static state, loads the scene, lets it run, and then
 * compares the screen rectangles of the banners, the pieces of the bar and any listed neighbours.
 * It also casts a ray at the centre of each button to see what a tap would hit first. A second
 * test walks all the scene names, so that a screen with such a display cannot be left out of the
 * table.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/tictactoe/Game5TicTacToeBoard.h"
#include "game/services/PreferenceKeys.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// With a banner showing, as it would with a real advertising network, every piece of each
// screen's heads-up display sits below the banner and clear of the others, and every button
// on it answers a tap.
namespace {
// One row of the table. The name becomes part of a test name, so it must be unique and made of
// letters, digits or underscores, while a scene may appear in several rows with different
// preparation.
struct BannerScreen {
    const char* name;
    const char* scene;
    std::function<void()> prepare;
    // Pieces beside the heads-up display that it must never come down over.
    std::vector<const char*> neighbours;
};

// GoogleTest finds this by argument lookup, so it has to stay in the same namespace as
// BannerScreen. Without it a failure would print the parameter as raw bytes.
void PrintTo(const BannerScreen& screen, std::ostream* out) { *out << screen.name; }

void Theme(const char* theme) { Prefs::SetString(PreferenceKeys::kThemeSelected, theme); }

const std::vector<BannerScreen>& Screens() {
    // Built on the first call and shared from then on, so the parameterised test and the
    // completeness check read the same rows.
    static const std::vector<BannerScreen> screens = {
        {"LevelSelect", "LevelSelect", [] { Theme("Enemies"); }, {}},
        {"MazeClassic", "Gameplay", [] { Theme("Classic"); }, {}},
        {"MazeEnemies", "Gameplay", [] { Theme("Enemies"); }, {}},
        {"MazeTraps", "Gameplay", [] { Theme("Traps"); }, {}},
        // The rules card covers the screen on a first visit; the board is what stays.
        {"TicTacToe",
         "Game5TicTacToeScene",
         [] { Game5TicTacToeBoard::hasTutorialShown = true; },
         {"turnPiggy", "versus", "turnEnemy"}},
        {"Planets", "Game3PlanetsScene", [] {}, {}},
        {"Jump", "Game4JumpScene", [] {}, {"countdownText"}},
        {"AirHockey", "Game6AirHockeyScene", [] {}, {}},
        {"Racing", "Game1RacingScene", [] {}, {}},
        {"Magician", "Game2MagicianScene", [] {}, {}},
    };
    return screens;
}

// The comparisons are strict, so rectangles that merely touch do not overlap: with one spanning x
// 0 to 100 and the next starting at 100, 100 < 100 is false. A piece may therefore sit flush
// against the banner.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The walk starts at the object itself, so an object counts as being under itself. A null object
// gives false.
bool IsUnder(const GameObject* object, const GameObject& ancestor) {
    for (; object != nullptr; object = object->parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

std::vector<Rect> VisibleBanners() {
    std::vector<Rect> banners;
    GameObject::ForEachActive([&banners](GameObject& object) {
        // Banners are known by the start of their name, and each match must carry a RectTransform
        // because it is used unchecked.
        if (object.name().starts_with("DemoBanner") && object.activeInHierarchy()) {
            banners.push_back(object.GetComponent<RectTransform>()->ScreenRect());
        }
        return true;
    });
    return banners;
}

LaunchOptions WithDemoAdverts() {
    LaunchOptions options;
    options.demoAds = true;
    return options;
}

class BannerOverHud : public ::testing::TestWithParam<BannerScreen> {};
}  // namespace

TEST_P(BannerOverHud, EveryHudPieceSitsBelowTheBannerAndEveryButtonAnswers) {
    const BannerScreen& screen = GetParam();
    TestApp app(TestApp::kEmptyScene, 1234, WithDemoAdverts());
    // Runs between the empty starting scene and the real one, so the theme or the tutorial flag is
    // already set when the screen is built.
    screen.prepare();
    SceneManager::LoadSceneNow(screen.scene);
    app.StepSeconds(2.0);

    const std::vector<Rect> banners = VisibleBanners();
    // With no banners the overlap loop below would have nothing to compare and would pass, so the
    // test stops here.
    ASSERT_FALSE(banners.empty()) << "no banner shows on " << screen.name;
    GameObject* hud = GameObject::FindWithTag("TopHUD");
    ASSERT_NE(hud, nullptr);
    // The pieces hang two levels below the tagged object, as children of its first child's first
    // child. A change to that nesting has to be followed here.
    GameObject& bar = hud->GetChild(0).GetChild(0);

    std::vector<std::pair<std::string, Rect>> pieces;
    for (int i = 0; i < bar.childCount(); ++i) {
        GameObject& piece = bar.GetChild(i);
        // Hidden pieces take up no room on the screen, so they may share a place with visible
        // ones.
        if (!piece.activeInHierarchy()) continue;
        const Rect rect = piece.GetComponent<RectTransform>()->ScreenRect();
        for (const Rect& banner : banners)
            EXPECT_FALSE(Overlaps(rect, banner)) << piece.name() << " under the banner";
        // Each piece is compared with those already collected, so a pair is checked once: for A, B
        // and C the checks are B with A, then C with A and C with B.
        for (const auto& [other, otherRect] : pieces) {
            EXPECT_FALSE(Overlaps(rect, otherRect)) << piece.name() << " overlaps " << other;
        }
        pieces.emplace_back(piece.name(), rect);
    }
    EXPECT_FALSE(pieces.empty());
    for (const char* neighbour : screen.neighbours) {
        const GameObject* object = GameObject::Find(neighbour);
        ASSERT_NE(object, nullptr) << neighbour;
        const Rect rect = object->GetComponent<RectTransform>()->ScreenRect();
        for (const auto& [piece, pieceRect] : pieces) {
            EXPECT_FALSE(Overlaps(rect, pieceRect)) << piece << " comes down over " << neighbour;
        }
    }

    int buttons = 0;
    for (Button* button : bar.GetComponentsInChildren<Button>()) {
        const Vector2 centre = button->gameObject().GetComponent<RectTransform>()->ScreenCenter();
        const std::vector<GameObject*> hits = EventSystem::RaycastAll(centre);
        // Stops before front() is called on an empty vector, which would be undefined.
        ASSERT_FALSE(hits.empty()) << button->gameObject().name();
        // A hit on a child of the button, such as its label, counts as reaching it. Any other
        // object in front would take the tap instead.
        EXPECT_TRUE(IsUnder(hits.front(), button->gameObject()))
            << button->gameObject().name() << " is covered by " << hits.front()->name();
        ++buttons;
    }
    EXPECT_GT(buttons, 0) << "a heads-up display without a button to reach";
}

// Each row becomes its own test, so a failure names the screen it happened on.
INSTANTIATE_TEST_SUITE_P(Screens, BannerOverHud, ::testing::ValuesIn(Screens()),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A new screen with a heads-up display joins the table above.
TEST(BannerOverHud, EveryScreenWithAHudIsInTheTable) {
    TestApp app(TestApp::kEmptyScene, 1234, WithDemoAdverts());
    // A set, since the three maze rows share "Gameplay": ten rows come down to eight scenes.
    std::set<std::string> listed;
    for (const BannerScreen& screen : Screens()) listed.insert(screen.scene);
    for (const std::string& scene : SceneManager::SceneNames()) {
        SceneManager::LoadSceneNow(scene);
        app.StepFrames(1);
        // Checks one direction only. A listed scene without the display is caught by the
        // parameterised test, which requires the tagged object to exist.
        if (GameObject::FindWithTag("TopHUD") != nullptr) {
            EXPECT_TRUE(listed.contains(scene)) << scene;
        }
    }
}
