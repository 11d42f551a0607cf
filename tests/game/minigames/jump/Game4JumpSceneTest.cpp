/*
 * Plays the jump minigame in its real scene through keys and taps, and checks the course, the
 * hops, lives, camera, sounds and end panel. OpenClimb boots a new app, scripts the random draws
 * that lay out the course and waits for "go"; Hop then presses a key and steps frames until the
 * climb settles. RightHop picks the length that keeps the pig on the blocks, so longer climbs need
 * no fixed list of moves. Time passes only as the tests step it, which is why many checks bracket
 * a moment with one step just short of it and one just past it.
 */
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/jump/Game4JumpCameraController.h"
#include "game/minigames/jump/Game4JumpGameplayController.h"
#include "game/minigames/jump/Game4JumpScene.h"
#include "tests/game/minigames/frame/MinigameSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace {
using eJumpState = Game4JumpGameplayController::eJumpState;

// The audio source the climb's sounds are counted on; a clip of the same name played by another
// source is left out.
constexpr std::string_view kSounds = "SoundManagerGame4Jump";
// Template draws: 0 "-3", 1 "-4", 2 the final "-2", 3 "-2".
constexpr int kThree = 0;
constexpr int kFour = 1;
constexpr int kFinal = 2;
constexpr int kTwo = 3;
// The number of sets the scene builds. Course writes one pair of draws for each, so if the scene's
// count grew, the sets beyond this would be laid out by unscripted draws.
constexpr int kSets = 30;
// From the scene's start to "go".
constexpr double kCountdownSeconds = 6.1;

// The draws that build a course: a template and picture 0 (no tint) for each set in turn,
// the last template repeated for the rest.
std::deque<int> Course(const std::vector<int>& templates) {
    // The list must hold at least one template. {kFour} gives 1, 0, 1, 0 and so on, 60 draws in
    // all.
    std::deque<int> draws;
    for (int set = 0; set < kSets; ++set) {
        // The index stops at the last entry: with five templates, set 3 uses entry 3 and sets 4 to
        // 29 all use entry 4.
        draws.push_back(
            templates[std::min<std::size_t>(static_cast<std::size_t>(set), templates.size() - 1)]);
        draws.push_back(0);
    }
    return draws;
}

// The pig's own position lies playerYoffset above the block. Taking that off gives a point that
// can be compared directly with block and set positions.
Vector3 StandingPoint(const Game4JumpGameplayController& climb) {
    const Vector3 pig = climb.player->position();
    return {pig.x, pig.y - climb.playerYoffset, pig.z};
}

// Compares x and y and leaves z out, so a difference in depth does not count as a miss.
bool Near(Vector3 a, Vector3 b, float tolerance = 1e-3F) {
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}
}  // namespace

// Adds the climb's own helpers to the shared fixture. Climb looks the controller up anew on each
// call, so it stays right after another Boot, while a reference kept from before that Boot does
// not.
class JumpScene : public MinigameSceneFixture {
protected:
    // Opens the climb on a course of the given templates and waits for "go".
    void OpenClimb(const std::vector<int>& templates, const LaunchOptions& options = {}) {
        // The order matters: the draws are scripted after the boot, so that booting cannot use
        // them up, and just before the scene loads and builds its course from them.
        Boot(options);
        Open(Game4JumpScene::kName, Course(templates));
        app->StepSeconds(kCountdownSeconds);
    }

    static Game4JumpGameplayController& Climb() {
        auto* climb = GameObject::FindObjectOfType<Game4JumpGameplayController>();
        EXPECT_NE(climb, nullptr);
        return *climb;
    }
    static Game4JumpCameraController& CameraController() { return *Climb().cameraController; }
    static GameObject& EndPanel() { return *Climb().endPanel; }

    // A hop by key, stepped until the pig stands again (or has fallen and is back, or out).
    void Hop(int distance) {
        // Pressing the key must already have taken the pig out of READY, since the loop below
        // stops as soon as it sees that state. The limit of 300 frames, five seconds, keeps a
        // stuck hop from hanging the test.
        app->PressKey(distance == 1 ? eKey::UP : eKey::RIGHT);
        for (int frame = 0;
             frame < 60 * 5 && Climb().state() != eJumpState::READY &&
             Climb().state() != eJumpState::ARRIVED && Climb().state() != eJumpState::OUT_OF_LIVES;
             ++frame) {
            app->StepFrames(1);
        }
    }

