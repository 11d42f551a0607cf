/*
 * Runs the planets minigame as a whole scene inside a test app and checks its walking, jumps,
 * landings, lost hearts, cage countdown, sounds, pause, replay and camera view. Tests step the app
 * by frames or seconds, then read the live player, planets and recorded sounds. The helpers find
 * those objects in the running scene, place the piggy by geometry rather than by input, and wait
 * for a landing to be counted. Random draws are scripted where a result depends on them. State
 * carries across steps, so a test that needs several cases boots a fresh app for each, and
 * references taken before a boot must be fetched again.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/planets/Game3PlanetsCamera.h"
#include "game/minigames/planets/Game3PlanetsPlanet.h"
#include "game/minigames/planets/Game3PlanetsPlayer.h"
#include "game/minigames/planets/Game3PlanetsScene.h"
#include "game/minigames/planets/Game3PlanetsSoundManager.h"
#include "game/minigames/planets/Game3PlanetsTemplates.h"
#include "tests/game/minigames/frame/MinigameSceneFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {
constexpr std::string_view kSounds = "Game3PlanetsSoundManager";

// Searches the scene on each call instead of keeping a pointer, because a new boot or a replay
// brings a new player.
Game3PlanetsPlayer& Player() {
    auto* player = GameObject::FindObjectOfType<Game3PlanetsPlayer>();
    EXPECT_NE(player, nullptr);
    return *player;
}

// The planets still in play, oldest first.
std::vector<Game3PlanetsPlanet*> Planets() {
    std::vector<Game3PlanetsPlanet*> planets;
    for (Game3PlanetsPlanet* planet : GameObject::FindObjectsOfType<Game3PlanetsPlanet>()) {
        // A planet already marked as destroyed can still turn up in the search, and counting it
        // would spoil the size checks after a planet is removed.
        if (!planet->gameObject().IsDestroyed()) planets.push_back(planet);
    }
    return planets;
}

// Relies on the oldest-first order of Planets: the newest planet is the one ahead. Once a landing
// has made another planet, this returns that one, so a jump's target must be fetched before the
// jump.
Game3PlanetsPlanet& NextPlanet() {
    const std::vector<Game3PlanetsPlanet*> planets = Planets();
    EXPECT_FALSE(planets.empty());
    return *planets.back();
}

// A panel that can't be found counts as not showing, which lets StepUntil poll this from the start
// of a run.
bool EndPanelShows() {
    const GameObject* panel = GameObject::Find("endPanel");
    return panel != nullptr && panel->activeSelf();
}

// Reads the text by position, the fourth child of the panel's first child, so reordering the
// panel's children breaks it. The panel has to exist: tests wait for EndPanelShows before they
// call this.
std::string Headline() {
    return GameObject::Find("endPanel")->GetChild(0).GetChild(3).GetComponent<Text>()->text;
}

// The angle of the player around its planet's centre, in radians.
float AngleAround(const Game3PlanetsPlayer& player, const Game3PlanetsPlanet& planet) {
    // The result lies between -pi and pi and jumps by a full turn where the piggy crosses the
    // planet's left side, so callers that subtract two angles must correct for that.
    const Vector3 offset = player.transform().position() - planet.transform().position();
    return std::atan2(offset.y, offset.x);
}

// Counts live objects at the root of the world named exactly "Coin". Coins with a parent or
// another name are left out, so a test can compare the count before and after one planet is made.
int RootCoins() {
    int count = 0;
    for (const auto& root : World::Roots()) count += root->name() == "Coin" && !root->IsDestroyed() ? 1 : 0;
    return count;
}
}  // namespace

// Brings the scene to a known state for the tests. A test that needs its own stage length opens
// the scene itself instead of calling OpenPlanets, since the length has to be set before the first
// landing is counted.
class PlanetsScene : public MinigameSceneFixture {
protected:
    // Opens the scene and lets its first physics steps count the landing on the first planet.
    void OpenPlanets() {
        Open(Game3PlanetsScene::kName);
        app->StepFrames(3);
    }

    // Puts the walking piggy on its planet's surface, facing the centre of the planet ahead.
    static void AimAt(const Game3PlanetsPlanet& target) {
        Game3PlanetsPlayer& player = Player();
        const Game3PlanetsPlanet& from = *player.currentPlanet;
        const Vector3 centre = from.transform().position();
        const Vector3 towards = target.transform().position() - centre;
        const Vector2 unit = towards.XY().Normalized();
        // The same height that walking keeps, so the piggy is neither sunk into the planet nor
        // hanging above it when the jump starts.
        const Vector2 at = centre.XY() + unit * (from.SurfaceRadius() + Game3PlanetsPlayer::kStandHeight);
        player.transform().SetPosition({at.x, at.y, 0.0F});
        // Turning the up axis by an angle a gives (-sin a, cos a), so atan2(-x, y) is the angle
        // that makes up equal to unit. For a target straight to the right, unit is (1, 0) and the
        // angle is -90 degrees, which lays the piggy's up axis along +x.
        player.transform().SetRotation(
            Quaternion::AngleZ(std::atan2(-unit.x, unit.y) * 180.0F / std::numbers::pi_v<float>));
    }
    // Faces straight away from the planet ahead, so that a jump flies off the screen.
    static void AimAway(const Game3PlanetsPlanet& target) {
        AimAt(target);
        Game3PlanetsPlayer& player = Player();
        const Vector3 centre = player.currentPlanet->transform().position();
        const Vector3 offset = player.transform().position() - centre;
        // Mirrors the position through the planet's centre: with an offset of (0.6, 0.8) the piggy
        // ends at (-0.6, -0.8) from it. The half turn that follows keeps its feet towards the
        // planet.
        player.transform().SetPosition(centre - offset);
        player.transform().SetRotation(Quaternion::AngleZ(player.transform().eulerAngles().z + 180.0F));
    }

    // Jumps at the planet ahead and waits until that landing is counted.
    void HopToNextPlanet() {
        // A failed ASSERT in here returns from this helper but not from the test that called it,
        // so the test's later checks still run.
        Game3PlanetsPlayer& player = Player();
        const int before = player.planetsLeft;
        // Taken before the jump, because the landing makes a further planet and NextPlanet would
        // then name that one.
        Game3PlanetsPlanet& target = NextPlanet();
        AimAt(target);
        ASSERT_TRUE(player.Jump());
        // Waits for the count rather than for the touch, since a landing is counted by a physics
        // step after the contact.
        ASSERT_TRUE(app->StepUntil([&] { return player.planetsLeft == before - 1; }, 5.0));
        ASSERT_EQ(player.currentPlanet, &target);
    }

    // Puts an enemy in the cage of the planet under the piggy and starts its countdown.
    static Game3PlanetsPlanet& CageCurrentPlanet() {
        Game3PlanetsPlanet& planet = *Player().currentPlanet;
        // The active holder is what makes the planet a caged one, for ChangeSpeed and for a piggy
        // that comes back to it. Starting the timer by hand spares the test from waiting for a
        // landing on such a planet.
        planet.enemyHolder->SetActive(true);
        planet.StartTimer();
        return planet;
    }

    // The source that should sound while a countdown runs, and the piggy's own source, which
    // should sound while it walks. Tests compare both with the game's state after each change.
    static AudioSource& Looper() { return *Game3PlanetsSoundManager::instance->looper; }
    static AudioSource& Walking() { return *Player().audioSource; }
};

TEST_F(PlanetsScene, TheFirstPhysicsStepCountsAsTheLandingOnTheStartingPlanet) {
    OpenPlanets();
    Game3PlanetsPlayer& player = Player();
    // A stage has 35 planets by default and the starting one is already counted, which leaves 34.
    EXPECT_EQ(player.planetsLeft, 34);
    EXPECT_EQ(player.planetsGenerated, 1);
    // The starting planet and the one ahead, which the first landing made.
    ASSERT_EQ(Planets().size(), 2U);
    EXPECT_EQ(player.currentPlanet, Planets().front());
    EXPECT_EQ(player.gameObject().parent(), &player.currentPlanet->gameObject());
    EXPECT_EQ(Camera::Main()->gameObject().GetComponent<Game3PlanetsCamera>()->target,
              &player.currentPlanet->gameObject());
    EXPECT_TRUE(player.canJump);
    EXPECT_TRUE(Walking().IsPlaying());
    // One landing of 35 already shows on the bar, as a fraction rather than a whole number.
    app->StepFrames(1);
    EXPECT_NEAR(player.progressFill->rect().width, player.progressBarWidth / 35.0F, 0.5F);
    // Keeps the check above meaningful: a 35th of more than 100 is over 2.8, well beyond the
    // tolerance of 0.5, so a fill rounded down to zero would fail.
    EXPECT_GT(player.progressBarWidth, 100.0F);
}

// Adds up the angle walked in each frame, in both directions and at two speeds, then compares the
// arc length with speed times time. A piggy that stalls, turns back or leaves the surface fails at
// the frame where it happens.
TEST_F(PlanetsScene, WalkingTwoHundredStepsEitherWayAlwaysAdvancesAroundThePlanet) {
    for (const float way : {-1.0F, 1.0F}) {
        for (const float speed : {1.0F, 1.75F}) {
            // A fresh app for each pair, so that the position and the landing count of the
            // previous walk don't carry over.
            Boot();
            OpenPlanets();
            Game3PlanetsPlayer& player = Player();
            const Game3PlanetsPlanet& planet = *player.currentPlanet;
            player.direction = {way, 0.0F, 0.0F};
            player.currentSpeed = speed;
            float travelled = 0.0F;
            float last = AngleAround(player, planet);
            const double start = Time::Now();
            for (int frame = 0; frame < 240; ++frame) {
                app->StepFrames(1);
                const float now = AngleAround(player, planet);
                float moved = now - last;
                // Undoes the jump of atan2 at the planet's left side. Going from 3.1 to -3.1 gives
                // -6.2, and adding a full turn of about 6.28 leaves the real step of about 0.08;
                // the opposite crossing is corrected the other way.
                if (moved > std::numbers::pi_v<float>) moved -= 2.0F * std::numbers::pi_v<float>;
                if (moved < -std::numbers::pi_v<float>) moved += 2.0F * std::numbers::pi_v<float>;
                // Walking left in the piggy's own frame turns it anticlockwise around the planet;
                // a frame without a physics step leaves it where it was.
                ASSERT_GE(moved * -way, 0.0F) << "way " << way << " speed " << speed << " frame " << frame;
                travelled += moved * -way;
                last = now;
                const float height =
                    Vector3::Distance(player.transform().position(), planet.transform().position());
                ASSERT_NEAR(height, planet.SurfaceRadius() + Game3PlanetsPlayer::kStandHeight, 0.02F);
            }
            // The speed is the pace of the piggy's feet along the surface.
            const auto steps = static_cast<float>(std::floor((Time::Now() - start) / Time::FixedDeltaTime()));
            // With frames of 1/60 s and physics steps of 0.02 s, 240 frames last 4 s and hold 200
            // steps. One step less is accepted because the division may land just below a whole
            // number.
            EXPECT_GE(steps, 199.0F);
            // Angle times radius is the length walked. At speed 1.75, 200 steps of 0.02 s should
            // give 7 units, and the tolerance is the path of two steps, 0.07 here, for a step that
            // falls on either edge of the measured time.
            EXPECT_NEAR(travelled * planet.SurfaceRadius(), speed * steps * Time::FixedDeltaTime(),
                        0.02F * speed * 2.0F);
            EXPECT_EQ(player.planetsLeft, 34) << "walking never counts another landing";
        }
    }
}

TEST_F(PlanetsScene, AJumpAimedAtTheNextPlanetLandsThereOnce) {
    OpenPlanets();
    Game3PlanetsPlayer& player = Player();
    Game3PlanetsPlanet& first = *player.currentPlanet;
    HopToNextPlanet();
    EXPECT_FALSE(player.jumping);
    EXPECT_TRUE(player.grounded);
    EXPECT_TRUE(player.canJump);
    EXPECT_EQ(player.planetsGenerated, 2);
    // The planet just left can't be touched again while it waits to be removed.
    EXPECT_FALSE(first.gameObject().GetComponent<CircleCollider2D>()->IsEnabled());
    EXPECT_EQ(Plays("playerJumpSound", kSounds), 1);
    // The planet left behind goes 2 s later; the one ahead was made at the landing.
    EXPECT_EQ(Planets().size(), 3U);
    app->StepSeconds(2.1);
    EXPECT_EQ(Planets().size(), 2U);
    // Leaves the piggy walking on the new planet for a while, so that a second count of the same
    // landing would show as 32.
    app->StepSeconds(3.0);
    EXPECT_EQ(player.planetsLeft, 33);
}

// Checks that touching things that aren't planets never moves the landing count: first a coin
// lying between the piggy and the ground, then the princess on the last planet.
TEST_F(PlanetsScene, ACoinUnderTheLandingPointAndThePrincessHolderGiveOneLandingPerPlanet) {
    Boot();
    Open(Game3PlanetsScene::kName);
    Game3PlanetsPlayer& player = Player();
    // Set before the first physics step, because the landing reads it. With a length of 2 the
    // first landing leaves one planet to go, so the next one made is already the last.
    player.stageLength = 2;
    // A coin right under the piggy, between it and the first planet's surface.
    GameObject& coin = Game3PlanetsTemplates::BuildCoin(nullptr);
    coin.transform().SetPosition(player.transform().position() - Vector3(0.0F, 0.3F, 0.0F));
    // A name of its own lets the test find this very coin and see that it is gone.
    coin.SetName("coinUnderThePiggy");
    app->StepFrames(3);
    EXPECT_EQ(player.planetsLeft, 1);
    EXPECT_EQ(player.planetsGenerated, 1);
    // The coin gives its sound and goes; nothing else.
    EXPECT_EQ(GameObject::Find("coinUnderThePiggy"), nullptr);
    EXPECT_EQ(Plays("coinSound", kSounds), 1);
    EXPECT_EQ(player.lives, 3);
    Game3PlanetsPlanet& last = NextPlanet();
    EXPECT_EQ(last.gameObject().name(), "LastPlanet");
    HopToNextPlanet();
    EXPECT_EQ(player.planetsLeft, 0);
    EXPECT_FALSE(player.canJump);
    // Walk right on to the princess on top of the planet, and past where she stands.
    ASSERT_TRUE(app->StepUntil([&] { return !player.grounded; }, 10.0));
    // A further second in which a contact with the princess's holder could be counted by mistake,
    // taking planetsLeft below zero or making a third planet.
    app->StepSeconds(1.0);
    EXPECT_EQ(player.planetsLeft, 0);
    EXPECT_EQ(player.planetsGenerated, 2);
    // The first planet has been removed and the last one makes no successor.
    EXPECT_EQ(Planets().size(), 1U);
    EXPECT_TRUE(last.gameObject().FindChild("PrincessHolder/hearts")->activeSelf());
    EXPECT_FALSE(Walking().IsPlaying());
    EXPECT_EQ(Plays("piggyReachPrincessSound"), 1);
}

TEST_F(PlanetsScene, ReachingThePrincessFillsTheBarOnceAndShowsThreeStarsSixSecondsAfterLanding) {
    Boot();
    Open(Game3PlanetsScene::kName);
    Game3PlanetsPlayer& player = Player();
    player.stageLength = 2;
    app->StepFrames(3);
    HopToNextPlanet();
    const double landed = Time::Now();
    EXPECT_EQ(player.planet, nullptr) << "the planet left behind is going; none is named";
    EXPECT_EQ(Plays("barEndSound", kSounds), 1);
    EXPECT_NEAR(player.progressFill->rect().width, player.progressBarWidth, 0.5F);
    // Another contact with the last planet, as a bump would give, starts no second end.
    Game3PlanetsPlanet& last = *player.currentPlanet;
    // Built by hand with the piggy's position as the contact point and its up axis as the normal,
    // and given straight to the handler, so the second contact doesn't depend on the physics
    // producing a bump.
    Collision2D again;
    again.collider = last.gameObject().GetComponent<CircleCollider2D>();
    again.contacts = {{player.transform().position().XY(), player.transform().up().XY()}};
    // The end sequence is already running when the second contact arrives. Had that contact
    // started the sequence again, the panel or the sounds would come late or twice.
    app->StepSeconds(1.0);
    player.OnCollisionEnter(again);
    ASSERT_TRUE(app->StepUntil(EndPanelShows, 7.0));
    EXPECT_NEAR(Time::Now() - landed, 6.0, 0.05);
    EXPECT_EQ(Headline(), "Super !");
    // Gives the stars time to come in one after another before their sounds are counted.
    app->StepSeconds(4.0);
    EXPECT_EQ(Plays("barEndSound", kSounds), 1);
    EXPECT_EQ(Plays("starComingSound"), 3);
    // Once as the panel opens and once for the three stars.
    EXPECT_EQ(Plays("cameraSlide"), 2);
}

TEST_F(PlanetsScene, OnlyPlanetsMoreThanFiveUnitsApartGetCoinsOnTheLineBetweenThem) {
    // The distances lie just on either side of the limit of 5, where the number of coins goes from
    // none to three.
    const std::pair<float, int> cases[] = {{3.6F, 0}, {4.99F, 0}, {5.01F, 3}, {5.9F, 3}};
    for (const auto& [distance, coins] : cases) {
        Boot();
        OpenPlanets();
        Game3PlanetsPlanet& from = *Player().currentPlanet;
        // The next planet lies step.x to the side and step.y plus a drawn rise above, so a wanted
        // distance d needs a rise of sqrt(d * d - x * x) - y. With a step of (3, 1) and d = 5 that
        // is sqrt(16) - 1 = 3.
        const Vector2 step = from.distanceBetweenPlanets;
        // The landing may already have left coins at the root, so the check uses the difference.
        const int before = RootCoins();
        // The rise that puts the next planet at that distance.
        Random::ScriptNextFloats({std::sqrt(distance * distance - step.x * step.x) - step.y});
        const Game3PlanetsPlanet* made = from.GenerateNewPlanet();
        ASSERT_NE(made, nullptr);
        EXPECT_NEAR(Vector3::Distance(made->transform().position(), from.transform().position()), distance,
                    1e-3F);
        EXPECT_EQ(RootCoins() - before, coins) << distance;
    }
}

TEST_F(PlanetsScene, TooShortAStageStillHasAFirstAndALastPlanet) {
    for (const std::int32_t length : {0, 1}) {
        Boot();
        Open(Game3PlanetsScene::kName);
        Game3PlanetsPlayer& player = Player();
        player.stageLength = length;
        app->StepFrames(3);
        // The length is raised to the smallest stage that has both a starting and a last planet,
        // and the log says so.
        EXPECT_EQ(player.stageLength, 2) << length;
        EXPECT_EQ(player.planetsLeft, 1) << length;
        EXPECT_EQ(NextPlanet().gameObject().name(), "LastPlanet") << length;
        EXPECT_TRUE(TestApp::LogContains("too short")) << length;
        // Half the way: one landing of two, as a fraction.
        EXPECT_NEAR(player.progressFill->rect().width, player.progressBarWidth * 0.5F, 0.5F) << length;
    }
}

TEST_F(PlanetsScene, TheJumpComesFromATapAwayFromThePauseButtonOrTheSpaceKey) {
    OpenPlanets();
    Game3PlanetsPlayer& player = Player();
    EXPECT_TRUE(app->TapObject("PauseButton"));
    EXPECT_TRUE(player.paused);
    EXPECT_TRUE(Object("pausePanel").activeSelf());
    // A press during the pause must be dropped, not kept for later. The frames after the resume
    // would show a stored press as a jump.
    app->PressKey(eKey::SPACE);
    EXPECT_TRUE(app->TapObject("pausePanelResume"));
    EXPECT_FALSE(player.paused);
    app->StepFrames(2);
    EXPECT_FALSE(player.jumping);
    EXPECT_TRUE(player.canJump);
    EXPECT_EQ(Plays("playerJumpSound", kSounds), 0);

    app->Tap({0.5F, 0.7F});
    EXPECT_TRUE(player.jumping);
    // In flight the piggy is detached from its planet; a landing makes it a child of the new one.
    EXPECT_EQ(player.gameObject().parent(), nullptr);
    EXPECT_EQ(Plays("playerJumpSound", kSounds), 1);

    Boot();
    OpenPlanets();
    app->PressKey(eKey::SPACE);
    EXPECT_TRUE(Player().jumping);
}

TEST_F(PlanetsScene, TapsWhileFlyingOffTheScreenOrOnTheLastPlanetDoNothing) {
    OpenPlanets();
    Game3PlanetsPlayer& player = Player();
    AimAway(NextPlanet());
    ASSERT_TRUE(player.Jump());
    app->StepFrames(5);
    // Compared after the tap and the key press, to show that they didn't stop the flight or hold
    // the piggy in place.
    const Vector3 flying = player.transform().position();
    app->Tap({0.5F, 0.7F});
    app->PressKey(eKey::SPACE);
    EXPECT_TRUE(player.jumping);
    EXPECT_GT(Vector3::Distance(player.transform().position(), flying), 0.1F) << "the flight goes on";
    ASSERT_TRUE(app->StepUntil([&] { return player.outOfBounds; }, 5.0));
    app->Tap({0.5F, 0.7F});
    EXPECT_TRUE(player.outOfBounds);
    EXPECT_EQ(Plays("playerJumpSound", kSounds), 1);

    Boot();
    Open(Game3PlanetsScene::kName);
    // The boot has replaced the scene, so the player is fetched again under a new name instead of
    // through the older reference.
    Game3PlanetsPlayer& onLast = Player();
    onLast.stageLength = 2;
    app->StepFrames(3);
    HopToNextPlanet();
    app->StepFrames(5);
    app->Tap({0.5F, 0.7F});
    app->PressKey(eKey::SPACE);
    EXPECT_FALSE(onLast.jumping);
    EXPECT_EQ(onLast.gameObject().parent(), &onLast.currentPlanet->gameObject());
    // The one jump is the hop that brought the piggy here; the tap and the key added none.
    EXPECT_EQ(Plays("playerJumpSound", kSounds), 1);
}

TEST_F(PlanetsScene, ATapBetweenTheTouchAndTheCountedLandingDoesNotSkipTheLanding) {
    OpenPlanets();
    Game3PlanetsPlayer& player = Player();
    Game3PlanetsPlanet& target = NextPlanet();
    AimAt(target);
    ASSERT_TRUE(player.Jump());
    // The touch as the physics step reports it, before the next step's ray counts it.
    const Vector2 centre = target.transform().position().XY();
    // Points from the planet's centre to the piggy, as a contact normal on a round surface does.
    // The contact point is then one surface radius along it.
    const Vector2 normal = (player.transform().position().XY() - centre).Normalized();
    Collision2D touch;
    touch.collider = target.gameObject().GetComponent<CircleCollider2D>();
    touch.contacts = {{centre + normal * target.SurfaceRadius(), normal}};
    player.OnCollisionEnter(touch);
    // The touch has ended the flight but the landing isn't counted yet. A jump accepted now would
    // carry the piggy off before the planet was credited.
    EXPECT_FALSE(player.Jump());
    app->StepFrames(2);
    EXPECT_EQ(player.planetsLeft, 33);
    EXPECT_EQ(player.currentPlanet, &target);
    EXPECT_TRUE(player.canJump);
}

TEST_F(PlanetsScene, FlyingOffTheScreenCostsAHeartAndBringsThePiggyBackOnItsPlanet) {
    OpenPlanets();
    Game3PlanetsPlayer& player = Player();
    Game3PlanetsPlanet& from = *player.currentPlanet;
    // Wide enough that one unit above its centre is still inside it.
    from.radius = 1.5F;
    // The collider gets the same radius as the field, so that the physics and the planet's own
    // figures agree on where the surface is.
    from.gameObject().GetComponent<CircleCollider2D>()->SetRadius(from.radius);
    AimAway(NextPlanet());
    ASSERT_TRUE(player.Jump());
    ASSERT_TRUE(app->StepUntil([&] { return player.outOfBounds; }, 5.0));
    const double gone = Time::Now();
    EXPECT_EQ(Plays("playerOutOfScreenSound", kSounds), 1);
    ASSERT_TRUE(app->StepUntil([&] { return player.lives == 2; }, 2.0));
    // The heart goes one second after the piggy leaves the screen, and the piggy returns one
    // second after that. Both times are measured from the same moment.
    EXPECT_NEAR(Time::Now() - gone, 1.0, 0.05);
    // Hearts go out from the third to the first: this one at two lives left, heart1 when none are
    // left.
    EXPECT_FALSE(player.heart3->GetChild(0).activeSelf());
    ASSERT_TRUE(app->StepUntil([&] { return !player.outOfBounds; }, 2.0));
    EXPECT_NEAR(Time::Now() - gone, 2.0, 0.05);
    EXPECT_EQ(Plays("playerAppearsBackSound", kSounds), 1);
    EXPECT_EQ(player.currentPlanet, &from);
    EXPECT_EQ(player.gameObject().parent(), &from.gameObject());
    // Back outside the planet, so that the downward ray sees it and the piggy walks on.
    const float height = Vector3::Distance(player.transform().position(), from.transform().position());
    EXPECT_GT(height, from.SurfaceRadius());
    const Vector3 back = player.transform().position();
    app->StepSeconds(1.0);
    EXPECT_GT(Vector3::Distance(player.transform().position(), back), 0.5F);
    EXPECT_NEAR(Vector3::Distance(player.transform().position(), from.transform().position()),
                from.SurfaceRadius() + Game3PlanetsPlayer::kStandHeight, 0.02F);
    EXPECT_EQ(player.planetsLeft, 34) << "coming back is no new landing";
    EXPECT_TRUE(player.canJump);
    EXPECT_TRUE(Walking().IsPlaying());
    EXPECT_FALSE(EndPanelShows());
}

// Losing the last heart by flying off ends the game without the return that follows the earlier
// losses. One star sound goes with the losing headline.
TEST_F(PlanetsScene, FlyingOffWithOneHeartLeftShowsOneStarTwoSecondsAfterTheHeartIsLost) {
    OpenPlanets();
    Game3PlanetsPlayer& player = Player();
    player.lives = 1;
    AimAway(NextPlanet());
    ASSERT_TRUE(player.Jump());
    ASSERT_TRUE(app->StepUntil([&] { return player.lives == 0; }, 6.0));
    const double lost = Time::Now();
    EXPECT_FALSE(player.heart1->GetChild(0).activeSelf());
    ASSERT_TRUE(app->StepUntil(EndPanelShows, 3.0));
    EXPECT_NEAR(Time::Now() - lost, 2.0, 0.05);
    EXPECT_EQ(Headline(), "Try Again !");
    EXPECT_EQ(Plays("endPanelComingLoseSound", kSounds), 1);
    app->StepSeconds(4.0);
    EXPECT_TRUE(player.outOfBounds) << "the piggy does not come back";
    EXPECT_EQ(Plays("playerAppearsBackSound", kSounds), 0);
    EXPECT_EQ(Plays("starComingSound"), 1);
}

TEST_F(PlanetsScene, ACountdownRunningOutUnderThePiggyEndsWithOneStarThoughEveryHeartShows) {
    OpenPlanets();
    Game3PlanetsPlayer& player = Player();
    Game3PlanetsPlanet& caged = CageCurrentPlanet();
    // One frame is enough for the shared countdown display to move to the caged planet and for the
    // ticking to start.
    app->StepFrames(1);
    EXPECT_TRUE(Looper().IsPlaying());
    const SpriteRenderer& ring = *Game3PlanetsPlanet::timer->GetComponent<SpriteRenderer>();
    EXPECT_NEAR(
        Vector3::Distance(Game3PlanetsPlanet::timer->transform().position(), caged.transform().position()),
        0.0F, 1e-3F);
    app->StepSeconds(3.0);
    // The ring shows the share of time left: 3 s of a 6 s countdown leave half.
    EXPECT_NEAR(ring.fillAmount, 0.5F, 0.02F);
    ASSERT_TRUE(app->StepUntil([&] { return player.lives == 0; }, 3.5));
    const double expired = Time::Now();
    EXPECT_FALSE(Looper().IsPlaying());
    EXPECT_FALSE(player.canJump);
    EXPECT_FALSE(Walking().IsPlaying());
    EXPECT_EQ(Plays("enemyCageSound", kSounds), 1);
    // Through the shake that follows, the piggy stays where it was caught, silent, and no key
    // makes it walk or jump again.
    const Vector3 caught = player.transform().position();
    for (int second = 0; second < 5; ++second) {
        app->PressKey(eKey::SPACE);
        app->StepSeconds(1.0);
        EXPECT_FALSE(player.jumping) << second;
        EXPECT_FALSE(player.canJump) << second;
        EXPECT_FALSE(Walking().IsPlaying()) << second;
        EXPECT_LT(Vector3::Distance(player.transform().position(), caught), 1e-3F) << second;
    }
    ASSERT_TRUE(app->StepUntil(EndPanelShows, 7.0));
    // Five of these seconds have passed in the loop above, so the panel should come about one
    // second after it.
    EXPECT_NEAR(Time::Now() - expired, 6.0, 0.05);
    EXPECT_EQ(Headline(), "Try Again !");
    // This way of losing sets lives to zero without putting out the hearts, unlike flying off the
    // screen.
    for (const GameObject* heart : {player.heart1, player.heart2, player.heart3})
        EXPECT_TRUE(heart->GetChild(0).activeSelf());
    EXPECT_EQ(Plays("enemyBigSound", kSounds), 1);
    EXPECT_EQ(Plays("enemyEffectSound", kSounds), 1);
}

TEST_F(PlanetsScene, JumpingOffStopsTheCountdownAndItsLoopAndTheRingKeepsItsFill) {
    OpenPlanets();
    Game3PlanetsPlayer& player = Player();
    Game3PlanetsPlanet& caged = CageCurrentPlanet();
    app->StepSeconds(2.0);
    AimAt(NextPlanet());
    ASSERT_TRUE(player.Jump());
    app->StepFrames(1);
    EXPECT_FALSE(caged.IsCountingDown());
    EXPECT_FALSE(Looper().IsPlaying());
    const SpriteRenderer& ring = *Game3PlanetsPlanet::timer->GetComponent<SpriteRenderer>();
    const float kept = ring.fillAmount;
    // Two of the six seconds had passed at the jump, so four sixths remain.
    EXPECT_NEAR(kept, 4.0F / 6.0F, 0.02F);
    // As long as a full countdown, so one that was still running unseen would have ended the game
    // by now.
    app->StepSeconds(6.0);
    EXPECT_EQ(ring.fillAmount, kept);
    EXPECT_EQ(player.lives, 3);
    EXPECT_EQ(Plays("enemyCageSound", kSounds), 0);
    EXPECT_FALSE(EndPanelShows());
}

// The ticking belongs to the countdown: it halts with the pause, goes on with the game, and
// is silent under the loading panel that leaves the paused game.
TEST_F(PlanetsScene, TheCountdownTicksOnlyWhileTheGameRuns) {
    LaunchOptions options;
    // With this option the way out of the paused game goes through a loading panel, which is the
    // stretch the second half of the test listens to.
    options.demoAds = true;
    Boot(options);
    app->StepSeconds(3.0);
    OpenPlanets();
    Game3PlanetsPlanet& caged = CageCurrentPlanet();
    app->StepSeconds(1.0);
    ASSERT_TRUE(Looper().IsPlaying());
    app->PressKey(eKey::ESCAPE);
    EXPECT_FALSE(Looper().IsPlaying()) << "paused";
    app->StepSeconds(2.0);
    EXPECT_FALSE(Looper().IsPlaying()) << "still paused";
    app->PressKey(eKey::ESCAPE);
    EXPECT_TRUE(Looper().IsPlaying()) << "resumed";
    EXPECT_EQ(Plays("timerSound"), 1) << "resumed where it was, not started again";

    app->PressKey(eKey::ESCAPE);
    // Forgets the ticking heard so far, so that the final count covers what plays after leaving
    // and must be zero.
    AudioSystem::ClearRecorded();
    EXPECT_TRUE(app->TapObject("pausePanelExit"));
    ASSERT_TRUE(Player().panelLoading->activeSelf()) << "the advert's loading panel covers the way out";
    EXPECT_FALSE(Looper().IsPlaying());
    EXPECT_FALSE(caged.IsCountingDown());
    // Steps one frame at a time for up to 180 frames, since a short burst of ticking between two
    // longer steps would go unseen. The scene check comes first and ends the loop before Looper is
    // read in another scene.
    for (int frame = 0; frame < 60 * 3; ++frame) {
        app->StepFrames(1);
        if (SceneManager::ActiveSceneName() != Game3PlanetsScene::kName) break;
        ASSERT_FALSE(Looper().IsPlaying()) << "frame " << frame;
    }
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MinigamesPage");
    EXPECT_EQ(Plays("timerSound") + Plays("enemyCageSound"), 0);
}

TEST_F(PlanetsScene, ComingBackOntoACagedPlanetRestartsAFullCountdown) {
    OpenPlanets();
    Game3PlanetsPlayer& player = Player();
    Game3PlanetsPlanet& caged = CageCurrentPlanet();
    app->StepSeconds(3.0);
    AimAway(NextPlanet());
    ASSERT_TRUE(player.Jump());
    ASSERT_TRUE(app->StepUntil([&] { return player.outOfBounds; }, 5.0));
    EXPECT_FALSE(caged.IsCountingDown());
    ASSERT_TRUE(app->StepUntil([&] { return !player.outOfBounds; }, 3.0));
    const double back = Time::Now();
    EXPECT_TRUE(caged.IsCountingDown());
    EXPECT_TRUE(Looper().IsPlaying());
    // One start for the first countdown and one for the return.
    EXPECT_EQ(Plays("timerSound"), 2);
    // The whole six seconds again, not the three left when the piggy jumped.
    app->StepSeconds(5.5);
    // A countdown that went on from the three seconds left would have run out well before these
    // 5.5 s.
    EXPECT_GT(player.lives, 0);
    ASSERT_TRUE(app->StepUntil([&] { return player.lives == 0; }, 1.0));
    EXPECT_NEAR(Time::Now() - back, caged.cageTimer, 0.05);
}

TEST_F(PlanetsScene, ResumingPlaysTheWalkingSoundOnlyWhileThePiggyWalks) {
    // Each case brings the piggy to a state, then pauses and resumes.
    struct Case {
        const char* state;
        // Brings the piggy from walking on the first planet to the state named in the case. It
        // runs after the boot, so it has to look up the player itself.
        std::function<void()> reach;
        bool walkingSound;
    };
    const Case cases[] = {
        {"walking", [] {}, true},
        {"flying", [] { Player().Jump(); }, false},
        {"countdown run out",
         [this] {
             CageCurrentPlanet();
             // Just past the six-second countdown.
             app->StepSeconds(6.2);
         },
         false},
        {"princess reached",
         [this] {
             HopToNextPlanet();
             // The piggy stops being grounded when it gets to the princess, which serves as the
             // sign that she is reached.
             app->StepUntil([] { return !Player().grounded; }, 10.0);
         },
         false},
    };
    for (const Case& each : cases) {
        Boot();
        Open(Game3PlanetsScene::kName);
        // Puts the princess one hop away for the last case; the other states don't depend on the
        // length.
        Player().stageLength = 2;
        app->StepFrames(3);
        each.reach();
        app->PressKey(eKey::ESCAPE);
        EXPECT_FALSE(Walking().IsPlaying()) << each.state;
        app->PressKey(eKey::ESCAPE);
        EXPECT_FALSE(Player().paused) << each.state;
        EXPECT_EQ(Walking().IsPlaying(), each.walkingSound) << each.state;
    }
}

TEST_F(PlanetsScene, TwoReplaysInARowEachFindTheirOwnCountdownDisplay) {
    OpenPlanets();
    for (int replay = 0; replay < 2; ++replay) {
        CageCurrentPlanet();
        app->StepSeconds(1.0);
        // Shows the panel directly, so the replay starts while a countdown is running without a
        // whole game being lost first.
        Player().endPanel->SetActive(true);
        EXPECT_TRUE(app->TapObject("endPanelReplay"));
        app->StepFrames(3);
        ASSERT_EQ(SceneManager::ActiveSceneName(), Game3PlanetsScene::kName);
        EXPECT_EQ(Player().planetsLeft, 34);
        // The timer pointer is static and outlives the scene. After a replay it must name the new
        // scene's display, the object tagged "Player", and not the one that went with the old
        // scene.
        ASSERT_EQ(Game3PlanetsPlanet::timer, GameObject::FindWithTag("Player"));
        Game3PlanetsPlanet& caged = CageCurrentPlanet();
        app->StepSeconds(1.0);
        const GameObject& display = *GameObject::FindWithTag("Player");
        // One second of six has passed, which leaves five sixths.
        EXPECT_NEAR(display.GetComponent<SpriteRenderer>()->fillAmount, 5.0F / 6.0F, 0.02F);
        EXPECT_NEAR(Vector3::Distance(display.transform().position(), caged.transform().position()), 0.0F,
                    1e-3F);
    }
    EXPECT_EQ(app->EventCount("completed_panel_game3planets_button_clicked", "replay_button"), 2);
}

TEST_F(PlanetsScene, TheCountdownRingShowsWholeOnEveryScreen) {
    // With a width of 540 these heights run from a 3:4 screen to a much taller 3:7 one.
    for (const int height : {720, 960, 1080, 1260}) {
        LaunchOptions options;
        options.width = 540;
        options.height = height;
        Boot(options);
        OpenPlanets();
        Game3PlanetsPlanet& caged = CageCurrentPlanet();
        // The camera has glided to rest on the planet.
        app->StepSeconds(5.5);
        // The 5.5 s just waited stay short of the six-second countdown, so the piggy is still on
        // this planet with the ring around it.
        ASSERT_EQ(&caged, Player().currentPlanet);
        const Bounds ring = Game3PlanetsPlanet::timer->GetComponent<SpriteRenderer>()->WorldBounds();
        const auto corners = Camera::Main()->NearPlaneCorners();
        // Corner 0 is the lower left of the view and corner 2 the upper right, so these four
        // checks hold the whole ring inside it.
        EXPECT_GE(ring.min.x, corners[0].x) << height;
        EXPECT_GE(ring.min.y, corners[0].y) << height;
        EXPECT_LE(ring.max.x, corners[2].x) << height;
        EXPECT_LE(ring.max.y, corners[2].y) << height;
    }
}

TEST_F(PlanetsScene, SpeedsFollowThePlanetsReachedAndSlowDownOnCagedPlanets) {
    struct Case {
        std::int32_t planetsGenerated;
        bool caged;
        // The random pick among the row's speeds, if the row draws one.
        std::deque<int> pick;
        float speed;
    };
    // Several cases repeat a pick on both sides of a change of row: pick 0 gives 1.0 at 10 but
    // 1.25 at 11, and pick 2 gives 1.75 at 11 but 1.5 at 12. An empty pick marks a case where no
    // number should be drawn, as on a caged planet, which gives 1.0 whatever the progress.
    const Case cases[] = {
        {1, false, {}, 1.0F},    {3, false, {}, 1.0F},    {4, false, {1}, 1.25F},  {10, false, {0}, 1.0F},
        {11, false, {0}, 1.25F}, {11, false, {2}, 1.75F}, {12, false, {2}, 1.5F},  {20, false, {0}, 1.0F},
        {21, false, {3}, 1.75F}, {30, false, {0}, 1.0F},  {31, false, {0}, 1.25F}, {34, false, {2}, 1.75F},
        {25, true, {}, 1.0F},
    };
    OpenPlanets();
    Game3PlanetsPlayer& player = Player();
    for (const Case& each : cases) {
        player.currentPlanet->enemyHolder->SetActive(each.caged);
        player.planetsGenerated = each.planetsGenerated;
        // Cleared so that a speed left over from the previous case can't pass for a new one.
        player.currentSpeed = 0.0F;
        Random::ScriptNextInts(each.pick);
        player.ChangeSpeed();
        // Compared exactly, which works because quarters such as 1.25 and 1.75 have an exact
        // binary form.
        EXPECT_EQ(player.currentSpeed, each.speed) << each.planetsGenerated;
    }
}

// Climbs ten planets and samples the view while the camera glides, checking that each of its
// corners lies on some background tile.
TEST_F(PlanetsScene, TheBackgroundTilesAlwaysCoverTheViewAsTheCameraClimbs) {
    for (const int height : {960, 1260}) {
        LaunchOptions options;
        options.height = height;
        Boot(options);
        OpenPlanets();
        std::vector<const SpriteRenderer*> tiles;
        for (int index = 0; index < 4; ++index) {
            // The two digits are row and column, giving 00, 01, 10 and 11. The tiles are looked up
            // once, so these same four objects have to keep covering the view all the way up.
            const GameObject* tile = GameObject::Find(fmt::format("background{0}{1}", index / 2, index % 2));
            ASSERT_NE(tile, nullptr);
            tiles.push_back(tile->GetComponent<SpriteRenderer>());
        }
        for (int hop = 0; hop < 10; ++hop) {
            HopToNextPlanet();
            // Eighteen samples over 180 frames after each hop, so a gap that opens while the
            // camera is still moving is caught as well as one at rest.
            for (int frame = 0; frame < 60 * 3; frame += 10) {
                app->StepFrames(10);
                const auto corners = Camera::Main()->NearPlaneCorners();
                for (const Vector3& corner : corners) {
                    bool covered = false;
                    // A corner may lie on any one of the tiles, and which one it is changes as the
                    // camera climbs.
                    for (const SpriteRenderer* tile : tiles)
                        covered = covered || tile->WorldBounds().Contains(corner.XY());
                    ASSERT_TRUE(covered) << "height " << height << " hop " << hop << " corner " << corner.x
                                         << ", " << corner.y;
                }
            }
        }
    }
}
