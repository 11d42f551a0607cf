/*
 * Runs the gate as a cycle around Pose, which stores the action for a right answer, withdraws the
 * old question, waits one frame and then shows either a fresh question or the rest. On-screen keys
 * and the keyboard end in the same Press methods. A right answer runs the stored action; a wrong
 * one goes through WrongAnswer, which may begin a rest and poses again with the same action.
 * Update counts the rest down and poses again when it is over. The count of wrong answers and the
 * end of the rest are shared by all gates.
 */
#include "game/menus/ParentalGate.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/Text.h"
#include "game/services/SoundManager.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <utility>

ClassWide<ParentalGate::Attempts> ParentalGate::attempts;

namespace {
struct Factors {
    int first;
    int second;
};

// Every pair of factors from 2 to 9 whose product has two digits: no factor 0 or 1, which a
// child may know, and no one-digit answer, which would make one key press enough.
constexpr std::array<Factors, 58> kQuestions = [] {
    // Of the 64 ordered pairs six have a product below 10 (2x2, 2x3, 3x2, 2x4, 4x2, 3x3), which
    // leaves 58. The array size must change with the rules: a larger count fails to compile, a
    // smaller one leaves pairs of zeros at the end.
    std::array<Factors, 58> pairs{};
    std::size_t count = 0;
    for (int first = 2; first <= 9; ++first) {
        for (int second = 2; second <= 9; ++second) {
            if (first * second >= 10) pairs[count++] = {first, second};
        }
    }
    return pairs;
}();

constexpr float kShakeSeconds = 0.4F;
constexpr float kShakeStrength = 30.0F;

}  // namespace

// Copies sceneName into the action, so the caller's string need not last until the answer.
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
        // The screen stays when this action runs, so the gate has to hide itself; an action that
        // loads a scene has no such need.
        gameObject().SetActive(false);
        action();
    }));
}

Routine ParentalGate::Pose(std::function<void()> onRightAnswer) {
    // The old question goes at once, so that no press in the frame before the new question
    // shows can answer the old one.
    questionShown = false;
    // Keeps Update from starting a second Pose during the frame of waiting, while restShown may
    // still be true.
    posing = true;
    rightAnswerAction = std::move(onRightAnswer);
    typedDigits.clear();
    SetKeysInteractable(false);
    co_await NextFrame();
    posing = false;
    // Asked after the wait, so closing and reopening the gate does not get round a rest. The
    // action stays stored meanwhile.
    if (IsResting()) {
        ShowRest(true);
    } else {
        ShowQuestion();
    }
}

void ParentalGate::ShowQuestion() {
    const Factors& question =
        kQuestions[static_cast<std::size_t>(Random::Range(0, static_cast<int>(kQuestions.size())))];
    firstNo = question.first;
    secondNo = question.second;
    // Lies between 10 and 81, so it has exactly the two digits that kAnswerDigits and the slots
    // expect.
    result = firstNo * secondNo;
    if (Log::Tracing()) Log::Trace(fmt::format("gate asks {0} x {1}", firstNo, secondNo));
    if (equation != nullptr) equation->text = fmt::format("{0} x {1} =", firstNo, secondNo);
    ShowRest(false);
    ShowTyped();
    SetKeysInteractable(true);
    questionShown = true;
}

void ParentalGate::ShowTyped() {
    for (std::size_t slot = 0; slot < answerSlots.size(); ++slot) {
        if (answerSlots[slot] == nullptr) continue;
        // Slots past the typed digits are emptied, which also clears them after an erase or for a
        // new question.
        answerSlots[slot]->text =
            slot < typedDigits.size() ? std::string(1, typedDigits[slot]) : std::string();
    }
}

void ParentalGate::ShowRest(bool resting) {
    restShown = resting;
    if (questionGroup != nullptr) questionGroup->SetActive(!resting);
    if (restPicture != nullptr) restPicture->SetActive(resting);
    if (restSeconds != nullptr) restSeconds->gameObject().SetActive(resting);
}

