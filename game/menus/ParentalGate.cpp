#include "game/menus/ParentalGate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/SoundManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace {
void PlayButtonSound() {
    if (SoundManager::instance != nullptr) SoundManager::instance->PlayButtonSound();
}
}  // namespace

Routine ParentalGate::GenerateEquation(const std::string& sceneName) {
    return Pose([this, sceneName] { Answered(sceneName); });
}

void ParentalGate::GenerateEquationCall(const std::string& sceneName) {
    StartRoutine(GenerateEquation(sceneName));
}

void ParentalGate::Ask(std::function<void()> onRightAnswer) {
    // Shown first: a routine runs only on an active object.
    gameObject().SetActive(true);
    StartRoutine(Pose([this, action = std::move(onRightAnswer)] {
        gameObject().SetActive(false);
        action();
    }));
}

Routine ParentalGate::Pose(std::function<void()> onRightAnswer) {
    // The old question's actions go at once, so that no tap in the frame before the new
    // question shows can answer the old one.
    for (Button* button : answersButtons) {
        if (button != nullptr) button->onClick.RemoveAllListeners();
    }
    co_await NextFrame();
    ShowQuestion(onRightAnswer);
}

void ParentalGate::ShowQuestion(const std::function<void()>& onRightAnswer) {
    firstNo = Random::Range(0, 10);
    secondNo = Random::Range(0, 10);
    result = firstNo * secondNo;
    if (equation != nullptr) equation->text = fmt::format("{0} x {1} =", firstNo, secondNo);
    const int buttons = static_cast<int>(answersButtons.size());
    buttonAnswer = Random::Range(0, buttons);
    const std::vector<int> wrong = DrawWrongAnswers(result, std::max(buttons - 1, 0));
    auto nextWrong = wrong.begin();
    for (std::size_t i = 0; i < answersButtons.size(); ++i) {
        Button* button = answersButtons[i];
        const bool right = static_cast<int>(i) == buttonAnswer;
        const int shown = right ? result : *nextWrong++;
        if (!right) choicesNo = shown;
        if (button == nullptr) continue;
        button->onClick.RemoveAllListeners();
        if (i < answersTexts.size() && answersTexts[i] != nullptr)
            answersTexts[i]->text = std::to_string(shown);
        if (right) {
            button->onClick.AddListener([this, onRightAnswer] { RightAnswer(onRightAnswer); });
        } else {
            button->onClick.AddListener([this, onRightAnswer] { WrongAnswer(onRightAnswer); });
        }
    }
}

std::vector<int> ParentalGate::DrawWrongAnswers(int result, int count) {
    // Products of two single digits have one digit or two.
    const bool oneDigit = result < 10;
    const int low = oneDigit ? 0 : 10;
    const int high = oneDigit ? 10 : 100;
    count = std::min(count, high - low - 1);
    std::vector<int> wrong;
    while (static_cast<int>(wrong.size()) < count) {
        const int draw = Random::Range(low, high);
        if (draw != result && std::find(wrong.begin(), wrong.end(), draw) == wrong.end())
            wrong.push_back(draw);
    }
    return wrong;
}

void ParentalGate::Answered(const std::string& sceneName) {
    Prefs::SetString("LastScene", SceneManager::ActiveSceneName());
    SceneManager::LoadScene(sceneName);
}

void ParentalGate::Close() {
    PlayButtonSound();
    gameObject().SetActive(false);
}

bool ParentalGate::IsOpen() const { return gameObject().activeSelf(); }

void ParentalGate::RightAnswer(const std::function<void()>& onRightAnswer) {
    Log::Info("Correct Answer");
    PlayButtonSound();
    onRightAnswer();
}

void ParentalGate::WrongAnswer(std::function<void()> onRightAnswer) {
    Log::Info("Wrong Answer");
    PlayButtonSound();
    StartRoutine(Pose(std::move(onRightAnswer)));
}
