/*
 * Scores a finished level, saves the result, celebrates it with flying stars and leads on to the
 * next scene. At the start the level and theme come from the preferences, and the moves table
 * gives the best count, from which the two star limits follow. The resulting star count then
 * drives the star objects, the saved progress, the fanfare routine and the animator trigger. The
 * fanfare runs on real time, so a changed time scale does not hold it up, and the button handlers
 * set that scale back to 1 before they load a scene.
 */
#include "game/maze/LevelEnd.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Translation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenenames/MazeSceneNames.h"
#include "game/scenenames/MenuSceneNames.h"
#include "game/services/PreferenceKeys.h"
#include "game/services/SoundManager.h"
#include "game/services/ads/Ads.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/save/UserData.h"
#include "game/services/stats/PlayStats.h"

#include <algorithm>
#include <charconv>

namespace {
constexpr std::string_view kButtonEvent = "completed_panel_button_clicked";
constexpr float kStarFlySeconds = 0.3F;
// Counts read from the preference store or the moves table are bounded before any sum, so
// that an edited file cannot make the star margins overflow. No level takes a million swipes.
constexpr int kMaxMoves = 1'000'000;

// A missing count reads as 0, which StarsFor rates at three stars.
int StoredMoves() {
    return std::clamp(Prefs::GetInt(PreferenceKeys::kPlayerMovesLastLevel, 0), 0, kMaxMoves);
}

// Empty parts are kept, so that each entry stays at the position of its level: "4,,6" gives "4",
// "" and "6". Empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(separator, begin);
        parts.emplace_back(
            text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) return parts;
        begin = end + 1;
    }
}

// Blanks and line breaks around an entry are ignored, but the rest must be a whole number from 0
// to kMaxMoves. " 12\n" gives 12, while "12a", "-3" and an empty entry give nothing.
std::optional<int> ParseCount(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    // Blank text must stop here: taking a substring from npos would throw.
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, last - first + 1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > kMaxMoves)
        return std::nullopt;
    return value;
}

void FlyIn(GameObject* star) {
    if (star == nullptr) return;
    star->transform().SetLocalScale(Vector3::Zero());
    Tween::Scale(star->transform(), Vector3::One(), kStarFlySeconds).SetEase(eEase::OUT_BOUNCE).SetRealTime();
}
}  // namespace

// The section is both the theme's place in the moves table and its index in bannerSprites, so the
// two must keep the same order. An unknown theme falls back to section 0.
int LevelEnd::ThemeSection(std::string_view theme) {
    if (theme == "Enemies") return 1;
    if (theme == "Traps") return 2;
    return 0;
}

// Swipes allowed above the best count. With a best of 10, "Traps" gives three stars up to 11 and
// two up to 12; "Enemies" gives them up to 13 and 15.
int LevelEnd::ThreeStarMargin(std::string_view theme) {
    if (theme == "Enemies") return 3;
    if (theme == "Traps") return 1;
    return 2;
}

int LevelEnd::TwoStarMargin(std::string_view theme) { return theme == "Traps" ? 2 : 5; }

// Both limits are inclusive, and the three-star limit must not exceed the other. With limits 12
// and 15, 12 swipes earn three stars, 13 to 15 earn two and 16 earn one.
int LevelEnd::StarsFor(int moves, int threeStarsMoves, int twoStarsMoves) {
    if (moves <= threeStarsMoves) return 3;
    if (moves > twoStarsMoves) return 1;
    return 2;
}

void LevelEnd::OnStart() {
    // A stored level beyond the levels stays one, without reaching the integer limits.
    levelIndex = std::clamp(Prefs::GetInt(PreferenceKeys::kLevelSelected, 1), 0, kLastLevel + 1);
    themeName = Prefs::GetString(PreferenceKeys::kThemeSelected, "Classic");
    // Needs levelIndex already read, since it decides what the next-level button does.
    WireButtons();
    if (banner != nullptr) {
        if (auto* label = banner->gameObject().GetComponentInChildren<Text>(true)) {
            label->text = Translation::Format(_("Level {0}"), levelIndex);
        }
    } else {
        Log::Info("Banner completed not found");
    }
    const int section = ThemeSection(themeName);
    // Sets bestMovesCurrentLevel, from which both limits below are derived.
    ReadBestMoves(section);
    threeStarsMoves = bestMovesCurrentLevel + ThreeStarMargin(themeName);
    twoStarsMoves = bestMovesCurrentLevel + TwoStarMargin(themeName);
    if (banner != nullptr) banner->sprite = bannerSprites[static_cast<std::size_t>(section)];
    SoundManager::Get().PlayCameraSlideSound();

    const int moves = StoredMoves();
    const int stars = StarsFor(moves, threeStarsMoves, twoStarsMoves);
    // The left star is left alone here, because even the poorest result earns one star.
    if (starMiddle != nullptr) starMiddle->SetActive(stars >= 2);
    if (starRight != nullptr) starRight->SetActive(stars == 3);
    // The save counts levels from zero, unlike the statistics below: level 1 goes in as 0 here and
    // as 1 there.
    UserData::Instance().CompleteLevel(themeName, levelIndex - 1, stars);
    StartRoutine(stars == 3 ? ThreeStar() : stars == 2 ? TwoStar() : OneStar());
    // The trigger name is made from the count, so the animator needs "1star", "2star" and "3star".
    if (auto* animator = gameObject().GetComponent<Animator>())
        animator->SetTrigger(std::to_string(stars) + "star");
    PlayStats::Instance().LevelPlayed(themeName, levelIndex);
}