    // The hop a careful child takes: short inside a set, long from its last block.
    static int RightHop() {
        // The last child of a set is a marker lying at its last block. Standing there means the
        // next step is the gap, so the answer is 2. On a "-4" set the hops run 1, 1, 1, 2, the
        // last one landing on the next set's first block.
        const Game4JumpGameplayController& climb = Climb();
        const GameObject& set = *climb.currentSet();
        const Vector3 last = set.GetChild(set.childCount() - 1).transform().position();
        return Near(StandingPoint(climb), last) ? 2 : 1;
    }

    // An object that is missing counts as not shown, and so does one hidden through its parent.
    static bool Shows(std::string_view name) {
        const GameObject* object = GameObject::Find(name);
        return object != nullptr && object->activeInHierarchy();
    }
};

// Runs the opening twice: first frame by frame to tie the words to the voice, then from a new boot
// to check the buttons, the count of sounds and the first hop.
TEST_F(JumpScene, CountsDownThenHopsOneBlockOnTheShortButton) {
    Boot();
    Open(Game4JumpScene::kName, Course({kThree}));
    const double opened = Time::Now();
    // "Get ready!" shows in the frame its voice starts, not before.
    for (int frame = 0; frame < 90 && PlayTimes("getReadySound", kSounds).empty(); ++frame) {
        EXPECT_FALSE(Shows("getReady")) << "frame " << frame;
        app->StepFrames(1);
    }
    ASSERT_EQ(PlayTimes("getReadySound", kSounds).size(), 1U);
    // Allows two and a half frames at 60 a second around the one-second mark, as a sound can only
    // start on a frame.
    EXPECT_NEAR(PlayTimes("getReadySound", kSounds)[0] - opened, 1.0, 2.5 / 60.0);
    EXPECT_TRUE(Shows("getReady"));
    app->StepSeconds(2.1);
    EXPECT_FALSE(Shows("getReady"));
    EXPECT_TRUE(Shows("countdownText"));
    Boot();
    Open(Game4JumpScene::kName, Course({kThree}));
    app->StepSeconds(1.0);
    EXPECT_FALSE(Climb().jump1->IsEnabled());
    // The tap reaches the button while it is disabled, so it must start nothing. The single jump
    // sound counted at the end confirms that.
    EXPECT_TRUE(app->TapObject("jump1"));
    // Together with the second already stepped this makes 6.1 seconds, the same wait as
    // kCountdownSeconds.
    app->StepSeconds(5.1);
    EXPECT_EQ(PlayTimes("getReadySound", kSounds).size(), 1U);
    EXPECT_EQ(Plays("threeSound", kSounds) + Plays("twoSound", kSounds) + Plays("oneSound", kSounds), 3);
    ASSERT_EQ(Plays("goSound", kSounds), 1);
    EXPECT_TRUE(Climb().jump1->IsEnabled() && Climb().jump2->IsEnabled());
    EXPECT_EQ(Climb().state(), eJumpState::READY);

    const Vector3 start = StandingPoint(Climb());
    EXPECT_TRUE(app->TapObject("jump1"));
    EXPECT_EQ(Climb().state(), eJumpState::HOPPING);
    // The buttons are disabled again for as long as the pig is in the air.
    EXPECT_FALSE(Climb().jump1->IsEnabled());
    app->StepSeconds(0.7);
    EXPECT_EQ(Climb().state(), eJumpState::READY);
    // One block is 1.6 to the right and 0.85 up, the unit that the other distances in these tests
    // are built from.
    EXPECT_TRUE(Near(StandingPoint(Climb()), {start.x + 1.6F, start.y + 0.85F}));
    EXPECT_EQ(Plays("jumpSounds_", kSounds), 1);
    EXPECT_EQ(Plays("landSound", kSounds), 1);
}

