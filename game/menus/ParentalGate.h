#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ClassWide.h"

#include <functional>
#include <string>
#include <vector>

class Button;
class Text;

// A multiplication question that keeps young children out of the grown-up screens and away
// from every link out of the game. The answer always has two digits and is typed on a number
// pad, so that a child pressing at random passes less than one time in a hundred. A wrong
// first digit or a wrong whole answer poses a fresh question; after three wrong answers in a
// row the gate rests for 30 seconds, on every screen that shows it. Hidden until a caller asks.
class ParentalGate final : public Behaviour {
public:
    static constexpr int kWrongAnswersBeforeRest = 3;
    static constexpr double kRestSeconds = 30.0;
    static constexpr int kAnswerDigits = 2;

    // digitButtons[d] types the digit d.
    std::vector<Button*> digitButtons;
    Button* okButton = nullptr;
    Button* eraseButton = nullptr;
    Text* equation = nullptr;
    // The answer's two slots, each showing its typed digit or nothing.
    std::vector<Text*> answerSlots;
    // Hidden while the gate rests, when restPicture and restSeconds show instead.
    GameObject* questionGroup = nullptr;
    GameObject* restPicture = nullptr;
    Text* restSeconds = nullptr;
    // Shaken by a wrong answer.
    GameObject* panel = nullptr;
    int firstNo = 0;
    int secondNo = 0;
    int result = 0;

    // Poses a new question whose right answer opens sceneName; run it on the gate's own
    // object once the gate is visible. The keys answer nothing until the question shows.
    Routine GenerateEquation(const std::string& sceneName);
    void GenerateEquationCall(const std::string& sceneName);
    // Shows the gate and poses a question whose right answer closes the gate and runs
    // onRightAnswer.
    void Ask(std::function<void()> onRightAnswer);
    // Leaves for sceneName, noting where the gate was passed from.
    void Answered(const std::string& sceneName);
    // The close button and the back key: hides the gate, nothing answered.
    void Close();
    bool IsOpen() const;
    bool IsResting() const;
    // What the pad's keys do; the keyboard's digits, Return and Backspace do the same.
    void PressDigit(int digit);
    void PressOk();
    void PressErase();

    void Update() override;

private:
    // Shared by the gates of every screen, so that leaving a screen or closing the gate does
    // not end a rest or forget the wrong answers before it.
    struct Attempts {
        int wrongInARow = 0;
        double restUntil = 0.0;
    };
    static ClassWide<Attempts> attempts;

    Routine Pose(std::function<void()> onRightAnswer);
    void ShowQuestion();
    void ShowTyped();
    void ShowRest(bool resting);
    void WrongAnswer();
    void SetKeysInteractable(bool interactable);

    std::function<void()> rightAnswerAction;
    std::string typedDigits;
    bool questionShown = false;
    bool posing = false;
    bool restShown = false;
};
