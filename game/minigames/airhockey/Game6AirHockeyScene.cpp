/*
 * Builds the whole air hockey scene in code and joins its pieces by pointer. Build makes the match
 * controller early, because the puck, the scores, the pause button and the end panel all need it,
 * then stores the tables, paddles, puck and panels in it. The helpers fix sizes, weights, draw
 * order and child order, and the puck's code relies on the names and child positions chosen here.
 * No play is started here: the puck is left inactive.
 */
#include "game/minigames/airhockey/Game6AirHockeyScene.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/airhockey/AirHockeyTable.h"
#include "game/minigames/airhockey/Game6AirHockeyAI.h"
#include "game/minigames/airhockey/Game6AirHockeyAudioManager.h"
#include "game/minigames/airhockey/Game6AirHockeyGameplay.h"
#include "game/minigames/airhockey/Game6AirHockeyPlayerMovement.h"
#include "game/minigames/airhockey/Game6AirHockeyPuck.h"
#include "game/minigames/frame/MinigamePanels.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/WorldBuilder.h"

namespace {
constexpr Vector2 kCentre = UiBuilder::kCentre;
// The collision disc's radius in world units. The pictures below are sized from it: 0.34 gives a
// disc 0.68 across under a picture of 0.74.
constexpr float kPaddleRadius = 0.34F;
constexpr float kPuckRadius = 0.25F;
constexpr PhysicsMaterial2D kPaddleMaterial{0.2F, 0.5F};
constexpr PhysicsMaterial2D kPuckMaterial{0.05F, 0.9F};
// Heavy against the puck, so that a paddle pinning the puck to a wall is stopped by the wall
// instead of squeezing the puck through it.
constexpr float kPaddleMass = 25.0F;
// The paddle's and the puck's pictures are a little larger than their discs.
constexpr Vector2 kPaddlePicture{2.0F * kPaddleRadius + 0.06F, 2.0F * kPaddleRadius + 0.06F};
// 1.3 radii is 0.442, about two thirds of the disc's width, so a rim of the paddle stays visible
// around the face.
constexpr Vector2 kFacePicture{1.3F * kPaddleRadius, 1.3F * kPaddleRadius};
constexpr Vector2 kPuckPicture{2.0F * kPuckRadius + 0.05F, 2.0F * kPuckRadius + 0.05F};
constexpr Vector2 kSpotPicture{0.17F, 0.17F};

// The name matters: the puck's OnCollisionEnter compares it with "Player" and "Enemy" to leave out
// the wall sound.
GameObject& AddPaddle(const char* name, const std::string& picture, const std::string& face) {
    GameObject& paddle = GameObject::Create(name);
    auto& body = paddle.AddComponent<Rigidbody2D>();
    // The table is seen from above with y along its length, so gravity would pull the paddle
    // towards the child's end.
    body.SetGravityScale(0.0F);
    body.SetMass(kPaddleMass);
    // A glancing hit could otherwise turn the paddle, and its face with it.
    body.SetFreezeRotation(true);
    auto& disc = paddle.AddComponent<CircleCollider2D>();
    disc.SetRadius(kPaddleRadius);
    disc.SetMaterial(kPaddleMaterial);
    WorldBuilder::AddSprite(paddle, picture, kPaddlePicture, eSortingLayer::FRONT, 0);
    // The face must stay the first child, as kPaddleFaceChild is 0. Order 1 puts it over the
    // paddle's 0; the puck uses 2 and its spots 3.
    WorldBuilder::AddSprite(GameObject::Create("face", &paddle), face, kFacePicture, eSortingLayer::FRONT, 1);
    return paddle;
}

// All count particles leave at time 0, each at between half of speed and speed, so 4 gives 2 to 4.
// They shrink to 0.3 of their size and fade out, since the end colour differs only in its alpha of
// 0.
ParticleSystem& AddBurst(const char* name, GameObject& puck, int count, Color color, float speed) {
    auto& particles = GameObject::Create(name, &puck).AddComponent<ParticleSystem>();
    // The puck plays its bursts itself; playing on awake would set off the goal burst with no goal
    // scored.
    particles.playOnAwake = false;
    particles.duration = 0.5F;
    particles.bursts = {{0.0F, count}};
    particles.startLifetime = {0.4F, 0.8F};
    particles.startSpeed = {speed * 0.5F, speed};
    particles.startSize = {0.12F, 0.26F};
    particles.startColor = color;
    particles.endColor = {color.r, color.g, color.b, 0.0F};
    particles.endSizeFactor = 0.3F;
    particles.sortingLayer = eSortingLayer::FOREGROUND;
    return particles;
}

// The order of the children is fixed: the ball is child 0, and the puck's OnStart looks for the
// goal burst at index 1 and the appear burst at index 2. A new child must go after them or under
// the ball.
Game6AirHockeyPuck& AddPuck(Game6AirHockeyGameplay& controller) {
    GameObject& object = GameObject::Create("Puck");
    object.transform().SetPosition(Game6AirHockeyPuck::kServeAfterAiGoal);
    auto& body = object.AddComponent<Rigidbody2D>();
    body.SetGravityScale(0.0F);
    body.SetLinearDrag(0.25F);
    body.SetAngularDrag(0.5F);
    // Paddles follow a flicking finger several units a step: swept, the puck is still struck.
    body.SetContinuousCollision(true);
    auto& disc = object.AddComponent<CircleCollider2D>();
    disc.SetRadius(kPuckRadius);
    disc.SetMaterial(kPuckMaterial);
    auto& trail = object.AddComponent<TrailRenderer>();
    trail.time = 0.25F;
    trail.startWidth = 0.45F;
    trail.endWidth = 0.05F;
    trail.startColor = Color::FromBytes(255, 236, 140, 200);
    trail.endColor = Color::FromBytes(255, 140, 190, 0);
    trail.sortingLayer = eSortingLayer::DEFAULT;

    GameObject& ball = GameObject::Create("ball", &object);
    WorldBuilder::AddSprite(ball, "AirHockey/Puck", kPuckPicture, eSortingLayer::FRONT, 2);
    auto& puck = object.AddComponent<Game6AirHockeyPuck>();
    puck.sphere3D = &GameObject::Create("spin", &ball).transform();
    // Front, back, right and left on the unturned ball. The camera's side is negative z and a spot
    // shows only below -0.08, so before any roll the first spot alone is seen: the others have z
    // 1, 0 and 0.
    for (const Vector3 direction : {Vector3(0.0F, 0.0F, -1.0F), Vector3(0.0F, 0.0F, 1.0F),
                                    Vector3(1.0F, 0.0F, 0.0F), Vector3(-1.0F, 0.0F, 0.0F)}) {
        // As children of the ball the spots vanish with it while the puck is re-served, and they
        // take no child index on the puck.
        GameObject& spot = GameObject::Create("spot", &ball);
        WorldBuilder::AddSprite(spot, "AirHockey/PuckSpot", kSpotPicture, eSortingLayer::FRONT, 3);
        puck.ballSpots.push_back(&spot.transform());
        puck.ballSpotDirections.push_back(direction);
    }
    // At most 0.16 from the centre plus half a spot's width of 0.17 makes 0.245, just inside the
    // puck's radius of 0.25.
    puck.ballSpotReach = 0.16F;
    AddBurst("particlesGoal", object, 40, Color::FromBytes(255, 214, 64), 4.0F);
    AddBurst("particlesAppear", object, 18, Color::FromBytes(140, 220, 255), 2.0F);
    puck.gameplayManager = &controller;
    // Must be set before OnStart, which turns it into the circumference: 0.25 gives about 1.57, so
    // a puck moving 1.57 units a second rolls round once a second.
    puck.ballRadius = kPuckRadius;
    puck.is3D = true;
    object.SetActive(false);
    return puck;
}

void AddScores(Game6AirHockeyGameplay& controller, Game6AirHockeyAI& computer, GameObject& hudBar) {
    Image& plate = UiBuilder::AddPicture("scorePlate", hudBar, "AirHockey/ScorePlate", {0.0F, 0.5F},
                                         {380.0F, -10.0F}, {700.0F, 180.0F});
    // The plate and the badges are only pictures, so they must not catch touches.
    plate.raycastTarget = false;
    GameObject& row = plate.gameObject();
    UiBuilder::AddPicture("playerBadge", row, "AirHockey/FacePlayer", kCentre, {-270.0F, 0.0F},
                          {130.0F, 130.0F})
        .raycastTarget = false;
    controller.scoreTextPlayer = &UiBuilder::AddLabel("scoreTextPlayer", row, "0 / 9", 72, UiBuilder::kInk,
                                                      {-110.0F, 0.0F}, {200.0F, 110.0F});
    computer.scoreBadge = &UiBuilder::AddPicture("enemyBadge", row, "AirHockey/FaceEnemyWolf", kCentre,
                                                 {80.0F, 0.0F}, {130.0F, 130.0F});
    controller.scoreTextEnemy = &UiBuilder::AddLabel("scoreTextEnemy", row, "0 / 9", 72, UiBuilder::kInk,
                                                     {240.0F, 0.0F}, {200.0F, 110.0F});
}
}  // namespace

