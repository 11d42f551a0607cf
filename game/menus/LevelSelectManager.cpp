/*
 * Shows the levels of the stored theme, decides which of them can be played and starts the chosen
 * one. OnStart() picks the theme's button holder, collects its buttons, lets SetupButtons() set
 * their pictures and clicks from the saved progress, and then scrolls to the next level's marker.
 * The order matters, as the marker is switched on during the setup and looked up afterwards.
 * Choices pass to other scenes through Prefs, and both ways out go through LoadScene().
 */
#include "game/menus/LevelSelectManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/scenenames/MazeSceneNames.h"
#include "game/scenenames/MenuSceneNames.h"
#include "game/services/SoundManager.h"
#include "game/services/ads/Ads.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/save/UserData.h"

#include <algorithm>

namespace {
// Where the marker lands above the list's middle, in the list's own units.
constexpr float kSnapOffset = 300.0F;

void SetShown(GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}
}  // namespace

void LevelSelectManager::OnStart() {
    UserData::Instance().LoadConfiguration();
    if (buttonHome != nullptr) {
        buttonHome->onClick.AddListener([this] { GoHome(); });
    } else {
        Log::Info("Button Home not found");
    }

    themeSelected = Prefs::GetString("ThemeSelected", "Classic");
    GameObject* holder = buttonHolderEasy;
    if (themeSelected == "Enemies") {
        holder = buttonHolderMedium;
        ShowTheme(holder, backgroundMedium, "ScrollRectPosEnemies");
    } else if (themeSelected == "Traps") {
        holder = buttonHolderHard;
        ShowTheme(holder, backgroundHard, "ScrollRectPosTraps");
    } else {
        ShowTheme(holder, backgroundEasy, "ScrollRectPosClassic");
    }

    // A holder with too few children leaves null entries, which SetupButtons() skips.
    for (int i = 0; i < kLevelCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        levelButtons.at(index) = holder != nullptr && i < holder->childCount()
                                     ? holder->GetChild(i).GetComponent<Button>()
                                     : nullptr;
    }
    SetupButtons();

    piglet = GameObject::FindWithTag("Piglet");
    contentPanel = scrollRect != nullptr ? scrollRect->content : nullptr;
    // With every level completed no marker shows and the stored position stands.
    if (piglet != nullptr) SnapTo(*piglet);

    if (Ads::instance != nullptr) {
        Ads::instance->RequestBanner();
        if (Ads::instance->IsBannerActive()) Ads::instance->MoveTopHUD();
    }
}

void LevelSelectManager::Update() {
    if (Input::GetKeyDown(eKey::ESCAPE)) GoHome();
}

// Shows the one holder and background passed in and hides the others by comparing pointers. The
// stored scroll position is restored here, before SnapTo() may replace it.
void LevelSelectManager::ShowTheme(GameObject* holder, GameObject* background, const char* scrollKey) {
    for (GameObject* each : {buttonHolderEasy, buttonHolderMedium, buttonHolderHard})
        SetShown(each, each == holder);
    for (GameObject* each : {backgroundEasy, backgroundMedium, backgroundHard}) {
        SetShown(each, each == background);
    }
    if (scrollRect != nullptr) scrollRect->SetVerticalNormalizedPosition(Prefs::GetFloat(scrollKey, 0.0F));
}

