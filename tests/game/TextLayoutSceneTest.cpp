/*
 * Loads the game's screens one after another, in each language and window shape, and measures the
 * labels they draw. Languages joins the shipped catalogues with two made-up ones that lengthen the
 * English texts; the test starts a fresh app for each combination and passes the settled screen to
 * CheckLabels. That gathers the visible labels and the controls that can be tapped, then compares
 * their rectangles in screen pixels. A miss is reported with screen, shape and language, and the
 * run goes on.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Translation.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// On every screen and at every screen shape, each label's drawn text lies inside its own
// box and over no control it does not belong to, in every language the game speaks and in
// texts far longer still or in letters only the fallback font has.
namespace {
struct Shape {
    int width;
    int height;
};
// One width with growing heights, from 3:4 to the narrow 3:7.
constexpr Shape kShapes[] = {{540, 720}, {540, 960}, {540, 1080}, {540, 1260}};

// Each word grows by six tenths of itself, as German or French can run to beside English.
std::string Lengthened(std::string_view text) {
    std::string longer;
    std::string word;
    const auto endWord = [&] {
        longer += word;
        // Rounds six tenths up: "start" has 5 letters, (15 + 4) / 5 = 3, and becomes "startsta".
        // An empty word, as between two spaces, adds nothing because 4 / 5 is 0.
        longer += word.substr(0, (word.size() * 3 + 4) / 5);
        word.clear();
    };
    for (const char letter : text) {
        // Spaces and line breaks are copied as they are, so the longer text can wrap at the same
        // places.
        if (letter == ' ' || letter == '\n') {
            endWord();
            longer += letter;
        } else {
            word += letter;
        }
    }
    // The last word has no separator after it to end it.
    endWord();
    return longer;
}

// A catalogue the game ships, or a stand-in for the longest a translation may run.
struct Language {
    std::string name;
    std::string code;
    // Holds no function for a shipped catalogue, whose texts are measured as they are.
    std::function<std::string(std::string_view)> rewrite;
};
std::vector<Language> Languages() {
    std::vector<Language> languages;
    for (const Translation::Language& shipped : Translation::Languages()) {
        languages.push_back({std::string(shipped.code), std::string(shipped.code), {}});
    }
    // The code is what Translation is asked for, the name only labels failures: both made-up
    // languages start from the English texts.
    languages.push_back({"Long", "en", [](std::string_view text) { return Lengthened(text); }});
    // The fallback font is wider than the main one.
    languages.push_back(
        {"LongTurkish", "en", [](std::string_view text) { return "İğ " + Lengthened(text); }});
    return languages;
}

bool Inside(const Rect& inner, const Rect& outer) {
    // In pixels: the inner rectangle may stick out by up to this much on each side.
    constexpr float kSlack = 1.0F;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// Touching, or sharing a strip of up to one pixel, does not count. With a from 0 to 100 and b
// starting at 99, 99 + 1 < 100 is false, so they are apart.
bool Overlaps(const Rect& a, const Rect& b) {
    constexpr float kSlack = 1.0F;
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
           b.y + kSlack < a.y + a.height;
}

// An object counts as under itself, and a null object is under nothing.
bool IsUnder(const GameObject* object, const GameObject& ancestor) {
    for (; object != nullptr; object = object->parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

std::string Describe(const Rect& rect) {
    return "(" + std::to_string(std::lround(rect.x)) + "," + std::to_string(std::lround(rect.y)) + " " +
           std::to_string(std::lround(rect.width)) + "x" + std::to_string(std::lround(rect.height)) + ")";
}

// The nearest list at or above the object, or null when it is in none.
const ScrollRect* ScrollingOwner(const GameObject& object) {
    for (const GameObject* above = &object; above != nullptr; above = above->parent()) {
        if (const ScrollRect* list = above->GetComponent<ScrollRect>()) return list;
    }
    return nullptr;
}

// A control covered by a panel over it takes no taps and is not a neighbour.
bool Reachable(Selectable& control) {
    // Needs a RectTransform on the control's object, as it is used without a null check.
    const Vector2 centre = control.gameObject().GetComponent<RectTransform>()->ScreenCenter();
    const std::vector<GameObject*> hits = EventSystem::RaycastAll(centre);
    // The first hit decides. It may be a part of the control, such as its label, so anything below
    // the control counts as the control.
    return !hits.empty() && IsUnder(hits.front(), control.gameObject());
}

// The number of labels looked at.
int CheckLabels(const std::string& where) {
    std::vector<Text*> texts;
    std::vector<Selectable*> controls;
    GameObject::ForEachActive([&](GameObject& object) {
        if (!object.activeInHierarchy()) return true;
        for (Text* text : object.GetComponents<Text>()) {
            // Labels that draw at no size have no rectangle worth comparing and are not counted
            // either.
            if (text->IsActiveAndEnabled() && text->DrawnPixelSize() > 0) texts.push_back(text);
        }
        for (Selectable* control : object.GetComponents<Selectable>()) {
            if (control->TakesPointers() && Reachable(*control)) controls.push_back(control);
        }
        return true;
    });
    // Runs only after both lists are complete, since each label is held against controls from
    // anywhere on the screen.
    for (Text* text : texts) {
        GameObject& owner = text->gameObject();
        const Rect drawn = text->DrawnScreenRect();
        const Rect box = owner.GetComponent<RectTransform>()->ScreenRect();
        EXPECT_TRUE(Inside(drawn, box)) << where << ": " << owner.name() << " draws " << Describe(drawn)
                                        << " outside its box " << Describe(box);
        for (Selectable* control : controls) {
            GameObject& other = control->gameObject();
            // A button's own label is meant to lie on it, and so is a control placed inside the
            // label's object.
            if (IsUnder(&owner, other) || IsUnder(&other, owner)) continue;
            // Content scrolls under what stays in place; its labels keep to their own boxes.
            if (const ScrollRect* list = ScrollingOwner(owner);
                list != nullptr && !IsUnder(&other, list->gameObject())) {
                continue;
            }
            const Rect otherBox = other.GetComponent<RectTransform>()->ScreenRect();
            EXPECT_FALSE(Overlaps(drawn, otherBox))
                << where << ": " << owner.name() << " lies over " << other.name();
        }
    }
    // Returned so that the caller can tell a clean screen from one where nothing was looked at.
    return static_cast<int>(texts.size());
}

std::string ShapeName(const Shape& shape) {
    return std::to_string(shape.width) + "x" + std::to_string(shape.height);
}

class TextLayout : public ::testing::TestWithParam<Shape> {};
}  // namespace

TEST_P(TextLayout, EveryLabelOnEveryScreenKeepsToItsBoxInEveryLanguage) {
    const Shape shape = GetParam();
    // The app lives only inside the lambda, long enough to ask for the names, and is gone before
    // the loop starts its own.
    const std::vector<std::string> scenes = [] {
        const TestApp app;
        return SceneManager::SceneNames();
    }();
    ASSERT_GT(scenes.size(), 10U);
    int labels = 0;
    for (const std::string& scene : scenes) {
        if (scene == TestApp::kEmptyScene) continue;
        for (const Language& language : Languages()) {
            LaunchOptions options;
            options.width = shape.width;
            options.height = shape.height;
            options.sizeChosen = true;
            TestApp app(TestApp::kEmptyScene, 1234, options);
            // Language and rewriting are set before the scene loads, so its labels have the final
            // texts from their first layout.
            ASSERT_TRUE(Translation::Choose(language.code, "test")) << language.code;
            Text::SetRewriteForTests(language.rewrite);
            SceneManager::LoadSceneNow(scene);
            app.StepSeconds(2.0);
            // Switched on before one more frame, so that the rectangles read next come from a
            // frame that was drawn.
            RenderSystem::Instance().SetDrawEveryFrame(true);
            app.StepFrames(1);
            labels += CheckLabels(scene + " " + ShapeName(shape) + " " + language.name);
        }
    }
    // Guards against passing with hardly any labels found.
    EXPECT_GT(labels, 100);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TextLayout, ::testing::ValuesIn(kShapes),
                         [](const auto& testCase) { return ShapeName(testCase.param); });
