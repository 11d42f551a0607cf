/*
 * Puts the parental gate through its rules: a multiplication question stands before a destination,
 * and only its two-digit product, confirmed with OK, lets the caller through. Most tests reach the
 * gate by tapping a menu button as a player would, then read its public fields to work out which
 * keys are right or wrong. The random-press test builds the panel alone and calls the gate
 * directly. Random numbers are scripted where a test needs a known question. Frames are stepped
 * between an answer and the next read, so that scene changes, fresh questions and the shake can
 * take effect.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/ParentalGate.h"
#include "game/menus/ParentalGatePanel.h"
#include "game/menus/QuitPanel.h"
#include "game/ui/UiBuilder.h"
#include "tests/game/menus/MenuScenes.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace {
ParentalGate& OpenGate(TestApp& app) {
    Prefs::SetInt("BackToMenu", 1);
    OpenWithMenuScenes("MainMenu");
    app.StepFrames(2);
    EXPECT_TRUE(app.TapObject("buttonMoreApps"));
    app.StepFrames(1);
    return *GameObject::FindObjectOfType<ParentalGate>();
}

// Pictures the answer slots as text, with "_" for an empty one, so a half-typed 42 reads "4_".
std::string Slots(const ParentalGate& gate) {
    std::string shown;
    for (const Text* slot : gate.answerSlots) shown += slot->text.empty() ? "_" : slot->text;
    return shown;
}

std::string Key(int digit) { return "Key" + std::to_string(digit); }
// Takes the digit from the decimal text of the product: 42 gives 4 here and 2 from SecondDigit.
// SecondDigit needs a product of at least 10, which the first test below pins down.
int FirstDigit(const ParentalGate& gate) { return std::to_string(gate.result)[0] - '0'; }
int SecondDigit(const ParentalGate& gate) { return std::to_string(gate.result)[1] - '0'; }

void AnswerWrongly(TestApp& app, const ParentalGate& gate) {
    // One more than the right digit, modulo 10, can never equal it: 4 becomes 5 and 9 wraps to 0.
    // A wrong first digit ends the attempt at once, so no second digit or OK follows.
    ASSERT_TRUE(app.TapObject(Key((FirstDigit(gate) + 1) % 10)));
    app.StepFrames(1);
}
}  // namespace

TEST(ParentalGate, EveryQuestionHasFactorsFromTwoToNineAndATwoDigitAnswer) {
    TestApp app;
    ParentalGate& gate = OpenGate(app);
    std::set<int> seen;
    for (int question = 0; question < 2000; ++question) {
        gate.GenerateEquationCall("MoreApps");
        app.StepFrames(1);
        ASSERT_GE(gate.firstNo, 2);
        ASSERT_LE(gate.firstNo, 9);
        ASSERT_GE(gate.secondNo, 2);
        ASSERT_LE(gate.secondNo, 9);
        ASSERT_EQ(gate.result, gate.firstNo * gate.secondNo);
        ASSERT_GE(gate.result, 10) << gate.firstNo << " x " << gate.secondNo;
        // Both factors are below 10, so this number is unique to the ordered pair: 6 x 7 is stored
        // as 67 and 7 x 6 as 76.
        seen.insert(gate.firstNo * 10 + gate.secondNo);
    }
    // Factors 2 to 9 make 64 ordered pairs. Six have a one-digit product (2 x 2, 2 x 3, 3 x 2, 2 x
    // 4, 4 x 2, 3 x 3), which leaves 58.
    EXPECT_EQ(seen.size(), 58U) << "every pair with a two-digit product is asked";
}

TEST(ParentalGate, TypingTheRightAnswerOpensTheDestination) {
    TestApp app;
    ParentalGate& gate = OpenGate(app);
    // The script must be set before the question is drawn. 31 fits counting the 58 pairs from zero
    // by first, then second factor: 5 + 6 + 7 + 8 = 26 pairs come before 6 x 2, so 6 x 7 is number
    // 31.
    Random::ScriptNextInts({31});
    gate.GenerateEquationCall("MoreApps");
    app.StepFrames(1);
    ASSERT_EQ(gate.equation->text, "6 x 7 =");
    EXPECT_EQ(Slots(gate), "__");

    ASSERT_TRUE(app.TapObject("Key4"));
    EXPECT_EQ(Slots(gate), "4_");
    ASSERT_TRUE(app.TapObject("Key9"));
    EXPECT_EQ(Slots(gate), "49");
    ASSERT_TRUE(app.TapObject("KeyErase"));
    EXPECT_EQ(Slots(gate), "4_") << "a grown-up can mend a slip";
    ASSERT_TRUE(app.TapObject("Key2"));
    // The tap itself succeeds because the key is still there; the digit is dropped and the slots
    // keep "42".
    ASSERT_TRUE(app.TapObject("Key5")) << "a third digit has no slot";
    EXPECT_EQ(Slots(gate), "42");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu") << "nothing opens before OK";
    ASSERT_TRUE(app.TapObject("KeyOk"));
    app.StepFrames(1);
    EXPECT_TRUE(TestApp::LogContains("Correct Answer"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MoreApps");
    EXPECT_EQ(Prefs::GetString("LastScene"), "MainMenu");
}

TEST(ParentalGate, TheKeyboardTypesOnThePad) {
    TestApp app;
    ParentalGate& gate = OpenGate(app);
    app.PressKey(DigitKey(FirstDigit(gate)));
    // A wrong second digit, unlike a wrong first one, is not judged until OK, so it can still be
    // erased and replaced.
    app.PressKey(DigitKey((SecondDigit(gate) + 1) % 10));
    app.PressKey(eKey::BACKSPACE);
    app.PressKey(DigitKey(SecondDigit(gate)));
    app.PressKey(eKey::ENTER);
    app.StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MoreApps");
}

// Each way an attempt goes wrong ends it with a fresh question, a soft sound and a shake,
// and opens nothing.
struct WrongAttempt {
    const char* name;
    // Also decides whether OK is pressed, since a wrong first digit ends the attempt before OK
    // could matter.
    bool rightFirstDigit;
    bool secondDigit;
};

class ParentalGateWrongAttempts : public testing::TestWithParam<WrongAttempt> {};

TEST_P(ParentalGateWrongAttempts, EndsTheAttemptWithAFreshQuestionASoftSoundAndAShake) {
    const WrongAttempt& attempt = GetParam();
    TestApp app;
    ParentalGate& gate = OpenGate(app);
    // 31 sets the question asked here, 6 x 7; 0 is left for the fresh question after the miss, 2 x
    // 5.
    Random::ScriptNextInts({31, 0});
    gate.GenerateEquationCall("MoreApps");
    app.StepFrames(1);
    ASSERT_EQ(gate.result, 42);
    // Read before the miss, because the shake moves the panel away from this position and must
    // bring it back.
    const float restingX = gate.panel->transform().localPosition().x;

    ASSERT_TRUE(app.TapObject(attempt.rightFirstDigit ? "Key4" : "Key3"));
    if (attempt.secondDigit) {
        ASSERT_TRUE(app.TapObject("Key3"));
    }
    if (attempt.rightFirstDigit) {
        ASSERT_TRUE(app.TapObject("KeyOk"));
    }
    EXPECT_TRUE(TestApp::LogContains("Wrong Answer"));
    EXPECT_FALSE(PlaysOf("buttonSoundDisabled").empty());
    // A few frames land in the middle of the shake; the full second stepped further down outlasts
    // it.
    app.StepFrames(6);
    EXPECT_NE(gate.panel->transform().localPosition().x, restingX) << "the panel shakes";
    EXPECT_EQ(gate.equation->text, "2 x 5 =") << "a fresh question";
    EXPECT_EQ(Slots(gate), "__");
    app.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(gate.panel->transform().localPosition().x, restingX) << "and comes to rest";
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
    EXPECT_FALSE(TestApp::LogContains("Correct Answer"));
}

INSTANTIATE_TEST_SUITE_P(Ways, ParentalGateWrongAttempts,
                         testing::Values(WrongAttempt{"WrongFirstDigit", false, false},
                                         WrongAttempt{"WrongSecondDigit", true, true},
                                         WrongAttempt{"OkAfterOneDigit", true, false}),
                         [](const testing::TestParamInfo<WrongAttempt>& testCase) {
                             return std::string(testCase.param.name);
                         });

TEST(ParentalGate, ThreeWrongAnswersInARowRestTheGateForThirtySecondsOnEveryScreen) {
    TestApp app;
    // A pointer, because the test moves to another screen later and has to point at the gate found
    // there.
    ParentalGate* gate = &OpenGate(app);
    AnswerWrongly(app, *gate);
    AnswerWrongly(app, *gate);
    ASSERT_FALSE(gate->IsResting());
    AnswerWrongly(app, *gate);
    ASSERT_TRUE(gate->IsResting());
    EXPECT_TRUE(gate->restPicture->activeInHierarchy());
    EXPECT_FALSE(gate->questionGroup->activeSelf());
    EXPECT_EQ(gate->restSeconds->text, "30");
    EXPECT_FALSE(app.TapObject("Key4")) << "the pad is hidden while the gate rests";
    // Calling the gate directly gets past the hidden pad, so this shows that the gate itself
    // ignores even the right digits while it rests.
    gate->PressDigit(FirstDigit(*gate));
    gate->PressOk();
    EXPECT_FALSE(TestApp::LogContains("Correct Answer"));

    // Closing the gate and asking again on another screen does not end the rest.
    app.StepSeconds(10.0);
    ASSERT_TRUE(app.TapObject("buttonClose"));
    ASSERT_TRUE(app.TapObject("buttonInfo"));
    app.StepFrames(2);
    ASSERT_TRUE(app.TapObject("buttonMail"));
    app.StepFrames(1);
    // The gate is looked up again on the new screen. 30 seconds less the 10 stepped leaves 20, and
    // the few frames spent on the taps do not yet change the number shown.
    gate = GameObject::FindObjectOfType<ParentalGate>();
    ASSERT_TRUE(gate->IsResting());
    EXPECT_EQ(gate->restSeconds->text, "20");

    // Slightly more than the 20 seconds left, so the rest is over without any key being pressed.
    app.StepSeconds(20.1);
    EXPECT_FALSE(gate->IsResting());
    EXPECT_TRUE(gate->questionGroup->activeSelf()) << "a fresh question shows by itself";
    EXPECT_FALSE(gate->restPicture->activeSelf());
    ASSERT_TRUE(AnswerGate(app, true));
    ASSERT_EQ(Platform::OpenedUrls().size(), 1U);
}

TEST(ParentalGate, ARightAnswerStartsTheCountOfWrongOnesAfresh) {
    TestApp app;
    ParentalGate& gate = OpenGate(app);
    AnswerWrongly(app, gate);
    AnswerWrongly(app, gate);
    // Replaces the MoreApps destination with an empty action, so the right answer does not leave
    // the scene and the same gate can be asked again.
    gate.Ask([] {});
    ASSERT_TRUE(AnswerGate(app, true));
    gate.Ask([] {});
    app.StepFrames(1);
    // These make four misses in all but only two since the right answer, so a count that was not
    // reset would reach three here and rest the gate.
    AnswerWrongly(app, gate);
    AnswerWrongly(app, gate);
    EXPECT_FALSE(gate.IsResting());
}

// A child pressing the pad's twelve keys at random: count the attempts and the passes. A
// grown-up's right answer after every second miss keeps the gate from resting, which would
// only make passing rarer.
TEST(ParentalGate, RandomPressesPassFewerThanOneAttemptInEighty) {
    TestApp app;
    UiBuilder::AddCamera(Color::White());
    ParentalGate& gate = ParentalGatePanel::Build(UiBuilder::AddCanvas());
    int passes = 0;
    gate.Ask([&passes] { ++passes; });
    app.StepFrames(1);
    // A fixed seed repeats the same presses on each run with the same standard library.
    std::mt19937 child(80);
    std::uniform_int_distribution<int> key(0, 11);
    int attempts = 0;
    for (int press = 0; press < 10000; ++press) {
        const int before = passes;
        // Cleared before each press, so a "Wrong Answer" found afterwards belongs to this press
        // alone.
        Log::Clear();
        const int pressed = key(child);
        if (pressed < 10) gate.PressDigit(pressed);
        if (pressed == 10) gate.PressErase();
        if (pressed == 11) gate.PressOk();
        const bool wrong = Log::Contains("Wrong Answer");
        // Neither a miss nor a pass: the attempt is still under way, as after a right first digit
        // or an erase.
        if (!wrong && passes == before) continue;
        ++attempts;
        // Misses on even-numbered attempts are followed by a right answer, and a pass resets the
        // count itself, so there are never three misses in a row.
        if (wrong && attempts % 2 == 0) {
            // A grown-up answers; not counted.
            app.StepFrames(1);
            // The grown-up's right answer runs the same callback and raises the count, so the
            // earlier value is put back afterwards.
            const int counted = passes;
            gate.PressDigit(FirstDigit(gate));
            gate.PressDigit(SecondDigit(gate));
            gate.PressOk();
            passes = counted;
        }
        // A right answer closes the gate, whoever gave it, and it must be asked again before the
        // next press.
        if (!gate.IsOpen()) gate.Ask([&passes] { ++passes; });
        app.StepFrames(1);
        ASSERT_FALSE(gate.IsResting());
    }
    // Makes sure the ratio below rests on many attempts; with few of them it could hold by chance.
    ASSERT_GT(attempts, 5000);
    // Compares passes / attempts with 1 / 80 without dividing: 6000 attempts allow at most 74
    // passes, as 75 * 80 is already 6000.
    EXPECT_LT(passes * 80, attempts) << passes << " passes in " << attempts << " attempts";
}

TEST(ParentalGate, BackKeyClosesTheGateAndOnlyThenQuitsFromTheMenu) {
    TestApp app;
    ParentalGate& gate = OpenGate(app);
    ASSERT_TRUE(gate.IsOpen());
    app.PressKey(eKey::ESCAPE);
    EXPECT_FALSE(gate.IsOpen());
    EXPECT_FALSE(Platform::QuitRequested());
    // With the gate closed, the same key now reaches the menu.
    app.PressKey(eKey::ESCAPE);
    EXPECT_NE(QuitPanel::Shown(), nullptr) << "the menu itself asks to quit";
}

TEST(ParentalGate, BackKeyOnTheParentsPageClosesTheGateBeforeLeaving) {
    TestApp app;
    OpenWithMenuScenes("ParentsPage");
    app.StepFrames(2);
    ASSERT_TRUE(app.TapObject("buttonMail"));
    app.StepFrames(1);
    const ParentalGate* gate = GameObject::FindObjectOfType<ParentalGate>();
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(gate->IsOpen());
    // The first press may only close the gate; the page must stay and no link may open. The second
    // press is the one that leaves for the main menu.
    app.PressKey(eKey::ESCAPE);
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "ParentsPage");
    EXPECT_TRUE(Platform::OpenedUrls().empty());
    app.PressKey(eKey::ESCAPE);
    app.StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
}