// A status other than 0 counts as completed. With statuses 1, 0, 1, 0, levels 1 and 3 can be
// played again, level 2 is the next one, and level 4 only sounds the refusal.
void LevelSelectManager::SetupButtons() {
    const UserData& progress = UserData::Instance();
    for (int i = 0; i < kLevelCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        levelStatus.at(index) = progress.GetLevelStatus(themeSelected, i);
        levelStars.at(index) = progress.GetLevelStars(themeSelected, i);
        Button* button = levelButtons.at(index);
        if (button == nullptr) continue;
        auto* image = button->gameObject().GetComponent<Image>();
        const int level = i + 1;
        button->SetEnabled(true);
        // Clears earlier clicks, so running the setup again does not make one tap act twice.
        button->onClick.RemoveAllListeners();
        if (levelStatus.at(index) != 0) {
            // Capped because there are three pictures: 2 stars use entry 1, and 5 would use entry
            // 2. A completed level with no stars keeps the picture it was built with.
            const int stars = std::min(levelStars.at(index), 3);
            if (stars > 0 && image != nullptr)
                image->sprite = levelPassedStars.at(static_cast<std::size_t>(stars - 1));
            button->onClick.AddListener([this, level] { PlayLevel(level); });
            continue;
        }
        if (image != nullptr) image->sprite = levelPending;
        // `flag` is set by the first uncompleted level that has a button, so later ones fall
        // through to the refusal sound.
        if (!flag) {
            flag = true;
            if (image != nullptr) image->sprite = levelNext;
            if (button->gameObject().childCount() > kNextMarkerChild)
                button->gameObject().GetChild(kNextMarkerChild).SetActive(true);
            button->onClick.AddListener([this, level] { PlayLevel(level); });
            continue;
        }
        button->onClick.AddListener([] { SoundManager::Get().PlayButtonSoundDisabled(); });
    }
}

// Shifts the content by the marker's distance from its target height. With the content at 100 and
// the marker at -400 in the list's units, the new position is 100 + 400 + 300 = 800; the marker
// lies 500 below the content's origin, so it lands at 300.
void LevelSelectManager::SnapTo(GameObject& target) {
    if (scrollRect == nullptr || contentPanel == nullptr) return;
    for (RectTransform* frame : GameObject::FindObjectsOfType<RectTransform>()) frame->Sync();
    Transform& view = scrollRect->transform();
    const float contentY = view.InverseTransformPoint(contentPanel->transform().position()).y;
    const float targetY = view.InverseTransformPoint(target.transform().position()).y;
    const Vector2 anchored = contentPanel->anchoredPosition();
    contentPanel->SetAnchoredPosition({anchored.x, contentY - targetY + kSnapOffset});
    // A marker near either end would pull the list past it; the list stops at its ends.
    scrollRect->SetVerticalNormalizedPosition(
        std::clamp(scrollRect->verticalNormalizedPosition(), 0.0F, 1.0F));
}

void LevelSelectManager::LoadScene(std::string_view sceneName) {
    // The time scale is set back to normal so that the next scene does not start slowed or paused.
    Time::SetTimeScale(1.0F);
    if (sceneName == MazeSceneNames::kGameplay) {
        // The scroll position is kept only when a level starts; going home leaves the stored one
        // as it was.
        if (scrollRect != nullptr) {
            Prefs::SetFloat(ScrollKeyOf(Prefs::GetString("ThemeSelected", "Classic")),
                            scrollRect->verticalNormalizedPosition());
        }
        SoundManager::Get().LowerBgMusicVolume();
    }
    SceneManager::LoadScene(sceneName);
}

void LevelSelectManager::PlayLevel(int level) {
    SoundManager::Get().PlayButtonSound();
    // Stored before the analytics call, which reads it back: level 7 of Traps is reported as
    // "Traps_level_selected" with "Level 7".
    Prefs::SetInt("LevelSelected", level);
    Analytics::SelectContent(Prefs::GetString("ThemeSelected", "Classic") + "_level_selected",
                             "Level " + std::to_string(Prefs::GetInt("LevelSelected")));
    LoadScene(MazeSceneNames::kGameplay);
}

void LevelSelectManager::GoHome() {
    SoundManager::Get().PlayButtonSound();
    Prefs::SetInt("BackToMenu", 1);
    SoundManager::Get().StopBgMusic();
    LoadScene(MenuSceneNames::kMainMenu);
}

// These keys must match the ones OnStart() passes to ShowTheme(), or a position would be saved
// under one name and read under another. Any other theme falls back to Classic in both places.
const char* LevelSelectManager::ScrollKeyOf(std::string_view theme) {
    if (theme == "Enemies") return "ScrollRectPosEnemies";
    if (theme == "Traps") return "ScrollRectPosTraps";
    return "ScrollRectPosClassic";
}
