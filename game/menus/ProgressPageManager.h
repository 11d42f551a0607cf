#pragma once

#include "engine/core/Behaviour.h"
#include "game/services/stats/PlayStats.h"

#include <array>

class GameObject;
class Image;
class Text;

// The grown-ups' progress page, opened from the parents page behind the gate: the maze
// progress per world, the minigames' figures and the time played over the last days, and
// a fresh start that asks once more before it clears anything.
class ProgressPageManager final : public Behaviour {
public:
    static constexpr std::size_t kWorldCount = 3;
    // The card's guide lines behind the bars (tools/artgen/parents.py) are quarters of it.
    static constexpr float kBarMaxHeight = 200.0F;

    std::array<Text*, kWorldCount> worldTexts{};
    std::array<Text*, PlayStats::kMinigameCount> minigameTexts{};
    std::array<Image*, PlayStats::kDaysKept> dayBars{};
    std::array<Text*, PlayStats::kDaysKept> dayLabels{};
    Text* todayText = nullptr;
    // The second question before the progress is cleared.
    GameObject* clearConfirm = nullptr;

    void OnCreate() override;
    void Update() override;

    // Fills every figure from the saved progress and the play figures.
    void ShowFigures();
    void ClearProgressClicked();
    // Clears the maze progress and the figures; the settings stay.
    void ConfirmClear();
    void CancelClear();
    // Closes the question first; otherwise back to the parents page.
    void BackButtonClicked();

private:
    int shownToday = -1;
};
