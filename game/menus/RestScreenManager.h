#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

#include <array>

class GameObject;
class Image;
class ParentalGate;

// The calm screen at the end of the day's play time: nothing on it plays or leads anywhere
// but the grown-ups' button, whose gate opens the choice of fifteen more minutes or no limit
// for the rest of the day. Both go on to the main menu.
class RestScreenManager final : public Behaviour {
public:
    static constexpr std::size_t kSleepMarks = 3;
    static constexpr float kSleepMarkSeconds = 4.5F;
    // How long the marks rise before they stand still.
    static constexpr float kSleepMarkMotionSeconds = 120.0F;

    ParentalGate* parentalGate = nullptr;
    // The grown-up's choice, shown once the gate is answered.
    GameObject* choicePanel = nullptr;
    // The sleeper's marks: each rises from markFrom to markTo, growing from markSmall to
    // markLarge units, a third of the way apart; with calm motion, and after a while, they
    // stand there still.
    std::array<Image*, kSleepMarks> sleepMarks{};
    Vector2 markFrom;
    Vector2 markTo;
    float markSmall = 0.0F;
    float markLarge = 0.0F;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    void GrownUpClicked();
    void MoreTimeClicked();
    void ForTodayClicked();
    // The back key and the choice's close button: closes what is open; on the screen itself
    // it asks to leave the game, as the main menu's does.
    void BackButtonClicked();
    void CloseChoice();

private:
    void PlayOn();
    // Places every mark for the time into its cycle; fading only while they move.
    void PlaceSleepMarks(float cycle, bool fading);

    float markClock = 0.0F;
    float motionSeconds = 0.0F;
};