void ParentalGate::PressDigit(int digit) {
    if (!questionShown || digit < 0 || digit > 9) return;
    if (static_cast<int>(typedDigits.size()) >= kAnswerDigits) return;
    const char typedDigit = static_cast<char>('0' + digit);
    // A wrong first digit already tells: the attempt ends there.
    if (typedDigits.empty() && typedDigit != std::to_string(result)[0]) {
        WrongAnswer();
        return;
    }
    SoundManager::Get().PlayButtonSound();
    typedDigits += typedDigit;
    ShowTyped();
}

void ParentalGate::PressErase() {
    if (!questionShown || typedDigits.empty()) return;
    SoundManager::Get().PlayButtonSound();
    typedDigits.pop_back();
    ShowTyped();
}

void ParentalGate::PressOk() {
    if (!questionShown) return;
    // Compared as text, so OK with no digit or only one typed counts as a wrong answer too.
    if (typedDigits != std::to_string(result)) {
        WrongAnswer();
        return;
    }
    Log::Info("Correct Answer");
    SoundManager::Get().PlayButtonSound();
    attempts.Get().wrongInARow = 0;
    // Closed before the action runs, so a second press cannot answer the same question again.
    questionShown = false;
    SetKeysInteractable(false);
    // Moved out first: the action may hide the gate or leave the scene.
    const std::function<void()> action = std::move(rightAnswerAction);
    action();
}

void ParentalGate::WrongAnswer() {
    Log::Info("Wrong Answer");
    SoundManager::Get().PlayButtonSoundDisabled();
    if (panel != nullptr) {
        Tween::KillAll(*panel, true);
        Tween::ShakePosition(panel->transform(), kShakeSeconds, Vector3(kShakeStrength, 0.0F, 0.0F))
            .SetRealTime();
    }
    Attempts& counted = attempts.Get();
    if (++counted.wrongInARow >= kWrongAnswersBeforeRest) {
        // Starting again from zero, it takes three more wrong answers after this rest to bring the
        // next. The end is kept as a moment in unscaled time, so the game's time scale does not
        // stretch it.
        counted.wrongInARow = 0;
        counted.restUntil = Time::UnscaledNow() + kRestSeconds;
        Log::Info("Parental gate rests after three wrong answers");
    }
    // The stored action moves through Pose and back into rightAnswerAction, so the new question
    // leads to the same place.
    StartRoutine(Pose(std::move(rightAnswerAction)));
}

void ParentalGate::Update() {
    if (IsResting()) {
        if (restSeconds != nullptr) {
            const double left = attempts.Get().restUntil - Time::UnscaledNow();
            // Rounded up, so 29.2 seconds left shows 30 and 0.3 still shows 1.
            restSeconds->text = std::to_string(static_cast<int>(std::ceil(left)));
        }
        return;
    }
    if (restShown && !posing) {
        // The rest is over: a fresh question, without a tap.
        StartRoutine(Pose(std::move(rightAnswerAction)));
        return;
    }
    if (!questionShown) return;
    // Return answers, whichever key of the pad the focus is on.
    KeyFocus::KeepForPlay({eKey::ENTER});
    for (int digit = 0; digit <= 9; ++digit) {
        if (Input::GetKeyDown(DigitKey(digit))) PressDigit(digit);
    }
    if (Input::GetKeyDown(eKey::BACKSPACE)) PressErase();
    if (Input::GetKeyDown(eKey::ENTER)) PressOk();
}

void ParentalGate::SetKeysInteractable(bool interactable) {
    for (Button* key : digitButtons) {
        if (key != nullptr) key->interactable = interactable;
    }
    if (okButton != nullptr) okButton->interactable = interactable;
    if (eraseButton != nullptr) eraseButton->interactable = interactable;
}

void ParentalGate::Answered(const std::string& sceneName) {
    // Noted before the load, while the scene the gate was passed from is still active.
    Prefs::SetString("LastScene", SceneManager::ActiveSceneName());
    SceneManager::LoadScene(sceneName);
}

// The stored action is not run; it stays until the next Pose replaces it.
void ParentalGate::Close() {
    SoundManager::Get().PlayButtonSound();
    gameObject().SetActive(false);
}

bool ParentalGate::IsOpen() const { return gameObject().activeSelf(); }

bool ParentalGate::IsResting() const { return Time::UnscaledNow() < attempts.Get().restUntil; }
