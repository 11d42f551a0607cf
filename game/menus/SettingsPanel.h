#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ClassWide.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;

// The grown-up's settings, shown over the parents page once the gate is answered: a list of
// rows that scrolls when it is taller than the card, so that each setting is one call that
// adds a row under the last, at every screen shape. Every row acts at once and shows the
// state it acts on, also when that state changes elsewhere (F11 for full screen).
class SettingsPanel final : public Behaviour {
public:
    struct Switch {
        Button* button = nullptr;
        std::function<bool()> isOn;
        std::function<void(bool)> set;
    };
    // A volume in percent, moved a step at a time by the buttons at its ends.
    struct Slider {
        Button* lower = nullptr;
        Button* higher = nullptr;
        Image* fill = nullptr;
        Text* percent = nullptr;
        std::function<int()> value;
        std::function<void(int)> set;
    };
    // One of a few choices, stepped through by the buttons at its ends, its text between.
    struct Choice {
        Button* lower = nullptr;
        Button* higher = nullptr;
        Text* shown = nullptr;
        int count = 0;
        std::function<std::string(int)> textOf;
        std::function<int()> index;
        std::function<void(int)> set;
    };
    // Kept in a deque: each row's buttons hold their entry's address.
    std::deque<Switch> switches;
    std::deque<Slider> sliders;
    std::deque<Choice> choices;

    // The panel, closed, over everything else on the canvas, with the game's rows.
    static SettingsPanel& Build(GameObject& canvas);

    // Rows, each under the last. The name is the control's (the switch, the action button);
    // a slider's step buttons are NAME + "Down" and NAME + "Up", and its switch, when it has
    // one (silencing without losing the level), is NAME.
    Button& AddSwitchRow(const std::string& name, const std::string& label, std::function<bool()> isOn,
                         std::function<void(bool)> set);
    Slider& AddSliderRow(const std::string& name, const std::string& label, std::function<int()> value,
                         std::function<void(int)> set, int step, std::function<bool()> isOn = {},
                         std::function<void(bool)> setOn = {});
    // Choices 0 to count - 1 shown by textOf; the step buttons are NAME + "Down" and NAME + "Up",
    // the text NAME + "Value".
    Choice& AddChoiceRow(const std::string& name, const std::string& label, int count,
                         std::function<std::string(int)> textOf, std::function<int()> index,
                         std::function<void(int)> set);
    Button& AddActionRow(const std::string& name, const std::string& label, const std::string& sprite,
                         std::function<void()> action);
    // A row with only its words, over the rows that follow.
    void AddHeadingRow(const std::string& name, const std::string& label);
    // The texts show in that language from now on: the scene is made again in it, with the
    // settings open where they were.
    void ChooseLanguage(const std::string& code);

    void Open();
    void Close();
    bool IsOpen() const;
    void Flip(Switch& flipped);
    void Move(Slider& moved, int by);
    void Step(Choice& stepped, int by);

    void OnEnable() override;
    void Update() override;

private:
    // The next row's place in the list, and the list growing to hold it.
    RectTransform& NextRow(const std::string& name, float height);
    Text& AddRowLabel(const std::string& name, GameObject& row, const std::string& label, float y);
    void ShowStates();

    // Set by a language choice for the scene made next: the list's scroll position.
    static ClassWide<std::optional<float>> reopenScrolledTo;

    RectTransform* list = nullptr;
    ScrollRect* scroll = nullptr;
    float listHeight = 0.0F;
};
