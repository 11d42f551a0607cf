#pragma once

class GameObject;
class ParentalGate;

// The parental gate as every grown-up screen shows it: a dim cover that takes every tap, the
// question panel with its number pad (keys "Key0" to "Key9", "KeyErase" and "KeyOk") and a
// close button; hidden until a caller asks it a question.
class ParentalGatePanel final {
public:
    static ParentalGate& Build(GameObject& canvas);
};
