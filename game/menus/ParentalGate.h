#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

class Button;
class Text;

// A multiplication question that keeps young children out of the grown-up screens. The
// right answer opens the target scene; a wrong one poses a fresh question. Hidden until a
// caller shows it and starts GenerateEquation on it.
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
    Routine GenerateEquation(std::string sceneName);
    void GenerateEquationCall(const std::string& sceneName);
    // Leaves for sceneName, noting where the gate was passed from.
    void Answered(const std::string& sceneName);

private:
    void RightAnswer(const std::string& sceneName);
    void WrongAnswer(const std::string& sceneName);
};
