#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

class Button;
class Text;

// A multiplication question that keeps young children out of the grown-up screens and away
// from every link out of the game. The right answer does what the caller asked (opens a
// scene, opens a link); a wrong one poses a fresh question. Hidden until a caller asks.
class ParentalGate final : public Behaviour {
public:
    std::vector<Button*> answersButtons;
    // The label of each answer button, same order and length.
    std::vector<Text*> answersTexts;
    Text* equation = nullptr;
    int firstNo = 0;
    int secondNo = 0;
    int result = 0;
    int buttonAnswer = 0;
    int choicesNo = 0;

    // Poses a new question whose right answer opens sceneName; run it on the gate's own
    // object once the gate is visible. The buttons answer nothing until the question shows.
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

    // count wrong answers to a question whose answer is result: all different, none equal
    // to it, and each with as many digits as it has, so that no answer stands out.
    static std::vector<int> DrawWrongAnswers(int result, int count);

private:
    Routine Pose(std::function<void()> onRightAnswer);
    // Draws the question and gives each button its answer. A plain function: clang-tidy 16
    // takes a lambda written inside a routine for a reference parameter of the routine.
    void ShowQuestion(const std::function<void()>& onRightAnswer);
    void RightAnswer(const std::function<void()>& onRightAnswer);
    void WrongAnswer(std::function<void()> onRightAnswer);
};