void LevelEnd::WireButtons() {
    if (buttonMenu != nullptr) {
        buttonMenu->onClick.AddListener([this] { OnMenuClicked(); });
    } else {
        Log::Info("Button Menu Completed not found");
    }
    if (buttonReplay != nullptr) {
        buttonReplay->onClick.AddListener([this] { OnReplayClicked(); });
    } else {
        Log::Info("Button Replay not found");
    }
    if (buttonNextLevel == nullptr) {
        Log::Info("Button Next Level not found");
    } else if (levelIndex < kLastLevel) {
        buttonNextLevel->onClick.AddListener([this] { OnNextLevelClicked(); });
    } else {
        // On the last level, or a stored one beyond it, there is nothing to advance to, so the
        // same button returns to the level selection.
        buttonNextLevel->onClick.AddListener([this] { OnLastLevelClicked(); });
    }
}

// The table holds one section per theme, split by semicolons, with one count per level, split by
// commas. From "5,7;6,9", section 1 and level 2 give entry 1, which is 9.
void LevelEnd::ReadBestMoves(int section) {
    movesStrings = Split(movesTextAsset, ';');
    levelMovesTheme.clear();
    std::optional<int> best;
    if (static_cast<std::size_t>(section) < movesStrings.size()) {
        levelMovesTheme = Split(movesStrings[static_cast<std::size_t>(section)], ',');
        // A stored level of 0 makes this -1, so the sign is checked before the cast to an unsigned
        // index.
        const int entry = levelIndex - 1;
        if (entry >= 0 && static_cast<std::size_t>(entry) < levelMovesTheme.size()) {
            best = ParseCount(levelMovesTheme[static_cast<std::size_t>(entry)]);
        }
    }
    if (best) {
        bestMovesCurrentLevel = *best;
        return;
    }
    // A table without this level must not cost the child stars: the swipes made count as
    // the best.
    Log::Error("No best move count for " + themeName + " level " + std::to_string(levelIndex));
    // Every margin is at least 1, so this fallback always leads to three stars.
    bestMovesCurrentLevel = StoredMoves();
}

Routine LevelEnd::OneStar() { return Fanfare(1); }
Routine LevelEnd::TwoStar() { return Fanfare(2); }
Routine LevelEnd::ThreeStar() { return Fanfare(3); }

// Plays the applause after 1 second, then sends the stars in from the left at about 2.33, 2.63 and
// 2.93 seconds. Each sparkle sounds halfway through a star's 0.3-second flight, and the next star
// sets off as that flight ends. The count must not exceed the three entries of the array.
Routine LevelEnd::Fanfare(int stars) {
    const std::array<GameObject*, 3> shown{starLeft, starMiddle, starRight};
    // All stars shrink to nothing before the first wait, so none shows at full size before its
    // turn.
    for (GameObject* star : shown) {
        if (star != nullptr) star->transform().SetLocalScale(Vector3::Zero());
    }
    co_await WaitRealSeconds(1.0F);
    SoundManager::Get().PlayClappingSound();
    co_await WaitRealSeconds(1.33F);
    for (int star = 0; star < stars; ++star) {
        if (star > 0) co_await WaitRealSeconds(0.15F);
        SoundManager::Get().PlayStarComingSound();
        FlyIn(shown[static_cast<std::size_t>(star)]);
        co_await WaitRealSeconds(0.15F);
        SoundManager::Get().PlayStarSparkleSound();
    }
}

void LevelEnd::LoadScene(std::string_view sceneName) {
    if (Ads::instance != nullptr) Ads::instance->PlayInterstitialAd();
    Time::SetTimeScale(1.0F);
    // Only the way back to the level selection raises the music; a replay leaves its volume as it
    // is.
    if (sceneName == MenuSceneNames::kLevelSelect) SoundManager::Get().RaiseBgMusicVolume();
    SceneManager::LoadScene(sceneName);
}

void LevelEnd::ReloadScene() {
    Time::SetTimeScale(1.0F);
    LoadScene(MazeSceneNames::kGameplay);
}

void LevelEnd::OnMenuClicked() {
    SoundManager::Get().PlayButtonSound();
    Analytics::SelectContent(kButtonEvent, "menu_button");
    LoadScene(MenuSceneNames::kLevelSelect);
}

void LevelEnd::OnReplayClicked() {
    SoundManager::Get().PlayButtonSound();
    Analytics::SelectContent(kButtonEvent, "replay_button");
    ReloadScene();
}

void LevelEnd::OnNextLevelClicked() {
    if (Ads::instance != nullptr) Ads::instance->PlayInterstitialAd();
    SoundManager::Get().PlayButtonSound();
    Analytics::SelectContent(kButtonEvent, "next_level_button");
    // Stored before the scene loads, because the level to play is read back from this key. The
    // button gets this handler only below kLastLevel, so the new value never passes the last
    // level.
    Prefs::SetInt(PreferenceKeys::kLevelSelected, levelIndex + 1);
    Time::SetTimeScale(1.0F);
    SceneManager::LoadScene(MazeSceneNames::kGameplay);
}

// Reports the same button name as an ordinary advance, but leaves the stored level unchanged.
void LevelEnd::OnLastLevelClicked() {
    SoundManager::Get().PlayButtonSound();
    Analytics::SelectContent(kButtonEvent, "next_level_button");
    LoadScene(MenuSceneNames::kLevelSelect);
}
