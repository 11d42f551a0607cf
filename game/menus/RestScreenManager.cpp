/*
 * Runs the rest screen: moves the sleep marks for a while and leads the grown-up's button through
 * the parental gate to the choice panel. Both answers there change PlayTimeLimit first and then
 * meet in PlayOn, which loads the main menu. The PlayTimeCounter's resting flag is raised in
 * OnCreate and dropped in OnDestroy, so it follows the life of this object.
 */
#include "game/menus/RestScreenManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/ParentalGate.h"
#include "game/menus/QuitPanel.h"
#include "game/scenenames/MenuSceneNames.h"
#include "game/services/GameSettings.h"
#include "game/services/PreferenceKeys.h"
#include "game/services/SoundManager.h"
#include "game/services/ads/Ads.h"
#include "game/services/stats/PlayTimeCounter.h"
#include "game/services/stats/PlayTimeLimit.h"

#include <algorithm>
#include <cmath>

void RestScreenManager::OnCreate() {
    Log::Info("The play time for today is used: the pig rests until a grown-up opens the gate");
    PlayTimeCounter::resting = true;
    PlaceSleepMarks(0.0F, false);
}

void RestScreenManager::OnStart() {
    // A quiet night: a lullaby once, no tune and no advert's banner; the main menu puts its
    // music on again.
    SoundManager::Get().PauseBgMusic();
    if (Ads::instance != nullptr) Ads::instance->HideBanner();
    SoundManager::Get().PlayRestSound();
}

void RestScreenManager::OnDestroy() { PlayTimeCounter::resting = false; }

void RestScreenManager::Update() {
    if (Input::GetKeyDown(eKey::ESCAPE)) BackButtonClicked();
    // The back key is read above this return, so it keeps working once the marks stand still.
    if (GameSettings::CalmMotion() || motionSeconds >= kSleepMarkMotionSeconds) return;
    motionSeconds += Time::UnscaledDeltaTime();
    // A screen left on for the night comes to rest too, so that its window idles.
    if (motionSeconds >= kSleepMarkMotionSeconds) {
        PlaceSleepMarks(0.0F, false);
        return;
    }
    // Stays below 1 and gains 1 every 4.5 seconds; 0.9 seconds add 0.2.
    markClock = std::fmod(markClock + Time::UnscaledDeltaTime() / kSleepMarkSeconds, 1.0F);
    PlaceSleepMarks(markClock, true);
}

void RestScreenManager::PlaceSleepMarks(float cycle, bool fading) {
    for (std::size_t i = 0; i < kSleepMarks; ++i) {
        Image* mark = sleepMarks[i];
        if (mark == nullptr) continue;
        // Each mark runs a third of the cycle ahead of the one before and wraps at 1: at cycle 0.5
        // the three stand at 0.5, 0.83 and 0.17.
        const float way = std::fmod(cycle + static_cast<float>(i) / static_cast<float>(kSleepMarks), 1.0F);
        RectTransform* place = mark->rectTransform();
        place->SetAnchoredPosition(markFrom + (markTo - markFrom) * way);
        const float size = markSmall + (markLarge - markSmall) * way;
        place->sizeDelta = {size, size};
        // In over the first fifth of the way, out over the rest.
        mark->color.a = !fading ? 1.0F : way < 0.2F ? way / 0.2F : (1.0F - way) / 0.8F;
    }
}

void RestScreenManager::GrownUpClicked() {
    SoundManager::Get().PlayButtonSound();
    if (parentalGate == nullptr) {
        Log::Error("Parental gate not found");
        return;
    }
    parentalGate->Ask([this] {
        if (choicePanel != nullptr) choicePanel->SetActive(true);
    });
}

void RestScreenManager::MoreTimeClicked() {
    SoundManager::Get().PlayButtonSound();
    PlayTimeLimit::GrantMoreMinutes();
    PlayOn();
}

void RestScreenManager::ForTodayClicked() {
    SoundManager::Get().PlayButtonSound();
    PlayTimeLimit::LiftForToday();
    PlayOn();
}

void RestScreenManager::PlayOn() {
    // The menu is loaded with time at normal speed, whatever scale held on this screen.
    Time::SetTimeScale(1.0F);
    Prefs::SetInt(PreferenceKeys::kBackToMenu, 1);
    SceneManager::LoadScene(MenuSceneNames::kMainMenu);
}

void RestScreenManager::CloseChoice() {
    SoundManager::Get().PlayButtonSound();
    if (choicePanel != nullptr) choicePanel->SetActive(false);
}

void RestScreenManager::BackButtonClicked() {
    // One call closes one layer at most: the quit question first, then the gate, then the choice.
    // Only with none of them open does it go on to ask about leaving.
    if (QuitPanel* asking = QuitPanel::Shown()) {
        asking->Stay();
        return;
    }
    if (parentalGate != nullptr && parentalGate->IsOpen()) {
        parentalGate->Close();
        return;
    }
    if (choicePanel != nullptr && choicePanel->activeSelf()) {
        CloseChoice();
        return;
    }
    // A kiosk has no way out of the game.
    if (!LaunchOptions::Current().kiosk) QuitPanel::Ask();
}
