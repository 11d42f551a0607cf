/*
 * Poses a multiplication question over a set of answer buttons and leaves for the target scene on
 * the right one. The scene name travels with the question: each button's listener holds a copy and
 * hands it to the right or wrong handler. A wrong answer starts the routine again with the same
 * name, so the loop ends only with a right answer or when the gate goes away.
 */
#include "game/menus/ParentalGate.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/SoundManager.h"

#include <fmt/format.h>

// Takes the name by value because the routine outlives the call: it needs its own copy after the
// wait, when the listener that supplied the string has been removed.
Routine ParentalGate::GenerateEquation(std::string sceneName) {
    // The old question's actions go at once, so that no tap in the frame before the new
    // question shows can answer the old one.
    for (Button* button : answersButtons) {
        if (button != nullptr) button->onClick.RemoveAllListeners();
    }
    co_await NextFrame();
    firstNo = Random::Range(0, 10);
    secondNo = Random::Range(0, 10);
    result = firstNo * secondNo;
    if (equation != nullptr) equation->text = fmt::format("{0} x {1} =", firstNo, secondNo);
    buttonAnswer = Random::Range(0, static_cast<int>(answersButtons.size()));
    for (std::size_t i = 0; i < answersButtons.size(); ++i) {
        Button* button = answersButtons[i];
        if (button == nullptr) continue;
        // Cleared again after the wait: if two runs were started before this frame, the later one
        // replaces the earlier one's listeners instead of adding to them.
        button->onClick.RemoveAllListeners();
        Text* label = i < answersTexts.size() ? answersTexts[i] : nullptr;
        if (static_cast<int>(i) == buttonAnswer) {
            if (label != nullptr) label->text = std::to_string(result);
            button->onClick.AddListener([this, sceneName] { RightAnswer(sceneName); });
            continue;
        }
        choicesNo = Random::Range(10, 100);
        // Keeps a wrong button from showing the right number: for 7 x 8, a drawn 56 becomes 55.
        if (choicesNo == result) choicesNo = result - 1;
        if (label != nullptr) label->text = std::to_string(choicesNo);
        button->onClick.AddListener([this, sceneName] { WrongAnswer(sceneName); });
    }
}

void ParentalGate::GenerateEquationCall(const std::string& sceneName) {
    StartRoutine(GenerateEquation(sceneName));
}

void ParentalGate::Answered(const std::string& sceneName) {
    // Must come before the load, while the gate's own scene is still the active one.
    Prefs::SetString("LastScene", SceneManager::ActiveSceneName());
    SceneManager::LoadScene(sceneName);
}

void ParentalGate::RightAnswer(const std::string& sceneName) {
    Log::Info("Correct Answer");
    if (SoundManager::instance != nullptr) SoundManager::instance->PlayButtonSound();
    Answered(sceneName);
}

void ParentalGate::WrongAnswer(const std::string& sceneName) {
    Log::Info("Wrong Answer");
    if (SoundManager::instance != nullptr) SoundManager::instance->PlayButtonSound();
    GenerateEquationCall(sceneName);
}