void Game6AirHockeyScene::Build() {
    UiBuilder::AddCamera(Color::FromBytes(92, 64, 140));
    // The puck reaches the audio manager through Get() on hits and goals, so it has to exist
    // before play starts.
    Game6AirHockeyAudioManager::CreateWithContent();

    auto& controller = GameObject::Create("Game6AirHockeyGameplay").AddComponent<Game6AirHockeyGameplay>();
    controller.holderNormal = &AirHockeyTable::Build(eTableShape::NORMAL);
    controller.holderHex = &AirHockeyTable::Build(eTableShape::HEXAGONAL);
    controller.holderTriangle = &AirHockeyTable::Build(eTableShape::TRIANGULAR);

    GameObject& enemy = AddPaddle("Enemy", "AirHockey/PaddleEnemy", "AirHockey/FaceEnemyWolf");
    auto& ai = enemy.AddComponent<Game6AirHockeyAI>();
    // The first entry is the wolf that the paddle and the score badge are created with; change all
    // three together.
    ai.enemyFaceSprites = {"AirHockey/FaceEnemyWolf", "AirHockey/FaceEnemyTroll", "AirHockey/FaceEnemyDragon",
                           "AirHockey/FaceEnemyBat"};
    GameObject& child = AddPaddle("Player", "AirHockey/PaddlePlayer", "AirHockey/FacePlayer");
    auto& player = child.AddComponent<Game6AirHockeyPlayerMovement>();
    // The order is the meaning: normal, happy, sad. With the last two swapped the paddle would
    // sulk at the child's own goal.
    player.playerFaceSprites = {"AirHockey/FacePlayer", "AirHockey/FacePlayerHappy",
                                "AirHockey/FacePlayerSad"};
    Game6AirHockeyPuck& puck = AddPuck(controller);
    ai.Puck = puck.gameObject().GetComponent<Rigidbody2D>();
    controller.aiPlayer = &ai;
    controller.player = &player;
    controller.ball = &puck.gameObject();

    GameObject& canvas = UiBuilder::AddCanvas();
    GameObject& hudBar = MinigamePanels::BuildTopHud(canvas);
    AddScores(controller, ai, hudBar);
    // The listener holds a reference to the controller, so it must not be called once the
    // controller is gone.
    MinigamePanels::AddPauseButton(hudBar).onClick.AddListener(
        [&controller] { controller.ShowPausePanel(); });
    controller.pausePanel = &MinigamePanels::BuildPausePanel(canvas);
    controller.endPanel = &MinigamePanels::BuildEndPanel(canvas, controller.settings());
}