TEST_F(JumpScene, CourseFollowsTheLayoutRuleAndEndsWithTheFinalSet) {
    OpenClimb({kThree, kFour, kTwo, kFinal, kThree});
    const Game4JumpGameplayController& climb = Climb();
    ASSERT_EQ(climb.instantiatedBlocks.size(), static_cast<std::size_t>(kSets));
    EXPECT_EQ(climb.instantiatedBlocks[0]->name(), "BlockSet-3");
    EXPECT_EQ(climb.instantiatedBlocks[3]->name(), "BlockSetFinal-2");
    // The draws for the last set said "-3"; the course still ends with the final set.
    EXPECT_EQ(climb.instantiatedBlocks.back()->name(), "BlockSetFinal-2");
    EXPECT_TRUE(Near(climb.instantiatedBlocks[0]->transform().position(), StandingPoint(climb)));
    EXPECT_TRUE(Near(climb.instantiatedBlocks[1]->transform().position() -
                         climb.instantiatedBlocks[0]->transform().position(),
                     {6.4F, 3.4F}));
    EXPECT_TRUE(Near(climb.instantiatedBlocks[2]->transform().position() -
                         climb.instantiatedBlocks[1]->transform().position(),
                     {8.0F, 4.25F}));
    EXPECT_TRUE(Near(climb.instantiatedBlocks[3]->transform().position() -
                         climb.instantiatedBlocks[2]->transform().position(),
                     {4.8F, 2.55F}));
    EXPECT_TRUE(Near(climb.NextSetPosition({}, "BlockSet-3"), {6.4F, 3.4F}));
    // A name with no block count in it moves the next set on by two blocks, 3.2 and 1.7.
    EXPECT_TRUE(Near(climb.NextSetPosition({}, "Marker"), {3.2F, 1.7F}));
    EXPECT_EQ(climb.finishPos, climb.instantiatedBlocks.back()->transform().position());
    ASSERT_NE(climb.princess, nullptr);
    EXPECT_FALSE(climb.princess->GetChild(0).activeSelf());
}

// A "-4" set takes four hops to cross, so 80 hops reach the twentieth set after the first and stay
// well short of the end. The tolerance is ten times tighter than usual, because small errors
// carried from hop to hop would show up over such a distance.
TEST_F(JumpScene, EightyHopsLandOnExactBlockPositions) {
    OpenClimb({kFour});
    for (int hop = 0; hop < 80; ++hop) {
        Hop(RightHop());
        ASSERT_EQ(Climb().state(), eJumpState::READY) << "hop " << hop;
        bool onBlock = false;
        for (const GameObject* set : Climb().instantiatedBlocks) {
            // Stops one short of the child count, leaving out the marker, so that only real blocks
            // count as footing.
            for (int block = 0; block + 1 < set->childCount(); ++block) {
                onBlock = onBlock ||
                          Near(set->GetChild(block).transform().position(), StandingPoint(Climb()), 1e-4F);
            }
        }
        ASSERT_TRUE(onBlock) << "hop " << hop;
    }
    EXPECT_EQ(Climb().lives, 3);
}

// Climbs from the first set to the sixth and compares the enemy sounds with the sets entered so
// far. The set the pig starts on is never entered, hence five sounds for six sets.
TEST_F(JumpScene, RespawnIsTheSetsMarkerAndEachNewSetRollsOnceForAnEnemy) {
    OpenClimb({kTwo, kThree, kFour, kFour, kThree, kTwo});
    // Every roll brings an enemy.
    Random::ScriptNextInts(std::deque<int>(400, 0));
    int setsEntered = 0;
    const GameObject* lastSet = Climb().currentSet();
    while (Climb().currentSet() != Climb().instantiatedBlocks[5]) {
        Hop(RightHop());
        ASSERT_EQ(Climb().state(), eJumpState::READY);
        const GameObject& set = *Climb().currentSet();
        // Hops that stay inside a set leave the count alone, so an enemy rolled on every landing
        // would make the sounds run ahead of it.
        if (&set != lastSet) ++setsEntered;
        lastSet = &set;
        EXPECT_EQ(Climb().playerCurrBlockSet, &set.GetChild(set.childCount() - 1).transform()) << set.name();
        // The enemy shows itself a frame after the landing.
        app->StepSeconds(0.1);
        EXPECT_EQ(Plays("enemyAppearSound", kSounds), setsEntered) << set.name();
    }
    EXPECT_EQ(setsEntered, 5);
}

