/*
 * Runs the shell around a minigame, from the advert and music calls at the start to the stars,
 * replay and exit at the end, while the derived game fills in hooks. OnCreate() connects the
 * panels before the game's own set-up, OnStart() starts the game and then adds the hand, and
 * Update() reads the back and pause keys before the game's step. No separate pause flag is kept:
 * Playing() derives the state from the active panels, and the pause code changes the time scale
 * along with the pause panel.
 */
#include "game/minigames/frame/MinigameFrame.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Translation.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/frame/MinigamePanels.h"
#include "game/services/PanelLoading.h"
#include "game/services/SoundManager.h"
#include "game/services/ads/Ads.h"
#include "game/services/analytics/Analytics.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr int kPauseExitIndex = 1;
constexpr int kPauseResumeIndex = 2;

// Gives null when the panel, its card or the card's child is missing, so callers test one pointer.
// A card with 5 children answers 0 to 4; index must not be negative.
GameObject* CardChild(GameObject* panel, int index) {
    if (panel == nullptr || panel->childCount() <= MinigamePanels::kCardChild) return nullptr;
    GameObject& card = panel->GetChild(MinigamePanels::kCardChild);
    return index < card.childCount() ? &card.GetChild(index) : nullptr;
}

float WidthOf(const GameObject* object) {
    const RectTransform* frame = object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
    return frame != nullptr ? frame->rect().width : 0.0F;
}
}  // namespace

MinigameFrame::MinigameFrame(MinigameFrameSettings settings) : frameSettings(std::move(settings)) {}

void MinigameFrame::OnCreate() {
    mainCanvas = GameObject::FindWithTag("Canvas");
    if (mainCanvas == nullptr) Log::Error("Canvas not found");
    // Without the template or the canvas panelLoading stays null, and LoadSceneOnClick() then
    // changes the scene directly.
    if (const std::optional<Template> panel = Resources::LoadTemplate(kLoadingPanelPath);
        panel && mainCanvas) {
        panelLoading = &GameObject::Instantiate(*panel, *mainCanvas);
    }
    WireButton(endPanel, frameSettings.ExitButtonIndex(), "End panel exit",
               &MinigameFrame::LeaveFromEndPanel);
    WireButton(endPanel, frameSettings.ReplayButtonIndex(), "End panel replay", &MinigameFrame::Replay);
    WireButton(pausePanel, kPauseExitIndex, "Pause panel exit", &MinigameFrame::LeaveFromPausePanel);
    WireButton(pausePanel, kPauseResumeIndex, "Pause panel resume", &MinigameFrame::HidePausePanel);
    SetUpMinigame();
}

void MinigameFrame::WireButton(GameObject* panel, int cardChild, const char* what,
                               void (MinigameFrame::*action)()) {
    // A missing panel, child or Button ends in the same log line and return, so the remaining
    // buttons are still wired.
    GameObject* child = CardChild(panel, cardChild);
    Button* button = child != nullptr ? child->GetComponent<Button>() : nullptr;
    if (button == nullptr) {
        Log::Error(std::string("Button ") + what + " not found");
        return;
    }
    // The listener keeps a plain pointer to this frame, so the frame must outlive the button's
    // clicks.
    button->onClick.AddListener([this, action] { (this->*action)(); });
}

void MinigameFrame::OnStart() {
    if (Ads* ads = Ads::instance; ads != nullptr) {
        if (frameSettings.airHockeyBanner) {
            ads->RequestBannerAirHockey();
            if (ads->IsBannerActiveAirHockey()) ads->MoveTopHUDAirHockey();
        } else {
            ads->RequestBanner();
            if (ads->IsBannerActive()) ads->MoveTopHUD();
        }
        ads->RequestInterstitialAd();
    }
    // The menu music stays off for the whole minigame; the minigames page restarts it.
    SoundManager::Get().PauseBgMusic();
    // Measuring at once makes progressBarWidth ready for StartMinigame(). Under the two next-frame
    // rules it is still 0 there, and a fraction set that early gives a fill of width 0.
    switch (frameSettings.progressBarRule) {
        case eProgressBarRule::NONE:
            break;
        case eProgressBarRule::FILL_PARENT_AT_ONCE:
            MeasureProgressBarWidth();
            break;
        case eProgressBarRule::FILL_PARENT_NEXT_FRAME:
        case eProgressBarRule::FOUR_FIFTHS_OF_BAR_PARENT_NEXT_FRAME:
            StartRoutine(MeasureProgressBarWidthNextFrame());
            break;
    }
    StartMinigame();
    if (mainCanvas != nullptr) {
        std::vector<HandLesson> lessons = HowToPlayLessons();
        if (!lessons.empty()) {
            hand =
                &HowToPlayHand::Add(*mainCanvas, std::move(lessons), [this] { return FrameAwaitsInput(); });
        }
    }
}

bool MinigameFrame::FrameAwaitsInput() const { return Playing() && AwaitsPlayerInput(); }

