#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/ParentalGate.h"
#include "tests/game/menus/MenuScenes.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {
ParentalGate& OpenGate(TestApp& app) {
    Prefs::SetInt("BackToMenu", 1);
    OpenWithMenuScenes("MainMenu");
    app.StepFrames(2);
    EXPECT_TRUE(TapObject(app, "buttonMoreApps"));
    return *GameObject::FindObjectOfType<ParentalGate>();
}

std::vector<std::string> Labels(const ParentalGate& gate) {
    std::vector<std::string> labels;
    labels.reserve(gate.answersTexts.size());
    for (const Text* text : gate.answersTexts) labels.push_back(text->text);
    return labels;
}
}  // namespace

struct QuestionCase {
    const char* name;
    std::deque<int> draws;
    const char* equation;
    std::vector<std::string> labels;
};

class ParentalGateQuestions : public testing::TestWithParam<QuestionCase> {};

TEST_P(ParentalGateQuestions, PosesTheQuestionWithTheRightAnswerOnItsButton) {
    const QuestionCase& question = GetParam();
    TestApp app;
    ParentalGate& gate = OpenGate(app);
    Random::ScriptNextInts(question.draws);
    app.StepFrames(1);
    EXPECT_EQ(gate.equation->text, question.equation);
    EXPECT_EQ(Labels(gate), question.labels);
}

// Draws: first factor, second factor, right button, then the wrong answers, each with as many
// digits as the right one; a draw equal to the right answer or to an earlier wrong one is
// drawn again.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParentalGateQuestions,
    testing::Values(
        QuestionCase{"ZeroFactor", {0, 7, 1, 3, 9}, "0 x 7 =", {"3", "0", "9"}},
        QuestionCase{
            "WrongDrawClashesWithTheResult", {6, 7, 0, 42, 41, 42, 41, 55}, "6 x 7 =", {"42", "41", "55"}},
        QuestionCase{"TenHasTwoDigits", {2, 5, 2, 10, 50, 99}, "2 x 5 =", {"50", "99", "10"}}),
    [](const testing::TestParamInfo<QuestionCase>& testCase) { return std::string(testCase.param.name); });

TEST(ParentalGate, AWrongAnswerPosesANewQuestionAndOldActionsNeverFire) {
    TestApp app;
    ParentalGate& gate = OpenGate(app);
    Random::ScriptNextInts({3, 4, 2, 50, 60});
    app.StepFrames(1);
    ASSERT_EQ(gate.equation->text, "3 x 4 =");

    // Answer 2 holds the right answer now; the next question puts it on answer 0.
    Random::ScriptNextInts({5, 5, 0, 70, 80});
    ASSERT_TRUE(TapObject(app, "Answer0"));
    EXPECT_TRUE(TestApp::LogContains("Wrong Answer"));
    // Until the new question shows a frame later, no button answers anything.
    for (const Button* button : gate.answersButtons) EXPECT_EQ(button->onClick.ListenerCount(), 0);
    app.StepFrames(1);
    EXPECT_EQ(gate.equation->text, "5 x 5 =");
    EXPECT_EQ(Labels(gate), (std::vector<std::string>{"25", "70", "80"}));
    for (const Button* button : gate.answersButtons) EXPECT_EQ(button->onClick.ListenerCount(), 1);

    ASSERT_TRUE(TapObject(app, "Answer2"));
    app.StepFrames(1);
    EXPECT_FALSE(TestApp::LogContains("Correct Answer")) << "the old right button is wrong now";
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");

    for (int attempt = 0; attempt < 5; ++attempt) {
        const int wrong = (gate.buttonAnswer + 1) % 3;
        ASSERT_TRUE(TapObject(app, "Answer" + std::to_string(wrong)));
        app.StepFrames(1);
    }
    ASSERT_TRUE(TapObject(app, "Answer" + std::to_string(gate.buttonAnswer)));
    EXPECT_TRUE(TestApp::LogContains("Correct Answer"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MoreApps");
    EXPECT_EQ(Prefs::GetString("LastScene"), "MainMenu");
}

TEST(ParentalGate, StartingAgainReplacesTheQuestionAndTheCloseButtonHidesTheGate) {
    TestApp app;
    ParentalGate& gate = OpenGate(app);
    app.StepFrames(1);
    Random::ScriptNextInts({8, 9, 1, 11, 12});
    gate.GenerateEquationCall("MoreApps");
    app.StepFrames(1);
    EXPECT_EQ(gate.equation->text, "8 x 9 =");
    EXPECT_EQ(Labels(gate), (std::vector<std::string>{"11", "72", "12"}));

    ASSERT_TRUE(TapObject(app, "buttonClose"));
    EXPECT_FALSE(gate.gameObject().activeSelf());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
    ASSERT_TRUE(TapObject(app, "buttonInfo")) << "the menu answers again once the gate is closed";
    EXPECT_EQ(SceneManager::ActiveSceneName(), "ParentsPage");
}

// Whatever the question, no answer gives itself away by its number of digits, and no two
// answers are the same.
TEST(ParentalGate, NoAnswerStandsOutByItsDigitsOverTenThousandQuestions) {
    TestApp app;
    for (unsigned seed = 1; seed <= 10000; ++seed) {
        Random::Seed(seed);
        const int result = Random::Range(0, 10) * Random::Range(0, 10);
        const std::vector<int> wrong = ParentalGate::DrawWrongAnswers(result, 2);
        ASSERT_EQ(wrong.size(), 2U);
        const std::size_t digits = std::to_string(result).size();
        for (const int answer : wrong) {
            EXPECT_NE(answer, result) << "seed " << seed;
            EXPECT_EQ(std::to_string(answer).size(), digits)
                << "seed " << seed << ": " << answer << " for " << result;
        }
        EXPECT_NE(wrong[0], wrong[1]) << "seed " << seed;
    }
}

TEST(ParentalGate, BackKeyClosesTheGateAndOnlyThenQuitsFromTheMenu) {
    TestApp app;
    ParentalGate& gate = OpenGate(app);
    app.StepFrames(1);
    ASSERT_TRUE(gate.IsOpen());
    app.PressKey(eKey::ESCAPE);
    EXPECT_FALSE(gate.IsOpen());
    EXPECT_FALSE(Platform::QuitRequested());
    app.PressKey(eKey::ESCAPE);
    EXPECT_TRUE(Platform::QuitRequested());
}

TEST(ParentalGate, BackKeyOnTheParentsPageClosesTheGateBeforeLeaving) {
    TestApp app;
    OpenWithMenuScenes("ParentsPage");
    app.StepFrames(2);
    ASSERT_TRUE(TapObject(app, "buttonMail"));
    app.StepFrames(1);
    const ParentalGate* gate = GameObject::FindObjectOfType<ParentalGate>();
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(gate->IsOpen());
    app.PressKey(eKey::ESCAPE);
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "ParentsPage");
    EXPECT_TRUE(Platform::OpenedUrls().empty());
    app.PressKey(eKey::ESCAPE);
    app.StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
}