TEST_F(JumpScene, ShortHopFromTheEndOfASetMissesAndTheLongOneLands) {
    OpenClimb({kThree});
    const Game4JumpGameplayController& climb = Climb();
    const GameObject& first = *climb.instantiatedBlocks[0];
    // A long hop inside a "-3" set skips its middle block.
    Hop(2);
    EXPECT_TRUE(Near(StandingPoint(climb), first.GetChild(2).transform().position()));
    EXPECT_EQ(climb.currentSet(), &first);

    // The pig stands on the last block, 3.2 from the set's start. A short hop aims at 4.8, where
    // there is nothing, while the next set begins at 6.4.
    const float yPosBefore = CameraController().yPos;
    app->PressKey(eKey::UP);
    app->StepSeconds(0.6);
    EXPECT_EQ(climb.state(), eJumpState::FALLING);
    // The camera lets go of the pig during the fall and follows it again after the respawn,
    // without ending up lower than before.
    EXPECT_FALSE(CameraController().following);
    app->StepSeconds(2.0);
    EXPECT_EQ(climb.state(), eJumpState::READY);
    EXPECT_EQ(climb.lives, 2);
    // Hearts go out from the third down to the first. The first child of a heart is the part that
    // is hidden.
    EXPECT_FALSE(Object("heart3").GetChild(0).activeSelf());
    EXPECT_TRUE(Object("heart2").GetChild(0).activeSelf());
    EXPECT_TRUE(CameraController().following);
    EXPECT_GE(CameraController().yPos, yPosBefore);
    // The pig comes back on the set's last block and not on its first, so the same long hop is all
    // it needs to go on.
    EXPECT_TRUE(Near(StandingPoint(climb), first.GetChild(first.childCount() - 1).transform().position()));
    EXPECT_EQ(Plays("fallSound", kSounds), 1);
    EXPECT_EQ(Plays("lifeLostSound", kSounds), 1);

    Hop(2);
    EXPECT_EQ(climb.state(), eJumpState::READY);
    EXPECT_EQ(climb.currentSet(), climb.instantiatedBlocks[1]);
    EXPECT_TRUE(Near(StandingPoint(climb), climb.instantiatedBlocks[1]->transform().position()));
}

// After each of the first two misses the pig stands on the last block again, so every further
// short hop misses too. Four hops therefore make one landing and three falls.
TEST_F(JumpScene, TheThirdMissEndsWithOneStarThreeSecondsLater) {
    OpenClimb({kTwo});
    // Onto the set's last block, then three times into the gap after it.
    for (int hop = 0; hop < 4; ++hop) Hop(1);
    ASSERT_EQ(Climb().state(), eJumpState::OUT_OF_LIVES);
    EXPECT_EQ(Climb().lives, 0);
    EXPECT_FALSE(Object("heart1").GetChild(0).activeSelf());
    EXPECT_FALSE(EndPanel().activeSelf());
    // The two steps close in on the delay: no panel after 2.9 seconds, and the panel there after
    // 3.1.
    app->StepSeconds(2.9);
    EXPECT_FALSE(EndPanel().activeSelf());
    app->StepSeconds(0.2);
    ASSERT_TRUE(EndPanel().activeSelf());
    GameObject& card = EndPanel().GetChild(0);
    EXPECT_EQ(card.GetChild(3).GetComponent<Text>()->text, "Try Again !");
    EXPECT_TRUE(card.GetComponent<Animator>()->GetBool("1star"));
    EXPECT_EQ(Plays("endPanelComingLoseSound", kSounds), 1);
    EXPECT_EQ(Plays("lifeLostSound", kSounds), 3);
}

// Both keys and a finger on the long button arrive in the same frame. The short hop wins and the
// other two requests are dropped, not kept for later.
TEST_F(JumpScene, TwoHopRequestsInOneFrameGiveOneHop) {
    OpenClimb({kFour});
    const Vector3 start = StandingPoint(Climb());
    const std::optional<Vector2> located = ScreenLocator::Locate("jump2");
    ASSERT_TRUE(located);
    const Vector2 button = located.value_or(Vector2{});
    Input::KeyDown(eKey::UP);
    Input::KeyDown(eKey::RIGHT);
    Input::PointerDown(0, button);
    app->StepFrames(1);
    Input::KeyUp(eKey::UP);
    Input::KeyUp(eKey::RIGHT);
    Input::PointerUp(0, button);
    // A single hop is over within 0.7 seconds, so this wait would also show a second one that had
    // been queued.
    app->StepSeconds(1.5);
    EXPECT_EQ(Climb().state(), eJumpState::READY);
    EXPECT_EQ(Plays("jumpSounds_", kSounds), 1);
    EXPECT_TRUE(Near(StandingPoint(Climb()), {start.x + 1.6F, start.y + 0.85F}));
    EXPECT_EQ(Climb().lives, 3);
}