void MinigameFrame::Update() {
    // The back key wins when both keys go down in one frame. It also closes the pause panel,
    // whereas the pause key only opens it.
    if (Input::GetKeyDown(eKey::ESCAPE)) {
        HandleBackKey();
    } else if (Input::GetKeyDown(eKey::PAUSE) && Playing()) {
        ShowPausePanel();
    }
    // This runs under an open panel too, so a game that must stand still there has to ask
    // Playing() or take its keys through PlayKeyDown().
    UpdateMinigame();
}

bool MinigameFrame::Playing() const {
    // A panel that was never set counts as closed and does not stop play.
    for (const GameObject* panel : {panelLoading, endPanel, pausePanel}) {
        if (panel != nullptr && panel->activeSelf()) return false;
    }
    return true;
}

bool MinigameFrame::PlayKeyDown(eKey key) {
    if (!Playing()) return false;
    KeyFocus::KeepForPlay({key});
    return Input::GetKeyDown(key);
}

void MinigameFrame::HandleBackKey() {
    // The way out is already taken: the scene changes when the panel's time is up.
    if (panelLoading != nullptr && panelLoading->activeSelf()) return;
    // The end panel is tested before the pause panel, so if both are open the back key leaves the
    // scene instead of resuming.
    if (endPanel != nullptr && endPanel->activeSelf()) {
        // Straight back to the page: the game is over, so no advert interrupts the way out.
        Time::SetTimeScale(1.0F);
        SoundManager::Get().PlayButtonSound();
        SceneManager::LoadScene(MenuSceneNames::kMinigamesPage);
    } else if (pausePanel != nullptr && pausePanel->activeSelf()) {
        HidePausePanel();
    } else {
        ShowPausePanel();
    }
}

void MinigameFrame::ShowPausePanel() {
    SoundManager::Get().PlayButtonSound();
    Time::SetTimeScale(0.0F);
    if (pausePanel != nullptr) pausePanel->SetActive(true);
    OnPaused();
}

void MinigameFrame::HidePausePanel() {
    SoundManager::Get().PlayButtonSound();
    Time::SetTimeScale(1.0F);
    if (pausePanel != nullptr) pausePanel->SetActive(false);
    OnResumed();
}

// False means nothing was changed: a panel is already open, or there is no pause panel to show.
bool MinigameFrame::PauseForPanel() {
    if (!Playing() || pausePanel == nullptr) return false;
    Time::SetTimeScale(0.0F);
    pausePanel->SetActive(true);
    OnPaused();
    return true;
}

void MinigameFrame::ResumeAfterPanel() {
    // With the pause panel closed this does nothing, so a second call neither touches the time
    // scale nor repeats OnResumed().
    if (pausePanel == nullptr || !pausePanel->activeSelf()) return;
    Time::SetTimeScale(1.0F);
    pausePanel->SetActive(false);
    OnResumed();
}

void MinigameFrame::LoadSceneOnClick(const std::string& scene) {
    // Coming from the pause panel the scale is still 0, so it is restored before either way out.
    Time::SetTimeScale(1.0F);
    SoundManager::Get().PlayButtonSound();
    PanelLoading* loading = panelLoading != nullptr ? panelLoading->GetComponent<PanelLoading>() : nullptr;
    if (Ads::instance != nullptr && Ads::instance->HasInterstitialAd() && loading != nullptr) {
        // Once this panel is active, Playing() is false and HandleBackKey() returns early, so the
        // back key cannot start a second way out.
        panelLoading->SetActive(true);
        loading->SceneToLoad(scene);
    } else {
        SceneManager::LoadScene(scene);
    }
}

void MinigameFrame::Replay() {
    Analytics::SelectContent(frameSettings.replayEventKey, kReplayValue);
    LoadSceneOnClick(frameSettings.sceneName);
}

void MinigameFrame::LeaveFromPausePanel() {
    OnLeavingFromPause();
    LoadSceneOnClick(std::string(MenuSceneNames::kMinigamesPage));
}

Routine MinigameFrame::OneStar() { return Stars(1); }
Routine MinigameFrame::TwoStar() { return Stars(2); }
Routine MinigameFrame::ThreeStar() { return Stars(3); }

// In scaled time the first star sounds at 2.33 s and its sparkle at 2.48 s; the second pair
// follows at 2.63 s and 2.78 s, the third at 2.93 s and 3.08 s.
Routine MinigameFrame::Stars(int count) {
    co_await WaitSeconds(kStarsFirstWait);
    co_await WaitSeconds(kStarsSecondWait);
    for (int star = 0; star < count; ++star) {
        if (star > 0) co_await WaitSeconds(kStarStepSeconds);
        SoundManager::Get().PlayStarComingSound();
        co_await WaitSeconds(kStarStepSeconds);
        SoundManager::Get().PlayStarSparkleSound();
    }
}

void MinigameFrame::StartStarRoutine(int stars) {
    // At most one of the three tests holds, so a single routine starts; a count above 3 is played
    // as 3.
    if (stars == 1) StartRoutine(OneStar());
    if (stars == 2) StartRoutine(TwoStar());
    if (stars >= 3) StartRoutine(ThreeStar());
}

