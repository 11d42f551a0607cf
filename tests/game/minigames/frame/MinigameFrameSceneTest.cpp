/*
 * Checks the shared frame of the minigames: pausing, the end card, lives, the progress bar, and
 * the ways out and back in, with their adverts and analytics events. Many tests run it through a
 * bare probe controller in a scene built here by hand; others open the real minigame scenes. An
 * opener boots the app anew with test advert networks, opens the scene, and leaves the test to
 * step frames, tap or press keys and read back state, recorded sounds and logs. Booting afresh
 * lets one test open many scenes in a loop, with its counts starting over at each opening. Game
 * time and stepped time are told apart on purpose, since pausing sets the time scale to zero while
 * the loading panel goes on counting.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/frame/MinigameFrame.h"
#include "game/minigames/frame/MinigamePanels.h"
#include "game/services/SoundManager.h"
#include "game/ui/UiBuilder.h"
#include "tests/game/minigames/frame/MinigameSceneFixture.h"
#include "tests/game/services/ads/AdsTestNetworks.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {
// The source name passed to Plays and PlayTimes, which keeps their counts to sounds recorded under
// it.
constexpr std::string_view kGlobal = "SoundManager";
// One step at 60 frames a second, in seconds. The star timings allow two of these as tolerance,
// about 0.033.
constexpr float kFrame = 1.0F / 60.0F;

// A minigame controller with nothing but the frame, counting its hooks.
class ProbeMinigame final : public MinigameFrame {
public:
    // The using-declarations below lift members of the frame into this public section, so that
    // tests can call them on a probe directly.
    explicit ProbeMinigame(MinigameFrameSettings settings) : MinigameFrame(std::move(settings)) {}

    using MinigameFrame::ApplyThreeLivesRule;
    using MinigameFrame::Headline;
    using MinigameFrame::LoseLife;
    using MinigameFrame::SetProgressFraction;

    // The counts live in the controller, so a scene loaded anew, which makes a new probe, begins
    // again at zero.
    int paused = 0;
    int resumed = 0;
    int leavingFromPause = 0;
    int loseSounds = 0;
    int lifeLostSounds = 0;
    int spacePresses = 0;

protected:
    // Asks PlayKeyDown and not the raw input, so the count tells which presses the frame lets
    // through to the game.
    void UpdateMinigame() override {
        if (PlayKeyDown(eKey::SPACE)) ++spacePresses;
    }
    void OnPaused() override { ++paused; }
    void OnResumed() override { ++resumed; }
    void OnLeavingFromPause() override { ++leavingFromPause; }
    // This hook and the next count and play nothing. The tests therefore read them from the
    // probe's counters, while other sounds are looked up with Plays.
    void PlayEndPanelComingLoseSound() override { ++loseSounds; }
    void PlayLifeLostSound() override { ++lifeLostSounds; }
};

// Builds the empty heart with the full one as its first child. The lives test reads that child by
// index 0, so anything added to the heart must come after it.
GameObject& AddHeart(const char* name, GameObject& hudBar, float x) {
    Image& heart =
        UiBuilder::AddPicture(name, hudBar, "Minigames/HeartEmpty", {0.0F, 0.5F}, {x, 0.0F}, {120, 120});
    // Losing a life hides this child and leaves its parent active, so the empty heart remains
    // where the full one was.
    UiBuilder::AddPicture("filled", heart.gameObject(), "Minigames/HeartFull", UiBuilder::kCentre, {},
                          {120, 120});
    return heart.gameObject();
}

// A minigame scene with the frame's heads-up display, hearts, a progress bar (1000 units
// wide holder, 820 units wide bar) and panels.
void BuildProbeScene(const MinigameFrameSettings& settings, bool withPausePanel) {
    // The builder runs anew at each load of the scene, replays included, so it must keep no state
    // between runs.
    UiBuilder::AddCamera(Color::White());
    GameObject& canvas = UiBuilder::AddCanvas();
    // The probe is made before the pieces it points to: its hearts, bar and panels are assigned
    // below, after AddComponent has returned.
    auto& probe = GameObject::Create("Probe").AddComponent<ProbeMinigame>(settings);
    GameObject& hudBar = MinigamePanels::BuildTopHud(canvas);
    // The listener holds the probe by reference, which works because button and probe belong to
    // the same scene.
    MinigamePanels::AddPauseButton(hudBar).onClick.AddListener([&probe] { probe.ShowPausePanel(); });
    probe.heart1 = &AddHeart("heart1", hudBar, 100.0F);
    probe.heart2 = &AddHeart("heart2", hudBar, 230.0F);
    probe.heart3 = &AddHeart("heart3", hudBar, 360.0F);
    RectTransform& holder =
        UiBuilder::AddPanel("progressHolder", canvas, UiBuilder::kCentre, {0, 500}, {1000, 100});
    RectTransform& bar =
        UiBuilder::AddPanel("progressBar", holder.gameObject(), UiBuilder::kCentre, {}, {820, 100});
    UiBuilder::AddPanel("progressFrame", bar.gameObject(), UiBuilder::kCentre, {}, {820, 100});
    // Anchored and pivoted at the left middle, the fill starts at the bar's left edge and grows to
    // the right as its width rises from 0; a centred pivot would make it spread both ways.
    RectTransform& fill = UiBuilder::AddPanel("progressFill", bar.gameObject(), {0.0F, 0.5F}, {}, {0, 60});
    fill.pivot = {0.0F, 0.5F};
    probe.progressBar = &bar.gameObject();
    probe.progressFill = &fill;
    // Without the panel the field stays as the controller made it, which is how the test of
    // missing buttons gets a frame that has no pause buttons to find.
    if (withPausePanel) probe.pausePanel = &MinigamePanels::BuildPausePanel(canvas);
    probe.endPanel = &MinigamePanels::BuildEndPanel(canvas, settings);
}

// The real scenes, by name, for tests that must see the minigames' own layouts and panels.
constexpr const char* kMinigameScenes[] = {"Game1RacingScene", "Game2MagicianScene",  "Game3PlanetsScene",
                                           "Game4JumpScene",   "Game5TicTacToeScene", "Game6AirHockeyScene"};

// The settings alone, for running the probe under each minigame's rules without loading that
// minigame's content.
std::vector<MinigameFrameSettings> AllMinigames() {
    return {MinigameFrameSettings::Racing(),    MinigameFrameSettings::Magician(),
            MinigameFrameSettings::Planets(),   MinigameFrameSettings::Jump(),
            MinigameFrameSettings::TicTacToe(), MinigameFrameSettings::AirHockey()};
}
}  // namespace

// Fixture for the frame's tests. One of the two openers must run before MakeAdvertReady or
// AdvertsShown, since both go through networks and ads, which are null until then; a test that
// calls Boot itself leaves them so.
class MinigameFrameTest : public MinigameSceneFixture {
protected:
    // Opens a probe minigame under the settings' scene name, with steerable advert networks.
    void OpenProbe(const MinigameFrameSettings& settings = MinigameFrameSettings::Magician(),
                   bool withPausePanel = true) {
        // The order matters: the adverts are created on the booted app and the new networks, and
        // get one frame before the scene opens and the frame begins to ask for banner and advert.
        Boot();
        networks = std::make_unique<TestAdNetworks>();
        ads = &CreateAds(*app, *networks);
        app->StepFrames(1);
        sceneName = settings.sceneName;
        // Settings and flag are captured by value because the builder outlives this call: a replay
        // loads the same scene name again and must build the same probe.
        SceneManager::Register(sceneName,
                               [settings, withPausePanel] { BuildProbeScene(settings, withPausePanel); });
        Open(sceneName);
    }

    // Opens one of the six real minigames, with steerable advert networks, and returns its
    // controller. Four in a row starts without its rules panel, which would cover the card.
    MinigameFrame& OpenMinigame(std::string_view scene) {
        Boot();
        networks = std::make_unique<TestAdNetworks>();
        ads = &CreateAds(*app, *networks);
        app->StepFrames(1);
        // The flag is static and is read by the scene as it starts, so it has to be set before
        // Open.
        Game5TicTacToeBoard::hasTutorialShown = true;
        sceneName = std::string(scene);
        Open(scene);
        app->StepFrames(2);
        auto* frame = GameObject::FindObjectOfType<MinigameFrame>();
        EXPECT_NE(frame, nullptr) << scene;
        return *frame;
    }

    // Marks the video as available in the child-safe network, then makes sure the adverts see it.
    // Without that check, a test expecting no advert could pass just because none was ready.
    void MakeAdvertReady() {
        networks->childSafe.available.insert({ChildSafeAdNetwork::eKind::VIDEO, ads->videoAdID});
        ASSERT_TRUE(ads->HasInterstitialAd());
    }
    // Counts plays that reached the network's log, not requests made to the adverts. The networks
    // are made anew by the openers, so the count covers one opening.
    int AdvertsShown() const {
        return networks->log->Count("childSafe.Play video " + std::to_string(ads->videoAdID));
    }

    static ProbeMinigame& Probe() {
        auto* probe = GameObject::FindObjectOfType<ProbeMinigame>();
        EXPECT_NE(probe, nullptr);
        return *probe;
    }
    // A null object counts as not shown, so a panel that was never built needs no separate check.
    // It looks at the object's own flag and not at its parents'.
    static bool Shows(const GameObject* object) { return object != nullptr && object->activeSelf(); }
    // The card is the end panel's first child and carries the animator; the panel itself is just
    // what holds it.
    static Animator& CardAnimator() { return *Probe().endPanel->GetChild(0).GetComponent<Animator>(); }

    // Activates the panel directly, without playing a game to its end, then gives the card one
    // frame before the test taps or presses a key.
    void OpenEndPanel() {
        Probe().endPanel->SetActive(true);
        app->StepFrames(1);
    }

    std::unique_ptr<TestAdNetworks> networks;
    // Not owned: points to what CreateAds returned and is set again by each opener.
    Ads* ads = nullptr;
    std::string sceneName;
};

// The canvas and the loading panel are looked at before the test steps a frame, the hidden state
// after one.
TEST_F(MinigameFrameTest, CreationFindsTheCanvasAndMakesTheHiddenLoadingPanelUnderIt) {
    OpenProbe();
    ProbeMinigame& probe = Probe();
    ASSERT_NE(probe.mainCanvas, nullptr);
    EXPECT_EQ(probe.mainCanvas->tag(), "Canvas");
    ASSERT_NE(probe.panelLoading, nullptr);
    EXPECT_EQ(probe.panelLoading->parent(), probe.mainCanvas);
    app->StepFrames(1);
    EXPECT_FALSE(probe.panelLoading->activeSelf());
    EXPECT_EQ(probe.lives, 3);
}

TEST_F(MinigameFrameTest, FirstEnableShowsTheBannerFitsTheHudAsksForAnAdvertAndStopsTheMusic) {
    for (const MinigameFrameSettings& settings :
         {MinigameFrameSettings::Magician(), MinigameFrameSettings::AirHockey()}) {
        OpenProbe(settings);
        // No frame has been stepped by the test since opening, so the music must still be playing
        // here; the check at the end of the loop then proves that the first frame stopped it.
        ASSERT_TRUE(SoundManager::instance->backgroundMusicPlayer->IsPlaying());
        app->StepFrames(1);
        const bool airHockey = settings.airHockeyBanner;
        EXPECT_EQ(ads->IsBannerActive(), !airHockey);
        EXPECT_EQ(ads->IsBannerActiveAirHockey(), airHockey);
        const std::vector<std::string>& calls = networks->log->calls;
        // Finds the first call of each kind in the order logged. Both must be found before they
        // are compared, since a missing call gives end() and would make the order meaningless.
        const auto banner = std::find(calls.begin(), calls.end(), "banner.Load");
        const auto advert = std::find(calls.begin(), calls.end(), "childSafe.Load interstitial 31002");
        ASSERT_NE(banner, calls.end());
        ASSERT_NE(advert, calls.end());
        EXPECT_LT(banner, advert);
        const float canvasScale = GameObject::FindWithTag("Canvas")->transform().localScale().y;
        const auto* spacer = GameObject::FindWithTag("TopHUD")->GetChild(0).GetComponent<RectTransform>();
        // Dividing by the canvas scale turns the banner's height into canvas units: a height of
        // 100 under a scale of 0.5 needs a spacer of 200.
        EXPECT_NEAR(spacer->sizeDelta.y, networks->primary.bannerHeight / canvasScale, 1e-3F);
        EXPECT_FALSE(SoundManager::instance->backgroundMusicPlayer->IsPlaying());
    }
}

TEST_F(MinigameFrameTest, BackKeyPausesThenResumesLikeTheResumeButton) {
    OpenProbe();
    app->StepFrames(1);
    // Drops the sounds of the opening, so that the button sounds below count from zero: one for
    // each of the two pauses and two resumes, four in the end.
    AudioSystem::ClearRecorded();
    app->PressKey(eKey::ESCAPE);
    EXPECT_TRUE(Shows(Probe().pausePanel));
    EXPECT_EQ(Time::TimeScale(), 0.0F);
    EXPECT_EQ(Probe().paused, 1);
    EXPECT_EQ(Plays("buttonSound", kGlobal), 1);

    app->PressKey(eKey::ESCAPE);
    EXPECT_FALSE(Shows(Probe().pausePanel));
    EXPECT_EQ(Time::TimeScale(), 1.0F);
    EXPECT_EQ(Probe().resumed, 1);
    EXPECT_EQ(Plays("buttonSound", kGlobal), 2);

    // The second round uses the buttons on the screen and goes on with the same counters, so
    // pauses and resumes both reach 2 if the two ways act alike.
    EXPECT_TRUE(app->TapObject("PauseButton"));
    EXPECT_TRUE(Shows(Probe().pausePanel));
    EXPECT_TRUE(app->TapObject("pausePanelResume"));
    EXPECT_FALSE(Shows(Probe().pausePanel));
    EXPECT_EQ(Time::TimeScale(), 1.0F);
    EXPECT_EQ(Probe().paused, 2);
    EXPECT_EQ(Probe().resumed, 2);
    EXPECT_EQ(Plays("buttonSound", kGlobal), 4);
}

// A game's own key is its own while it plays; under any of the frame's panels its press is the
// panel's focus's alone, and a key held on from there counts once pressed anew.
TEST_F(MinigameFrameTest, AGamesKeysAreItsOwnOnlyWhileNoPanelShows) {
    // The field is a pointer to member, so one loop can pick a different panel from each newly
    // made probe; null stands for play with no panel showing.
    struct Case {
        const char* panel;
        GameObject* ProbeMinigame::*field;
        // The loading panel has no control for the focus to land on.
        bool focusLands;
    };
    const Case cases[] = {{"none", nullptr, false},
                          {"pause", &ProbeMinigame::pausePanel, true},
                          {"end", &ProbeMinigame::endPanel, true},
                          {"loading", &ProbeMinigame::panelLoading, false}};
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.panel);
        OpenProbe();
        app->StepFrames(2);
        ProbeMinigame& probe = Probe();
        GameObject* panel = shown.field != nullptr ? probe.*shown.field : nullptr;
        if (panel != nullptr) panel->SetActive(true);
        app->StepFrames(1);
        // Pressed and not released, so that the key is still held when the panel closes further
        // down.
        Input::KeyDown(eKey::SPACE);
        app->StepFrames(1);
        EXPECT_EQ(probe.spacePresses, panel == nullptr ? 1 : 0);
        EXPECT_EQ(KeyFocus::RingShown(), shown.focusLands) << "the focus takes only what the game does not";
        // With no panel there is nothing to close, and the press has already been counted.
        if (panel == nullptr) continue;
        // The panel goes while the key is down. Two frames later the count must still be 0, since
        // a key that was down before play resumed is not a new press.
        panel->SetActive(false);
        app->StepFrames(2);
        EXPECT_EQ(probe.spacePresses, 0) << "a key held on from the panel";
        // Releasing and pressing again makes a fresh press, the first that the game itself may
        // count.
        Input::KeyUp(eKey::SPACE);
        app->StepFrames(1);
        app->PressKey(eKey::SPACE);
        EXPECT_EQ(probe.spacePresses, 1);
    }
}

TEST_F(MinigameFrameTest, BackKeyOnTheEndPanelGoesStraightToThePageWithoutAnAdvert) {
    OpenProbe();
    app->StepFrames(1);
    // An advert is made ready so that the count of 0 at the end means it was passed over, not that
    // there was none.
    MakeAdvertReady();
    OpenEndPanel();
    // A scale other than 1 is set first; otherwise the check after leaving could not tell a reset
    // from a scale that was never touched.
    Time::SetTimeScale(0.5F);
    AudioSystem::ClearRecorded();
    Input::KeyDown(eKey::ESCAPE);
    app->StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MinigamesPage");
    EXPECT_EQ(Time::TimeScale(), 1.0F);
    EXPECT_EQ(Plays("buttonSound", kGlobal), 1);
    EXPECT_EQ(AdvertsShown(), 0);
}

TEST_F(MinigameFrameTest, ExitsGoThroughTheLoadingPanelAndItsAdvertWhenOneIsReady) {
    for (const char* scene : kMinigameScenes) {
        for (const bool fromPause : {false, true}) {
            const std::string button = fromPause ? "pausePanelExit" : "endPanelExit";
            const std::string what = std::string(scene) + " " + button;
            MinigameFrame& frame = OpenMinigame(scene);
            MakeAdvertReady();
            // Both routes must end in the same loading panel. The pause route has already stopped
            // time by the tap, while the end card's has not, so the scale of 0 checked below has
            // to hold for either.
            if (fromPause) {
                frame.ShowPausePanel();
            } else {
                frame.endPanel->SetActive(true);
                app->StepFrames(1);
            }
            const std::size_t eventsBefore = events->Events().size();
            EXPECT_TRUE(app->TapObject(button));
            // The game stands still behind the panel, which covers the whole screen and counts
            // real time, so that the advert and the way out are not held.
            EXPECT_EQ(Time::TimeScale(), 0.0F) << what;
            ASSERT_TRUE(Shows(frame.panelLoading)) << what;
            const Rect covered = frame.panelLoading->GetComponent<RectTransform>()->ScreenRect();
            EXPECT_EQ(covered.x, 0.0F) << what;
            EXPECT_EQ(covered.y, 0.0F) << what;
            EXPECT_EQ(covered.width, static_cast<float>(Screen::Width())) << what;
            EXPECT_EQ(covered.height, static_cast<float>(Screen::Height())) << what;
            // Kept to show that the game clock stands still: after the 0.55 and 1.3 seconds
            // stepped below, game time must be exactly the same.
            const double gameTime = Time::Now();
            // The stages after the tap: by 0.55 seconds the advert has played, after a further 1.3
            // (1.85 and the key press) the scene still stands, and 0.2 later the page has taken
            // its place. Changing the panel's delays means changing these steps together.
            app->StepSeconds(0.55);
            EXPECT_EQ(AdvertsShown(), 1) << what;
            // Whether the pause panel shows depends on the route taken, so the back key is tested
            // for changing nothing rather than for a fixed state.
            const bool pausedBefore = Shows(frame.pausePanel);
            app->PressKey(eKey::ESCAPE);
            EXPECT_EQ(Shows(frame.pausePanel), pausedBefore) << "the back key waits for the way out taken";
            EXPECT_EQ(Time::TimeScale(), 0.0F) << what;
            app->StepSeconds(1.3);
            EXPECT_EQ(Time::Now(), gameTime) << what;
            EXPECT_EQ(SceneManager::ActiveSceneName(), scene) << what;
            app->StepSeconds(0.2);
            EXPECT_EQ(SceneManager::ActiveSceneName(), "MinigamesPage") << what;
            EXPECT_EQ(Time::TimeScale(), 1.0F) << what;
            EXPECT_EQ(events->Events().size(), eventsBefore) << "exits send no event";
        }
    }
}

// Nothing marks an advert as ready here, so the tap alone must bring the page, with no wait
// stepped after it, and time must run again.
TEST_F(MinigameFrameTest, ExitWithoutAReadyAdvertLeavesAtOnce) {
    OpenProbe();
    app->StepFrames(1);
    Probe().ShowPausePanel();
    EXPECT_TRUE(app->TapObject("pausePanelExit"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MinigamesPage");
    EXPECT_EQ(Time::TimeScale(), 1.0F);
}

TEST_F(MinigameFrameTest, ReplaySendsTheMinigamesEventBeforeTheSceneReloads) {
    for (const MinigameFrameSettings& settings : AllMinigames()) {
        for (const bool advert : {false, true}) {
            OpenProbe(settings);
            app->StepFrames(1);
            if (advert) MakeAdvertReady();
            // A value the check for 1 cannot match, so the test fails if the listener never runs.
            std::size_t eventsAtReload = 99;
            // Added after the probe scene has opened, so that it notes the reload and not the
            // first load. It takes the number of events at that moment: 1 means the event was sent
            // before the scene came back.
            SceneManager::AddSceneLoadedListener(
                [this, &eventsAtReload](const std::string&) { eventsAtReload = events->Events().size(); });
            OpenEndPanel();
            EXPECT_TRUE(app->TapObject("endPanelReplay"));
            // Checked straight after the tap, before any waiting, whether or not an advert is to
            // follow.
            ASSERT_EQ(events->Events().size(), 1U) << settings.sceneName;
            const AnalyticsEvent& event = events->Events()[0];
            EXPECT_EQ(event.name, "SelectContent");
            ASSERT_EQ(event.parameters.size(), 1U);
            EXPECT_EQ(event.parameters.begin()->first, settings.replayEventKey);
            EXPECT_EQ(event.parameters.begin()->second, "replay_button");
            // Long enough for the longer way, through the loading panel and its advert, which
            // takes about 2 seconds.
            app->StepSeconds(2.1);
            EXPECT_EQ(eventsAtReload, 1U) << settings.sceneName << (advert ? " after an advert" : "");
            EXPECT_EQ(AdvertsShown(), advert ? 1 : 0);
            EXPECT_EQ(SceneManager::ActiveSceneName(), settings.sceneName);
            EXPECT_FALSE(Shows(Probe().endPanel)) << "a fresh scene";
        }
    }
}

// A replay from each real minigame's end card sends that minigame's own event and loads its
// own scene again, fresh.
TEST_F(MinigameFrameTest, EveryMinigameReplaysItsOwnSceneUnderItsOwnKey) {
    // The keys are written out here and not read from the settings, so that a changed or swapped
    // key in the settings shows up as a failure.
    const std::pair<const char*, const char*> expected[] = {
        {"Game1RacingScene", "completed_panel_game1racing_button_clicked"},
        {"Game2MagicianScene", "completed_panel_game2magician_button_clicked"},
        {"Game3PlanetsScene", "completed_panel_game3planets_button_clicked"},
        {"Game4JumpScene", "completed_panel_game4jump_button_clicked"},
        {"Game5TicTacToeScene", "completed_panel_game5tictactoe_button_clicked"},
        {"Game6AirHockeyScene", "completed_panel_game6airhockey_button_clicked"},
    };
    for (const auto& [scene, key] : expected) {
        MinigameFrame& frame = OpenMinigame(scene);
        frame.endPanel->SetActive(true);
        app->StepFrames(1);
        bool reloaded = false;
        // The scene's name is the same before and after a replay, so it cannot prove a reload by
        // itself; the listener does.
        SceneManager::AddSceneLoadedListener([&reloaded, scene](const std::string& loaded) {
            if (loaded == scene) reloaded = true;
        });
        EXPECT_TRUE(app->TapObject("endPanelReplay"));
        // Two frames are enough because no advert was made ready, so the replay does not wait
        // behind the loading panel.
        app->StepFrames(2);
        EXPECT_TRUE(reloaded) << scene;
        EXPECT_EQ(SceneManager::ActiveSceneName(), scene);
        EXPECT_EQ(app->EventCount(key, "replay_button"), 1) << scene;
        ASSERT_EQ(events->Events().size(), 1U) << scene;
        auto* fresh = GameObject::FindObjectOfType<MinigameFrame>();
        ASSERT_NE(fresh, nullptr) << scene;
        EXPECT_FALSE(Shows(fresh->endPanel)) << scene;
    }
}

// The three numbers are child indices within the card, counted from 0. Pieces are found by place,
// so a child put in before them shifts those after it and must be matched here.
TEST_F(MinigameFrameTest, EndCardsPutTheirPiecesWhereTheFrameLooksForThem) {
    struct Layout {
        MinigameFrameSettings settings;
        int headline;
        int exit;
        int replay;
    };
    // The exit follows the headline directly in some cards (3, then 4) and after one more child in
    // others (3, then 5); the replay button comes right after the exit in each row.
    const Layout layouts[] = {
        {MinigameFrameSettings::Racing(), 3, 5, 6},    {MinigameFrameSettings::Magician(), 3, 4, 5},
        {MinigameFrameSettings::Planets(), 3, 4, 5},   {MinigameFrameSettings::Jump(), 3, 4, 5},
        {MinigameFrameSettings::TicTacToe(), 4, 5, 6}, {MinigameFrameSettings::AirHockey(), 3, 5, 6}};
    OpenProbe();
    for (const Layout& layout : layouts) {
        // The panels are built one after another on the same canvas, since their structure is all
        // that is looked at and no minigame needs to run.
        GameObject& panel =
            MinigamePanels::BuildEndPanel(*GameObject::FindWithTag("Canvas"), layout.settings);
        const GameObject& card = panel.GetChild(0);
        EXPECT_NE(card.GetChild(layout.headline).GetComponent<Text>(), nullptr) << layout.settings.sceneName;
        EXPECT_EQ(card.GetChild(layout.exit).name(), "endPanelExit");
        EXPECT_NE(card.GetChild(layout.exit).GetComponent<Button>(), nullptr);
        EXPECT_EQ(card.GetChild(layout.replay).name(), "endPanelReplay");
        if (layout.settings.endCardLayout == eEndCardLayout::FACE_AND_HEADLINE) {
            EXPECT_NE(card.GetChild(3).GetComponent<Image>(), nullptr);
        }
        const auto& parameters = card.GetComponent<Animator>()->controller()->Parameters();
        for (const char* name : {"0star", "1star", "2star", "3star"}) {
            ASSERT_TRUE(parameters.contains(name));
            // Compares two truths, so it checks both directions: the parameters must be booleans
            // where the settings say so and must be of another kind where they do not.
            EXPECT_EQ(parameters.find(name)->second.kind == AnimatorController::eParameterKind::BOOL,
                      layout.settings.booleanStarParameters);
        }
        EXPECT_FALSE(panel.activeSelf());
    }
}

TEST_F(MinigameFrameTest, ThreeLivesRuleGivesTwoStarsForOneLifeLeft) {
    struct Case {
        int lives;
        int stars;
        const char* headline;
        int cameraSlides;
        int loseSounds;
    };
    // Two lives and one life both give two stars and differ in the headline alone. With none left
    // there is still one star, but the lose sound takes the place of the camera slide.
    const Case cases[] = {{3, 3, "Super !", 1, 0},
                          {2, 2, "Missed Once", 1, 0},
                          {1, 2, "Missed Twice", 1, 0},
                          {0, 1, "Try Again !", 0, 1}};
    for (const MinigameFrameSettings& settings :
         {MinigameFrameSettings::Magician(), MinigameFrameSettings::Jump()}) {
        for (const Case& test : cases) {
            OpenProbe(settings);
            app->StepFrames(1);
            ProbeMinigame& probe = Probe();
            // Lives are set directly, so the hearts and the life-lost hook stay out of this test.
            probe.lives = test.lives;
            probe.endPanel->SetActive(true);
            // Cleared after the panel is activated and before the rule is applied, so the counts
            // hold what the rule and its stars play.
            AudioSystem::ClearRecorded();
            EXPECT_EQ(probe.ApplyThreeLivesRule(), test.stars);
            EXPECT_EQ(probe.Headline()->text, test.headline);
            EXPECT_EQ(Plays("cameraSlide", kGlobal), test.cameraSlides);
            EXPECT_EQ(probe.loseSounds, test.loseSounds);
            app->StepFrames(1);
            EXPECT_EQ(CardAnimator().CurrentState(), std::to_string(test.stars) + "star") << test.lives;
            // The last of three stars comes at 2.33 + 2 * 0.3 = 2.93 seconds and sparkles at 3.08,
            // so 3.5 seconds take in the longest case.
            app->StepSeconds(3.5);
            EXPECT_EQ(Plays("starComingSound", kGlobal), test.stars) << test.lives;
            EXPECT_EQ(Plays("starSparkleSound", kGlobal), test.stars) << test.lives;
        }
    }
}

TEST_F(MinigameFrameTest, StarRoutinesPlayEachStarInTimeWithTheCard) {
    struct Case {
        // A pointer to the member function that makes the routine, so that the three star routines
        // share one loop. It has to be called on the probe before StartRoutine can run the result.
        Routine (MinigameFrame::*routine)();
        int stars;
    };
    for (const Case& test : {Case{&MinigameFrame::OneStar, 1}, Case{&MinigameFrame::TwoStar, 2},
                             Case{&MinigameFrame::ThreeStar, 3}}) {
        OpenProbe();
        app->StepFrames(1);
        AudioSystem::ClearRecorded();
        const double start = Time::Now();
        Probe().StartRoutine((Probe().*test.routine)());
        app->StepSeconds(4.0);
        const std::vector<double> coming = PlayTimes("starComingSound", kGlobal);
        const std::vector<double> sparkle = PlayTimes("starSparkleSound", kGlobal);
        // These must hold before the loop below, which indexes both lists by star.
        ASSERT_EQ(coming.size(), static_cast<std::size_t>(test.stars));
        ASSERT_EQ(sparkle.size(), static_cast<std::size_t>(test.stars));
        for (int star = 0; star < test.stars; ++star) {
            // Stars come 0.3 seconds apart, at 2.33, 2.63 and 2.93 seconds from the start, with
            // the sparkle 0.15 later, the last at 3.08; the 4 seconds stepped cover them.
            const double comes = 2.33 + 0.3 * star;
            EXPECT_NEAR(coming[star] - start, comes, 2 * kFrame) << star;
            EXPECT_NEAR(sparkle[star] - start, comes + 0.15, 2 * kFrame) << star;
        }
    }
}

TEST_F(MinigameFrameTest, StarRoutinesStandStillWhilePaused) {
    OpenProbe();
    app->StepFrames(1);
    AudioSystem::ClearRecorded();
    Probe().StartRoutine(Probe().OneStar());
    Time::SetTimeScale(0.0F);
    // Well past the 2.33 seconds at which the star would come, yet with time stopped it must not.
    app->StepSeconds(5.0);
    EXPECT_EQ(Plays("starComingSound", kGlobal), 0);
    Time::SetTimeScale(1.0F);
    // If the paused seconds had counted, the star would be overdue; it comes once within these 2.5
    // seconds because its wait starts from where it stood.
    app->StepSeconds(2.5);
    EXPECT_EQ(Plays("starComingSound", kGlobal), 1);
}

TEST_F(MinigameFrameTest, LosingALifeHidesTheHeartsFromTheThirdDown) {
    OpenProbe();
    ProbeMinigame& probe = Probe();
    // Listed in the order in which they are lost, so the index of a heart can be compared with the
    // number of losses: after one loss, index 0 (heart3) is hidden and indices 1 and 2 still show.
    GameObject* hearts[] = {probe.heart3, probe.heart2, probe.heart1};
    for (int lost = 1; lost <= 3; ++lost) {
        probe.LoseLife();
        EXPECT_EQ(probe.lives, 3 - lost);
        EXPECT_EQ(probe.lifeLostSounds, lost);
        for (int heart = 0; heart < 3; ++heart)
            EXPECT_EQ(hearts[heart]->GetChild(0).activeSelf(), heart >= lost);
    }
    // A loss with no lives left is ignored: lives stay at 0 and the hook is not called a fourth
    // time.
    probe.LoseLife();
    EXPECT_EQ(probe.lives, 0);
    EXPECT_EQ(probe.lifeLostSounds, 3);
}

TEST_F(MinigameFrameTest, ProgressBarWidthFollowsEachMinigamesRule) {
    struct Case {
        MinigameFrameSettings settings;
        float afterOneFrame;
        float afterTwoFrames;
    };
    // The width is not known at the same moment in each minigame: Racing has it after one frame,
    // the next three after two, and in TicTacToe it stays 0. The 820 is the width of the bar built
    // for the probe.
    for (const Case& test : {Case{MinigameFrameSettings::Racing(), 820.0F, 820.0F},
                             Case{MinigameFrameSettings::Planets(), 0.0F, 820.0F},
                             Case{MinigameFrameSettings::Magician(), 0.0F, 800.0F},
                             Case{MinigameFrameSettings::Jump(), 0.0F, 800.0F},
                             Case{MinigameFrameSettings::TicTacToe(), 0.0F, 0.0F}}) {
        OpenProbe(test.settings);
        app->StepFrames(1);
        EXPECT_FLOAT_EQ(Probe().progressBarWidth, test.afterOneFrame) << test.settings.sceneName;
        app->StepFrames(1);
        EXPECT_FLOAT_EQ(Probe().progressBarWidth, test.afterTwoFrames) << test.settings.sceneName;
    }
    ProbeMinigame& probe = Probe();
    // The probe is the one left by the last case, whose width is 0, so a width is set by hand. A
    // quarter of 800 gives a fill of 200, its height stays at the 60 it was built with, and the
    // result turns true when the bar is full.
    probe.progressBarWidth = 800.0F;
    EXPECT_FALSE(probe.SetProgressFraction(0.25F));
    EXPECT_FLOAT_EQ(probe.progressFill->rect().width, 200.0F);
    EXPECT_FLOAT_EQ(probe.progressFill->rect().height, 60.0F);
    EXPECT_TRUE(probe.SetProgressFraction(1.0F));
    EXPECT_FLOAT_EQ(probe.progressFill->rect().width, 800.0F);
}

TEST_F(MinigameFrameTest, MissingButtonsAreLoggedAndTheOthersStillWork) {
    // Built without the pause panel, so its two buttons cannot be found while those of the end
    // panel can.
    OpenProbe(MinigameFrameSettings::Magician(), false);
    EXPECT_TRUE(Log::Contains("Button Pause panel exit not found"));
    EXPECT_TRUE(Log::Contains("Button Pause panel resume not found"));
    EXPECT_FALSE(Log::Contains("Button End panel replay not found"));
    app->StepFrames(1);
    // Pausing still stops time when there is no panel to show, and the replay button below must
    // answer in that state.
    app->PressKey(eKey::ESCAPE);
    EXPECT_EQ(Time::TimeScale(), 0.0F);
    OpenEndPanel();
    EXPECT_TRUE(app->TapObject("endPanelReplay"));
    EXPECT_EQ(app->EventCount("completed_panel_game2magician_button_clicked", "replay_button"), 1);
}

// On a short screen with a banner, each minigame's end card sits below its hearts, progress
// bar and the rest of its heads-up display, and wholly on the screen.
TEST_F(MinigameFrameTest, EveryEndCardStaysClearOfTheHeadsUpDisplay) {
    for (const auto& [width, height] : {std::pair{540, 720}, std::pair{540, 960}, std::pair{540, 1260}}) {
        for (const char* scene : kMinigameScenes) {
            LaunchOptions options;
            options.width = width;
            options.height = height;
            // Uses Boot directly with the demo adverts, not the steerable networks, so that a
            // banner takes its room at the top as the test needs.
            options.demoAds = true;
            Boot(options);
            app->StepSeconds(2.0);
            Game5TicTacToeBoard::hasTutorialShown = true;
            Open(scene);
            app->StepSeconds(2.0);
            const std::string what =
                std::string(scene) + " at " + std::to_string(width) + "x" + std::to_string(height);
            auto* frame = GameObject::FindObjectOfType<MinigameFrame>();
            ASSERT_NE(frame, nullptr) << what;
            frame->endPanel->SetActive(true);
            // Past the card's pop-in, at its full size.
            app->StepSeconds(1.0);
            const Rect card = frame->endPanel->GetChild(0).GetComponent<RectTransform>()->ScreenRect();
            EXPECT_GE(card.y, 0.0F) << what;
            EXPECT_LE(card.y + card.height, static_cast<float>(Screen::Height())) << what;
            GameObject* hud = GameObject::FindWithTag("TopHUD");
            ASSERT_NE(hud, nullptr) << what;
            for (Graphic* piece : hud->GetComponentsInChildren<Graphic>()) {
                const Rect shown = piece->rectTransform()->ScreenRect();
                // Screen heights grow upwards, so the card's top edge is y + height, and a piece
                // must have its lower edge there or above: for a card at 100 and 400 high, at 500
                // or more.
                EXPECT_GE(shown.y, card.y + card.height) << what << ": " << piece->gameObject().name();
            }
        }
    }
}