// Climbs a whole course of "-2" sets with the right hops, then follows the finale: the bar fills,
// the buttons go, the pig leaps, and the panel comes with its stars.
TEST_F(JumpScene, TheFinalSetHidesTheButtonsAndShowsOnePanelWithThreeStars) {
    OpenClimb({kTwo});
    const Game4JumpGameplayController& climb = Climb();
    const RectTransform& fill = *climb.progressFill;
    EXPECT_FLOAT_EQ(fill.rect().width, 0.0F);
    EXPECT_GT(climb.progressBarWidth, 0.0F);
    // The sun shines at the foot of the climb; the moon is up by the princess.
    auto shows = [](std::string_view name) { return Object(name).GetComponent<SpriteRenderer>()->color.a; };
    app->StepFrames(1);
    EXPECT_FLOAT_EQ(shows("Sun"), 1.0F);
    EXPECT_FLOAT_EQ(shows("Moon"), 0.0F);
    while (climb.state() == eJumpState::READY) Hop(RightHop());
    // The climb ends in ARRIVED and not READY. Had the lives run out on the way, the loop would
    // have ended as well, and this check tells the two apart.
    ASSERT_EQ(climb.state(), eJumpState::ARRIVED);
    EXPECT_EQ(climb.currentSet(), climb.instantiatedBlocks.back());
    EXPECT_FLOAT_EQ(fill.rect().width, climb.progressBarWidth);
    EXPECT_FALSE(Shows("jump1"));
    EXPECT_FALSE(Shows("jump2"));
    EXPECT_TRUE(climb.princess->GetChild(0).activeSelf());
    EXPECT_EQ(Plays("piggyReachPrincessSound"), 1);

    const float landedY = climb.player->position().y;
    app->StepSeconds(1.25);
    // The leap is at its top, one unit up, after 1.25 seconds and back at the landing height after
    // 2.55.
    EXPECT_NEAR(climb.player->position().y, landedY + 1.0F, 0.02F);
    app->StepSeconds(1.3);
    EXPECT_NEAR(climb.player->position().y, landedY, 0.02F);
    // Adds up to 4.85 seconds since the arrival, with no panel yet. The next step makes it 5.15,
    // so the panel comes about five seconds after the landing.
    app->StepSeconds(2.3);
    EXPECT_FALSE(EndPanel().activeSelf());
    app->StepSeconds(0.3);
    ASSERT_TRUE(EndPanel().activeSelf());
    GameObject& card = EndPanel().GetChild(0);
    EXPECT_EQ(card.GetChild(3).GetComponent<Text>()->text, "Super !");
    EXPECT_TRUE(card.GetComponent<Animator>()->GetBool("3star"));
    EXPECT_FLOAT_EQ(shows("Sun"), 0.0F);
    EXPECT_FLOAT_EQ(shows("Moon"), 1.0F);
    // Leaves time for all three stars to come in. The counts also show that the panel made its
    // entrance just once.
    app->StepSeconds(4.0);
    EXPECT_EQ(Plays("cameraSlide"), 1);
    EXPECT_EQ(Plays("starComingSound"), 3);
    EXPECT_FALSE(Climb().pausePanel->activeSelf());
}

TEST_F(JumpScene, CameraFitsItsSizeAndLeadToTheScreen) {
    struct Case {
        int width;
        int height;
        float size;
        float xOffset;
    };
    // 9:16 lies below 0.57, so it takes the narrowest rule.
    for (const Case& screen : {Case{540, 960, 6.0F, 1.5625F}, Case{540, 1080, 6.0F, 1.5F},
                               Case{720, 960, Game4JumpScene::kWideViewSize, 3.0F}}) {
        LaunchOptions options;
        options.width = screen.width;
        options.height = screen.height;
        Boot(options);
        Open(Game4JumpScene::kName);
        app->StepFrames(1);
        EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, screen.size)
            << screen.width << "x" << screen.height;
        EXPECT_FLOAT_EQ(CameraController().xOffset, screen.xOffset) << screen.width << "x" << screen.height;
        const Vector3 pig = Climb().player->position();
        EXPECT_NEAR(Camera::Main()->transform().position().x, pig.x + screen.xOffset, 1e-4F);
        EXPECT_NEAR(Camera::Main()->transform().position().y, pig.y + 0.75F, 1e-4F);
    }
}

