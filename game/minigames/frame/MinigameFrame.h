#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/Input.h"
#include "game/minigames/frame/HowToPlayHand.h"
#include "game/minigames/frame/MinigameFrameSettings.h"
#include "game/scenenames/MenuSceneNames.h"
#include "game/services/PausableGame.h"
#include "game/services/stats/PlayStats.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;

// The frame every minigame controller carries: adverts and music at the start, the back key,
// the pause panel, the end panel with its stars, replay and exit, and the loading panel that
// may show a full-screen advert before the scene changes. A controller derives from it and
// fills in the hooks; the frame owns the behaviour's OnCreate, OnStart and Update.
//
// Scene layout relied on (children counted from 0): endPanel child 0 is the card, which
// carries the star Animator ("0star" to "3star"); the card's headline, exit and replay
// children sit where MinigameFrameSettings says. pausePanel child 0 is the card; its child 1
// is the exit button and child 2 the resume button.
class MinigameFrame : public Behaviour, public PausableGame {
public:
    static constexpr std::string_view kReplayValue = "replay_button";
    static constexpr std::string_view kLoadingPanelPath = "Prefabs/UI/PanelLoading";
    static constexpr int kStartingLives = 3;
    // Star routines: the card's star animation lands its first star after these two waits,
    // then each sparkle follows its star and the next star its sparkle by 0.15 s.
    static constexpr float kStarsFirstWait = 1.0F;
    static constexpr float kStarsSecondWait = 1.33F;
    static constexpr float kStarStepSeconds = 0.15F;

    GameObject* endPanel = nullptr;
    GameObject* pausePanel = nullptr;
    // Found on creation by the tag "Canvas".
    GameObject* mainCanvas = nullptr;
    // Made on creation from kLoadingPanelPath under mainCanvas.
    GameObject* panelLoading = nullptr;

    // Games with lives (magician, planets, jump). The first child of each heart is its
    // filled picture.
    std::int32_t lives = kStartingLives;
    GameObject* heart3 = nullptr;
    GameObject* heart2 = nullptr;
    GameObject* heart1 = nullptr;

    // Games with a progress bar (racing, magician, planets, jump).
    RectTransform* progressFill = nullptr;
    float progressBarWidth = 0.0F;
    // Magician and jump: the bar whose second child is the fill.
    GameObject* progressBar = nullptr;

    void OnCreate() final;
    void OnStart() final;
    void Update() final;

    // The pause button of the heads-up display and the back key.
    void ShowPausePanel();
    void HidePausePanel();
    // The pause panel shown and hidden without the button's click, for a panel over the game.
    bool PauseForPanel() final;
    void ResumeAfterPanel() final;
    // Leaves the scene with the time scale back at 1, through the loading panel (and its
    // full-screen advert) when an advert is ready.
    void LoadSceneOnClick(const std::string& scene);

    // The star sounds in time with the card's star animation; waits in scaled time.
    Routine OneStar();
    Routine TwoStar();
    Routine ThreeStar();

    const MinigameFrameSettings& settings() const { return frameSettings; }
    // No pause panel, end panel or loading panel is showing: the game's own keys are its own.
    bool Playing() const;
    // The hand that shows how the game is played; null for a game without lessons.
    HowToPlayHand* HowToPlay() const { return hand; }

protected:
    explicit MinigameFrame(MinigameFrameSettings settings);

    // The minigame's own set-up, after the frame's panels and buttons are in place.
    virtual void SetUpMinigame() {}
    // When first enabled, after the frame's advert and music calls.
    virtual void StartMinigame() {}
    // Each frame, after the back key has been handled.
    virtual void UpdateMinigame() {}
    virtual void OnPaused() {}
    virtual void OnResumed() {}
    // The pause panel's exit, before the scene is left.
    virtual void OnLeavingFromPause() {}
    virtual void PlayEndPanelComingLoseSound() {}
    virtual void PlayLifeLostSound() {}
    // What the hand shows, asked once the game has started; none leaves the hand out.
    virtual std::vector<HandLesson> HowToPlayLessons() { return {}; }
    // Whether the game waits for the child's input now (the frame adds: no panel open).
    virtual bool AwaitsPlayerInput() const { return true; }

    // A press of one of the game's own keys (racing's arrows, a hop's space), read through the
    // frame so that a pause stops every game's keys alike: while the game plays, the key is
    // kept from the focus and its press is the game's; under the pause, end or loading panel
    // it is the panel's alone. A key still held when play resumes counts once pressed anew.
    bool PlayKeyDown(eKey key);

    GameObject* EndCard() const;
    // The Text (or Image) on a child of the end panel's card, or null.
    Text* EndCardText(int childIndex) const;
    Image* EndCardImage(int childIndex) const;
    Text* Headline() const { return EndCardText(frameSettings.HeadlineIndex()); }
    // Sets "0star" to "3star" on the card's animator: a trigger, or true for boolean cards.
    void SetStarParameter(std::string_view parameter);
    // Starts OneStar, TwoStar or ThreeStar; nothing for 0.
    void StartStarRoutine(int stars);
    // Applies the three-lives rule to the open end panel: headline, star parameter, opening
    // sound and star routine. Returns the stars given.
    int ApplyThreeLivesRule();
    // One life fewer: hides the lost heart's filled picture and plays the life-lost sound.
    // Does nothing once no life is left.
    void LoseLife();

    void MeasureProgressBarWidth();
    // Sets the fill's width to fraction x progressBarWidth, keeping its height. True when the
    // fraction is exactly 1 (the bar is full).
    bool SetProgressFraction(float fraction);
    // The furthest the bar has gone in this game, in whole percent.
    [[nodiscard]] int FurthestPercent() const;
    // Counts the game just ended in the grown-ups' figures.
    static void RecordEnd(PlayStats::eMinigame game, PlayStats::eOutcome outcome, std::int64_t result);

private:
    void HandleBackKey();
    void WireButton(GameObject* panel, int cardChild, const char* what, void (MinigameFrame::*action)());
    void LeaveFromEndPanel() { LoadSceneOnClick(std::string(MenuSceneNames::kMinigamesPage)); }
    void Replay();
    void LeaveFromPausePanel();
    Routine Stars(int count);
    Routine MeasureProgressBarWidthNextFrame();
    Animator* CardAnimator() const;

    bool FrameAwaitsInput() const;

    MinigameFrameSettings frameSettings;
    float furthestProgress = 0.0F;
    HowToPlayHand* hand = nullptr;
};