GameObject* MinigameFrame::EndCard() const {
    return endPanel != nullptr && endPanel->childCount() > MinigamePanels::kCardChild
               ? &endPanel->GetChild(MinigamePanels::kCardChild)
               : nullptr;
}

Text* MinigameFrame::EndCardText(int childIndex) const {
    GameObject* child = CardChild(endPanel, childIndex);
    return child != nullptr ? child->GetComponent<Text>() : nullptr;
}

Image* MinigameFrame::EndCardImage(int childIndex) const {
    GameObject* child = CardChild(endPanel, childIndex);
    return child != nullptr ? child->GetComponent<Image>() : nullptr;
}

Animator* MinigameFrame::CardAnimator() const {
    GameObject* card = EndCard();
    return card != nullptr ? card->GetComponent<Animator>() : nullptr;
}

void MinigameFrame::SetStarParameter(std::string_view parameter) {
    Animator* animator = CardAnimator();
    if (animator == nullptr) {
        Log::Error("End panel card has no animator");
        return;
    }
    // The call has to match how the card's animator declares the parameter, which the settings
    // state for each game.
    if (frameSettings.booleanStarParameters) {
        animator->SetBool(parameter, true);
    } else {
        animator->SetTrigger(parameter);
    }
}

int MinigameFrame::ApplyThreeLivesRule() {
    struct Result {
        int stars;
        const char* parameter;
        const char* headline;
    };
    // One life left still earns two stars.
    static constexpr Result kByLives[] = {{1, "1star", N_("Try Again !")},
                                          {2, "2star", N_("Missed Twice")},
                                          {2, "2star", N_("Missed Once")},
                                          {3, "3star", N_("Super !")}};
    // Clamping keeps the index inside the table: -1 reads entry 0 and 5 reads entry 3. The table
    // needs kStartingLives + 1 entries, so a change to that constant needs a matching row.
    const int index = lives < 0 ? 0 : (lives > kStartingLives ? kStartingLives : lives);
    const Result& result = kByLives[index];
    // The table holds the texts only marked by N_; the translation is looked up here, when the
    // headline is shown.
    if (Text* headline = Headline()) headline->text = _(result.headline);
    SetStarParameter(result.parameter);
    // Only an end without lives plays the game's own losing sound, though it still earns one star.
    // One life left reads entry 1 and gives two stars with the camera slide.
    if (index == 0) {
        PlayEndPanelComingLoseSound();
    } else {
        SoundManager::Get().PlayCameraSlideSound();
    }
    StartStarRoutine(result.stars);
    return result.stars;
}

void MinigameFrame::LoseLife() {
    if (lives <= 0) return;
    // The heart is chosen before the count drops: with 3 lives heart3 empties and 2 remain.
    // Decrementing first would empty heart2 instead.
    GameObject* lost = lives == 3 ? heart3 : (lives == 2 ? heart2 : heart1);
    --lives;
    // Only the filled picture is hidden, so the rest of the heart stays. A heart that is not set
    // still costs the life and plays the sound.
    if (lost != nullptr && lost->childCount() > MinigamePanels::kHeartFullChild)
        lost->GetChild(MinigamePanels::kHeartFullChild).SetActive(false);
    PlayLifeLostSound();
}

void MinigameFrame::MeasureProgressBarWidth() {
    if (frameSettings.progressBarRule == eProgressBarRule::FOUR_FIFTHS_OF_BAR_PARENT_NEXT_FRAME) {
        const float width = WidthOf(progressBar != nullptr ? progressBar->parent() : nullptr);
        // Four fifths of the parent's width: 500 gives 500 - 100 = 400.
        progressBarWidth = width - width / 5.0F;
    } else {
        progressBarWidth = WidthOf(progressFill != nullptr ? progressFill->gameObject().parent() : nullptr);
    }
}

Routine MinigameFrame::MeasureProgressBarWidthNextFrame() {
    // The width stays 0 until this wait is over and the parent is measured.
    co_await NextFrame();
    MeasureProgressBarWidth();
}

bool MinigameFrame::SetProgressFraction(float fraction) {
    // The record never falls and stays within 0 to 1: after 0.6, a call with 0.4 leaves it at 0.6.
    furthestProgress = std::max(furthestProgress, std::clamp(fraction, 0.0F, 1.0F));
    if (progressFill != nullptr) {
        const float wanted = fraction * progressBarWidth;
        // Adds the missing width instead of assigning it. With progressBarWidth 400 and fraction
        // 0.25 the fill should be 100 wide, so one now 60 wide grows by 40.
        progressFill->sizeDelta.x += wanted - progressFill->rect().width;
    }
    return fraction == 1.0F;
}

int MinigameFrame::FurthestPercent() const {
    // Rounds to the nearest percent rather than cutting off: 0.426 becomes 43.
    return static_cast<int>(std::lround(furthestProgress * 100.0F));
}

void MinigameFrame::RecordEnd(PlayStats::eMinigame game, PlayStats::eOutcome outcome, std::int64_t result) {
    PlayStats::Instance().MinigameEnded(game, outcome, result);
}
