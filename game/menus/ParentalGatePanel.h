#pragma once

class GameObject;
class ParentalGate;

// The parental gate as every grown-up screen shows it: a dim cover that takes every tap, the
// question panel with its three answer buttons "Answer0" to "Answer2" and a close button;
// hidden until a caller asks it a question.
class ParentalGatePanel final {
public:
    static constexpr int kAnswerCount = 3;

    static ParentalGate& Build(GameObject& canvas);
};
