/*
 * Fills the progress page from the saved maze progress and the play statistics, and clears both
 * after a second question. ShowFigures is the one place that writes texts and bars; it runs on
 * creation, after a clear and whenever today's whole minutes change. The scene supplies the
 * widgets in arrays, matched to worlds, minigames and days by index alone.
 */
#include "game/menus/ProgressPageManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Translation.h"
#include "engine/input/Input.h"
#include "engine/platform/PlayClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/ProgressFigures.h"
#include "game/scenenames/MenuSceneNames.h"
#include "game/services/SoundManager.h"
#include "game/services/save/UserData.h"

#include <algorithm>
#include <string>

namespace {
// These are the keys the progress is looked up by, not texts for the screen. Their order must
// match the world rows the scene builds, because worldTexts is filled by index.
constexpr std::array<std::string_view, ProgressPageManager::kWorldCount> kThemes = {"Classic", "Enemies",
                                                                                    "Traps"};
// A bar stays visible for a day with a little play.
constexpr float kBarMinHeight = 14.0F;
// The chart's scale never goes below an hour, so that a short day looks short.
constexpr int kScaleFloorSeconds = 60 * 60;
}  // namespace

void ProgressPageManager::OnCreate() {
    // The page may be the first scene of a run (--scene): read what is saved.
    UserData::Instance().LoadConfiguration();
    // Has to follow the load, since the world lines are read from UserData.
    ShowFigures();
}

// Compares whole minutes, so the page isn't rebuilt each frame. A fall, as when a new day starts
// the count again, refreshes it just as a rise does.
void ProgressPageManager::Update() {
    if (Input::GetKeyDown(eKey::ESCAPE)) {
        BackButtonClicked();
        return;
    }
    // Today's time goes on growing while the page is shown.
    if (PlayStats::Instance().TodaySeconds() / 60 != shownToday) ShowFigures();
}

void ProgressPageManager::ShowFigures() {
    for (std::size_t i = 0; i < kWorldCount; ++i) {
        if (worldTexts[i] != nullptr) worldTexts[i]->text = ProgressFigures::WorldLine(kThemes[i]);
    }
    const PlayStats& stats = PlayStats::Instance();
    for (std::size_t i = 0; i < PlayStats::kMinigameCount; ++i) {
        const auto game = static_cast<PlayStats::eMinigame>(i);
        if (minigameTexts[i] != nullptr)
            minigameTexts[i]->text = ProgressFigures::MinigameLine(game, stats.Minigame(game));
    }
    const auto days = stats.LastDays();
    // The busiest day sets the scale once it passes an hour. With 7200 seconds at most, that day
    // is 200 high and one of 1800 is 50; if no day passes 3600, 1800 seconds give 100.
    const int scale = std::max(kScaleFloorSeconds, *std::max_element(days.begin(), days.end()));
    const int today = PlayClock::Today();
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (Image* bar = dayBars[i]) {
            // One minute on the hour scale would be about 3 units high and is raised to 14. A day
            // without play skips that minimum and its bar is switched off below.
            const float height = days[i] == 0
                                     ? 0.0F
                                     : std::max(kBarMinHeight, kBarMaxHeight * static_cast<float>(days[i]) /
                                                                   static_cast<float>(scale));
            bar->rectTransform()->sizeDelta.y = height;
            bar->gameObject().SetActive(days[i] > 0);
        }
        if (Text* label = dayLabels[i]) {
            // The last entry is today: with 14 days, index 0 is today - 13 and index 13 is today.
            // Counting in day numbers lets DateOf deal with the turn of a month.
            const int day = today - static_cast<int>(days.size() - 1 - i);
            label->text = std::to_string(PlayClock::DateOf(day).day);
        }
    }
    // Remembers the minute now on screen for Update to compare with.
    shownToday = days.back() / 60;
    if (todayText != nullptr)
        todayText->text = Translation::Format(_("Today: {0}"), ProgressFigures::Duration(days.back()));
}

void ProgressPageManager::ClearProgressClicked() {
    SoundManager::Get().PlayButtonSound();
    // Only opens the question; nothing is cleared before ConfirmClear.
    if (clearConfirm != nullptr) clearConfirm->SetActive(true);
}

void ProgressPageManager::ConfirmClear() {
    SoundManager::Get().PlayButtonSound();
    // Both stores are emptied before ShowFigures, which then draws the cleared state at once.
    UserData::Instance().ClearProgress();
    PlayStats::Instance().Clear();
    if (clearConfirm != nullptr) clearConfirm->SetActive(false);
    ShowFigures();
}

void ProgressPageManager::CancelClear() {
    SoundManager::Get().PlayButtonSound();
    if (clearConfirm != nullptr) clearConfirm->SetActive(false);
}

void ProgressPageManager::BackButtonClicked() {
    // While the question is open, going back means keeping the progress. CancelClear plays the
    // click itself, so this branch returns before the one below.
    if (clearConfirm != nullptr && clearConfirm->activeSelf()) {
        CancelClear();
        return;
    }
    SoundManager::Get().PlayButtonSound();
    SceneManager::LoadScene(MenuSceneNames::kParentsPage);
}