// However slim the screen, the view reaches as far ahead of the pig as a 1:2 screen's: on a
// slimmer one the course ahead would be cut off at the right edge.
TEST_F(JumpScene, TheViewReachesAsFarAheadOnEverySlimScreen) {
    // The lead of 1.5 plus half the view's width, 6 x 0.5 = 3, which makes 4.5.
    constexpr float kOneByTwoReach = 1.5F + 6.0F * 0.5F;
    for (const auto& [width, height] : {std::pair{540, 720}, std::pair{540, 960}, std::pair{540, 1080},
                                        std::pair{540, 1260}, std::pair{400, 1200}}) {
        LaunchOptions options;
        options.width = width;
        options.height = height;
        OpenClimb({kThree}, options);
        const Camera& camera = *Camera::Main();
        // The orthographic size is half the height of the view, so multiplying by the aspect gives
        // half its width. At 400x1200 a size of 6 would show just 2 units to each side, and the
        // lead would have to make up at least 2.5.
        const float right = camera.transform().position().x + camera.orthographicSize * camera.aspect();
        EXPECT_GE(right - Climb().player->position().x, kOneByTwoReach - 1e-3F) << width << "x" << height;
    }
}

TEST_F(JumpScene, CameraHeightOnlyRisesAndANewHopReplacesTheClimb) {
    OpenClimb({kThree});
    Game4JumpCameraController& camera = CameraController();
    const float start = camera.yPos;
    app->PressKey(eKey::RIGHT);
    app->StepSeconds(0.34);
    // The long hop climbs two blocks, 2 x 0.85 = 1.7. The height moves in steps, so it may pass
    // its target by a little, here by less than 5/60.
    EXPECT_GE(camera.yPos, start + 1.7F);
    EXPECT_LT(camera.yPos, start + 1.7F + 5.0F / 60.0F);
    camera.NextBlock(start + 3.0F);
    // The later call wins although its target is lower. Had the first one stayed in force, the
    // camera would have gone on towards 3.0.
    camera.NextBlock(start + 2.0F);
    app->StepSeconds(1.0);
    EXPECT_GE(camera.yPos, start + 2.0F);
    EXPECT_LT(camera.yPos, start + 2.0F + 5.0F / 60.0F);

    // The pig stands on the set's last block: a short hop falls. Neither the view nor the
    // sky goes back down the climb while the pig drops out of view.
    float highest = camera.yPos;
    const SpriteRenderer& sun = *Object("Sun").GetComponent<SpriteRenderer>();
    const float sunBefore = sun.color.a;
    // The key is held down by hand and the frames are stepped one at a time, so that the very
    // first frame of the hop is checked as well.
    Input::KeyDown(eKey::UP);
    for (int frame = 0; frame < 60 * 3; ++frame) {
        app->StepFrames(1);
        if (frame == 0) Input::KeyUp(eKey::UP);
        EXPECT_GE(camera.yPos, highest);
        EXPECT_LE(sun.color.a, sunBefore);
        // Each frame is compared with the one before it, so even a short dip that recovers by the
        // end would fail.
        highest = camera.yPos;
    }
    // Confirms that the hop really ended in a fall; without one, the checks above would prove
    // little.
    EXPECT_EQ(Climb().lives, 2);
}

// The key pressed behind the panel is dropped, not saved: a second after the panel closes the pig
// has not moved. The last hop shows that keys work again.
TEST_F(JumpScene, KeysDoNotHopWhileThePausePanelShows) {
    OpenClimb({kFour});
    const Vector3 start = StandingPoint(Climb());
    app->PressKey(eKey::ESCAPE);
    ASSERT_TRUE(Climb().pausePanel->activeSelf());
    app->PressKey(eKey::UP);
    app->PressKey(eKey::ESCAPE);
    app->StepSeconds(1.0);
    EXPECT_EQ(Climb().state(), eJumpState::READY);
    EXPECT_EQ(StandingPoint(Climb()), start);
    Hop(1);
    EXPECT_TRUE(Near(StandingPoint(Climb()), {start.x + 1.6F, start.y + 0.85F}));
}
