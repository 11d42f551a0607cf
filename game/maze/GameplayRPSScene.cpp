/*
 * Builds the rock-paper-scissors duel scene in code: two cameras, a story for each of three
 * themes, a duel stage, the controls and the end panels. Build first measures the screen into a
 * Frame, and the story, stage, camera and control helpers place their parts from it. Those helpers
 * hand back pointers, which Build and WireStories copy into the fields of one AnimationController.
 * Movement is prepared here as animator states that mostly wait for named triggers, so trigger,
 * state and child names have to agree with the code that fires them. The three stories, the stage
 * backgrounds and the enemy hands start inactive.
 */
#include "game/maze/GameplayRPSScene.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Translation.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/maze/AnimationController.h"
#include "game/maze/DuelCharacters.h"
#include "game/maze/EndLevelRPS.h"
#include "game/maze/MazeAutoplay.h"
#include "game/maze/MazePanels.h"
#include "game/services/PreferenceKeys.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/WorldBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace {
using Controller = std::shared_ptr<AnimatorController>;

// Scene objects are placed at z 0, so both cameras stand back from them on the negative side.
constexpr float kCameraDepth = -10.0F;
// Curved paths are baked into keys thirty times a second; see StoneController.
constexpr float kSampleStep = 1.0F / 30.0F;
// The story backgrounds are two screens of 10.8 × 19.2 units; the path the characters walk
// on runs at this height.
constexpr float kStoryWidth = 21.6F;
constexpr float kStoryHeight = 19.2F;
constexpr float kScreenWidth = 10.8F;
constexpr float kGroundY = 4.2F;
// The princess waits in front of the door of her home on the far half of the story.
constexpr float kPrincessX = 18.0F;
constexpr float kPrincessWidth = 3.24F;
constexpr float kPrincessHeight = 2.88F;
// The pig walks in to stand this far left of the story view's centre; the enemy stops right of it.
constexpr float kPiggyStop = 2.7F;
constexpr float kEnemyStop = 2.4F;
// The gap the pig leaves to the princess when it arrives. The hearts are placed at half this
// distance, x 18 - 1.45 = 16.55, so they rise between the two.
constexpr float kPiggyAtPrincess = 2.9F;
// Shared by the pig's last walk and the terrain's scroll. Both have to take the same time, or the
// pig would reach its place before or after the princess reaches hers.
constexpr float kToPrincessSeconds = 3.0F;
// The duel stage sits far from the story, so that each camera sees only its own.
constexpr float kStageX = 100.0F;
// Both offsets are taken from the camera's centre height. With a half height of 9.6 the hands lie
// at 7.4 and the bubbles at 11.2.
constexpr float kHandsBelowCentre = 2.2F;
constexpr float kBubblesAboveCentre = 1.6F;
constexpr float kBubbleWidth = 4.4F;
constexpr float kBubbleHeight = 3.7F;
constexpr float kStoneSize = 1.8F;
constexpr float kStoneFallSeconds = 0.25F;
// Stories are drawn behind the characters; the pig is drawn in front of the enemy.
constexpr int kEnemyOrder = 20;
constexpr int kPiggyOrder = 40;
constexpr int kPrincessOrder = 60;

// What the screen's shape decides: the cameras show at least the width of one story screen.
struct Frame {
    // Half the height of the view in world units, as orthographic cameras take it. The defaults in
    // this struct are the values for a 1080 by 1920 screen; MakeFrame overwrites all of them.
    float orthographicSize = 9.6F;
    float width = kScreenWidth;
    // The story camera's x, kept inside the story's first screen on wide screens.
    float storyX = kScreenWidth / 2;
    // How far the story scrolls to bring the princess into view.
    float scroll = kScreenWidth;
    // The width of the interface in canvas units.
    float canvasWidth = 1080.0F;
};

// Works out the view from the pixel size. A 1080 by 1920 screen gives half height 9.6, width 10.8,
// storyX 5.4, scroll 10.8 and canvas width 1080. The cameras are centred at a height equal to the
// half size, so the view's bottom edge is at y 0 and extra height on tall screens appears above
// the story.
Frame MakeFrame() {
    Frame frame;
    // At least one pixel, so that a screen reporting zero cannot cause a division by zero below.
    const float screenWidth = static_cast<float>(std::max(Screen::Width(), 1));
    const float screenHeight = static_cast<float>(std::max(Screen::Height(), 1));
    const float aspect = screenWidth / screenHeight;
    // The larger half height wins, so neither the story's height nor one story screen's width is
    // cut off. At 1080 by 2400 the aspect is 0.45, the width asks for 5.4 / 0.45 = 12, and that
    // beats 9.6.
    frame.orthographicSize = std::max(kStoryHeight / 2, kScreenWidth / 2 / aspect);
    frame.width = frame.orthographicSize * 2 * aspect;
    frame.storyX = std::max(kScreenWidth / 2, frame.width / 2);
    // Scrolls until the story's right edge meets the view's right edge and no further, so nothing
    // beyond the picture shows. At 1536 by 2048 the view is 14.4 wide, which leaves 21.6 - 14.4 =
    // 7.2 to scroll. A view wider than the whole story gives a negative number, which becomes 0.
    frame.scroll = std::clamp(kStoryWidth - (frame.storyX + frame.width / 2), 0.0F, kScreenWidth);
    // The canvas is scaled by the smaller of the two ratios to 1080 by 1920, so a wide screen has
    // more than 1080 units across. 1536 by 2048 gives ratios 1.42 and 1.07, hence 1536 / 1.0667 =
    // 1440.
    frame.canvasWidth = screenWidth / std::min(screenWidth / 1080.0F, screenHeight / 1920.0F);
    return frame;
}

// One theme's names and art. The names become object names, and theme is also compared with the
// stored preference and appended to picture names and to the stone's trigger, so changing it
// affects all of those.
struct ThemeArt {
    const char* theme;
    eDuelCharacter enemy;
    const char* holder;
    const char* piggy;
    const char* targetPiggy;
    const char* enemyName;
    const char* targetEnemy;
    const char* hand;
    const char* stone;
    const char* smash;
    const char* eggs;
    const char* particles;
    const char* background;
    Color sky;
};

// The order is part of the contract: WireStories and Build copy index 0 to the Easy fields, 1 to
// Medium and 2 to Hard. The values in a row follow the field order of ThemeArt, and because most
// are plain strings, a swapped pair would still compile.
const std::array<ThemeArt, 3> kThemes{{
    {"Classic", eDuelCharacter::WOLF, "easyHolder", "piggyEasy", "targetPiggyEasy", "wolfEasy",
     "targetWolfEasy", "wolfHand", "stoneEasy", "smashGroupEasy", "eggGroupEasy",
     "piggyPrincessParticlesEasy", "backGroundEasy", Color::FromBytes(143, 220, 255)},
    {"Enemies", eDuelCharacter::TROLL, "mediumHolder", "piggyMedium", "targetPiggyMedium", "tazMedium",
     "targetTazMedium", "tazHand", "stoneMedium", "smashGroupMedium", "eggGroupMedium",
     "piggyPrincessParticlesMedium", "backGroundMedium", Color::FromBytes(46, 38, 96)},
    {"Traps", eDuelCharacter::DRAGON, "hardHolder", "piggyHard", "targetPiggyHard", "dragonHard",
     "targetDragonHard", "dragonHand", "stoneHard", "smashGroupHard", "eggGroupHard",
     "piggyPrincessParticlesHard", "backGroundHard", Color::FromBytes(255, 138, 92)},
}};

// Rest, then "Animate" slides to the duel view and "AnimateBack" slides back.
Controller SlideController(Vector3 rest, Vector3 duel) {
    // Both cameras and the controls panel use this controller with the same duration, so they
    // slide in step when triggered together.
    const float seconds = AnimationController::kCameraSlideSeconds;
    auto controller = std::make_shared<AnimatorController>();
    // The states form a one-way chain. "AnimateBack" counts only from Duel, and nothing leads out
    // of Back, so one built scene allows one trip to the duel and back.
    controller->AddState("Rest", WorldBuilder::Hold("Rest", "", rest))
        .AddState("Duel", WorldBuilder::Slide("Duel", "", rest, duel, seconds))
        .AddState("Back", WorldBuilder::Slide("Back", "", duel, rest, seconds))
        .OnTrigger("Rest", "Animate", "Duel")
        .OnTrigger("Duel", "AnimateBack", "Back");
    return controller;
}

// Creates a camera at its resting place, with the same view size as the other one and an animator
// that moves the camera object itself.
Camera& BuildCamera(const std::string& name, const Frame& frame, Vector3 rest, Vector3 duel) {
    GameObject& object = WorldBuilder::AddObject(name, nullptr, rest);
    auto& camera = object.AddComponent<Camera>();
    camera.orthographicSize = frame.orthographicSize;
    WorldBuilder::AddAnimator(object, SlideController(rest, duel));
    return camera;
}

// The stone drops onto the enemy's head and bounces off, spinning, to the edge of the view.
Controller StoneController(const std::string& theme, Vector3 sky, Vector3 head, Vector3 away) {
    constexpr float kBounceSeconds = 0.8F;
    std::vector<AnimationKey<Vector3>> keys;
    std::vector<AnimationKey<float>> turns;
    // The path is sampled because it joins two different curves. The impact at 0.25 s falls
    // between the keys at 0.233 and 0.267 s, so the stone turns around close to the head rather
    // than exactly on it.
    const int steps = static_cast<int>(std::lround((kStoneFallSeconds + kBounceSeconds) / kSampleStep));
    for (int step = 0; step <= steps; ++step) {
        const float time = static_cast<float>(step) * kSampleStep;
        // The spin runs through both phases at one full turn a second.
        turns.push_back({time, -360.0F * time});
        if (time <= kStoneFallSeconds) {
            const float part = time / kStoneFallSeconds;
            // Squaring the time share makes the fall speed up as under gravity: halfway through
            // the time the stone has covered a quarter of the way.
            keys.push_back({time, Vector3::Lerp(sky, head, part * part)});
            continue;
        }
        const float part = (time - kStoneFallSeconds) / kBounceSeconds;
        Vector3 point = Vector3::Lerp(head, away, part);
        // Half a sine wave is added to the straight line from head to edge. It is zero at both
        // ends and lifts the stone by 3 units in the middle, which makes the hop.
        point.y += 3.0F * std::sin(std::numbers::pi_v<float> * part);
        keys.push_back({time, point});
    }
    auto clip = std::make_shared<AnimationClip>("Fall");
    clip->Position("", std::move(keys)).RotationZ("", std::move(turns));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", WorldBuilder::Hold("Idle", "", sky))
        .AddState("Fall", clip)
        .OnTrigger("Idle", "Rock" + theme, "Fall");
    return controller;
}

// The burst flashes where the stone lands and the dust puffs up on the ground below it.
Controller SmashController() {
    auto clip = std::make_shared<AnimationClip>("Smash");
    const Vector3 gone{0, 0, 1};
    // The paths name the children that BuildStone creates under the group. Idle has no clip to
    // shrink them, so what keeps them out of sight beforehand is the group being inactive. Both
    // end at zero scale, the burst at 0.7 s and the dust at 1.1 s, and the state is never left.
    clip->Scale("Burst", {{0.0F, {0.2F, 0.2F, 1}},
                          {0.12F, {1.15F, 1.15F, 1}},
                          {0.25F, Vector3::One()},
                          {0.45F, Vector3::One()},
                          {0.7F, gone}})
        .Scale("Dust",
               {{0.0F, {0.4F, 0.4F, 1}}, {0.6F, {1.2F, 1.1F, 1}}, {0.8F, {1.2F, 1.1F, 1}}, {1.1F, gone}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle").AddState("Smash", clip).OnTrigger("Idle", "Smash", "Smash");
    return controller;
}

// Grows an object from nothing to slightly over its size and back to full size within 0.4 s. Pop
// is the sole state and has no trigger, so there is nothing to fire for it.
Controller PopController() {
    auto clip = std::make_shared<AnimationClip>("Pop");
    clip->Scale("", {{0.0F, {0, 0, 1}}, {0.25F, {1.15F, 1.15F, 1}}, {0.4F, Vector3::One()}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Pop", clip);
    return controller;
}

// Builds a nest with three eggs, inactive until someone shows it. The parts are placed upwards
// from the group's origin, so the pop, which scales the group, grows them from the nest's bottom.
GameObject& BuildEggs(const std::string& name, GameObject& terrain, Vector3 position) {
    GameObject& group = WorldBuilder::AddObject(name, &terrain, position);
    constexpr float kNestWidth = 2.4F;
    constexpr float kNestHeight = 1.2F;
    WorldBuilder::AddSprite(WorldBuilder::AddObject("EggNest", &group, {0, kNestHeight / 2, 0}),
                            "Duel/EggNest", {kNestWidth, kNestHeight}, eSortingLayer::DEFAULT,
                            kPrincessOrder + 1);
    constexpr float kEggWidth = 0.66F;
    constexpr float kEggHeight = 0.86F;
    // An egg's bottom is at 240 of its picture's 260 rows.
    const float eggCentre = 0.75F + kEggHeight * (240.0F / 260.0F - 0.5F);
    // The eggs stand at x -0.6, 0 and 0.6. The middle one is lifted by 0.12 and has a lower
    // drawing order, 61 against 62, so the outer two overlap it from the front.
    for (int egg = 0; egg < 3; ++egg) {
        const float x = (static_cast<float>(egg) - 1.0F) * 0.6F;
        const float lift = egg == 1 ? 0.12F : 0.0F;
        WorldBuilder::AddSprite(
            WorldBuilder::AddObject("Egg" + std::to_string(egg + 1), &group, {x, eggCentre + lift, 0}),
            "Duel/Egg" + std::to_string(egg + 1), {kEggWidth, kEggHeight}, eSortingLayer::DEFAULT,
            kPrincessOrder + (egg == 1 ? 1 : 2));
    }
    WorldBuilder::AddAnimator(group, PopController());
    group.SetActive(false);
    return group;
}

// Sets up the hearts that rise near the princess. They start inactive, and the terrain's Scroll
// clip switches them on by this object's name, so name has to be the one given to TerrainMoves.
GameObject& BuildHearts(const std::string& name, GameObject& terrain, Vector3 position) {
    GameObject& object = WorldBuilder::AddObject(name, &terrain, position);
    auto& hearts = object.AddComponent<ParticleSystem>();
    hearts.sprite = "Duel/ParticleHeart";
    hearts.looping = true;
    hearts.duration = 1.0F;
    hearts.rateOverTime = 6.0F;
    hearts.bursts = {{0.0F, 6}};
    hearts.startLifetime = {1.6F, 2.4F};
    hearts.startSpeed = {0.8F, 1.6F};
    hearts.startSize = {0.35F, 0.75F};
    hearts.endSizeFactor = 0.6F;
    hearts.spreadDegrees = 70.0F;
    hearts.radius = 0.6F;
    hearts.startColor = Color::White();
    // White with zero alpha, so a heart fades out while it shrinks to 0.6 of its size instead of
    // vanishing at once.
    hearts.endColor = {1, 1, 1, 0};
    hearts.sortingLayer = eSortingLayer::FOREGROUND;
    object.SetActive(false);
    return object;
}

// The objects of one theme's story that the director needs. These are plain pointers to scene
// objects; the struct owns nothing.
struct StoryParts {
    GameObject* holder = nullptr;
    GameObject* piggy = nullptr;
    Transform* targetPiggy = nullptr;
    GameObject* enemy = nullptr;
    Transform* targetEnemy = nullptr;
    GameObject* stone = nullptr;
    GameObject* smash = nullptr;
    GameObject* eggs = nullptr;
    GameObject* particles = nullptr;
};

// The pig walks in from the left to its stop; at the end it walks on towards the princess.
Controller PiggyMoves(Vector3 start, Vector3 stop, Vector3 atPrincess) {
    auto controller = std::make_shared<AnimatorController>();
    // Idle has no clip, so the pig stays where BuildStory put it until "Move". "MoveToPrincess" is
    // accepted from Walk alone, and its slide starts at stop, so fired before the walk ends it
    // would make the pig jump ahead.
    controller->AddState("Idle")
        .AddState("Walk",
                  WorldBuilder::Slide("Walk", "", start, stop, DuelCharacters::kWalkSeconds, &Easing::Linear))
        .AddState("ToPrincess", WorldBuilder::Slide("ToPrincess", "", stop, atPrincess, kToPrincessSeconds))
        .OnTrigger("Idle", "Move", "Walk")
        .OnTrigger("Walk", "MoveToPrincess", "ToPrincess");
    return controller;
}

// The enemy's walk lasts as long as the pig's, whatever the distances, so both stop together if
// they start together.
Controller EnemyMoves(Vector3 start, Vector3 stop) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle")
        .AddState("Walk",
                  WorldBuilder::Slide("Walk", "", start, stop, DuelCharacters::kWalkSeconds, &Easing::Linear))
        .OnTrigger("Idle", "Move", "Walk");
    return controller;
}

// The terrain scrolls the princess's home into view while the pig walks to her; the hearts
// rise as it arrives. The clip-free state after the scroll leaves the hearts to the director,
// who hides them.
Controller TerrainMoves(float scroll, const std::string& particles) {
    auto clip = WorldBuilder::Slide("Scroll", "", Vector3::Zero(), {-scroll, 0, 0}, kToPrincessSeconds);
    // The hearts are forced off at the start and come on at 2.9 s, just before the scroll ends.
    // The path is the hearts' name, looked up under the terrain.
    clip->Active(particles, {{0.0F, false}, {kToPrincessSeconds - 0.1F, true}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle")
        .AddState("Scroll", clip)
        .AddState("Scrolled", WorldBuilder::Hold("Scrolled", "", {-scroll, 0, 0}))
        .OnTrigger("Idle", "MoveTerrain", "Scroll")
        .AfterClip("Scroll", "Scrolled");
    return controller;
}

// Adds the stone and its impact effect under the terrain. head is the top of the enemy's head at
// its stop, in terrain coordinates, so the stone only hits if it falls once the enemy has arrived.
void BuildStone(const ThemeArt& art, const Frame& frame, GameObject& terrain, Vector3 head,
                StoryParts& parts) {
    // The centre rests 0.72 above the head instead of half the stone's 1.8, so the stone sinks in
    // a little and looks as if it touches.
    const Vector3 onHead = head + Vector3(0, kStoneSize * 0.4F, 0);
    // The view reaches up to twice the half height, so with one more stone size on top the stone
    // waits fully out of sight. The away point clears the right edge in the same way.
    const Vector3 sky{onHead.x, frame.orthographicSize * 2 + kStoneSize, 0};
    const Vector3 away{frame.storyX + frame.width / 2 + kStoneSize, kGroundY, 0};
    GameObject& stone = WorldBuilder::AddObject(art.stone, &terrain, sky);
    WorldBuilder::AddSprite(stone, std::string("Duel/Rock") + art.theme, {kStoneSize, kStoneSize},
                            eSortingLayer::FRONT);
    WorldBuilder::AddAnimator(stone, StoneController(art.theme, sky, onHead, away));
    parts.stone = &stone;

    GameObject& smash = GameObject::Create(art.smash, &terrain);
    WorldBuilder::AddSprite(WorldBuilder::AddObject("Burst", &smash, head), "Duel/Smash", {2.4F, 1.92F},
                            eSortingLayer::FRONT, 1);
    WorldBuilder::AddSprite(WorldBuilder::AddObject("Dust", &smash, {head.x, kGroundY + 0.4F, 0}),
                            "Duel/SmashDust", {2.4F, 1.2F}, eSortingLayer::FRONT);
    WorldBuilder::AddAnimator(smash, SmashController());
    smash.SetActive(false);
    parts.smash = &smash;
}

// Builds one theme under a holder, so that a single switch shows or hides all of it. The pig is a
// child of the holder, while scenery, enemy, stone, eggs, princess and hearts are children of the
// terrain and move with its scroll.
StoryParts BuildStory(const ThemeArt& art, const Frame& frame) {
    StoryParts parts;
    GameObject& holder = GameObject::Create(art.holder);
    parts.holder = &holder;

    // Two units beyond the left edge of the view; on a 1080 by 1920 screen that is x -2, with the
    // stop at 2.7.
    const Vector3 piggyStart{frame.storyX - frame.width / 2 - 2.0F, kGroundY, 0};
    const Vector3 piggyStop{frame.storyX - kPiggyStop, kGroundY, 0};
    // The pig does not scroll with the terrain, so the scroll has to be subtracted from the
    // princess's place. With a scroll of 10.8 she ends at 7.2 and the pig at 4.3.
    const Vector3 atPrincess{kPrincessX - frame.scroll - kPiggyAtPrincess, kGroundY, 0};
    GameObject& piggy = DuelCharacters::BuildRig(eDuelCharacter::PIG, art.piggy, &holder, kPiggyOrder);
    // Needed besides the animator, whose Idle state sets no position. The same holds for the enemy
    // below.
    piggy.transform().SetLocalPosition(piggyStart);
    WorldBuilder::AddAnimator(piggy, PiggyMoves(piggyStart, piggyStop, atPrincess));
    parts.piggy = &piggy;
    parts.targetPiggy = &WorldBuilder::AddObject(art.targetPiggy, &holder, piggyStop).transform();

    GameObject& terrain = GameObject::Create(std::string("terrain") + art.theme, &holder);
    WorldBuilder::AddSprite(
        WorldBuilder::AddObject("Scenery", &terrain, {kStoryWidth / 2, kStoryHeight / 2, 0}),
        std::string("Duel/Background") + art.theme, {kStoryWidth, kStoryHeight}, eSortingLayer::BACKGROUND);

    const float halfWidth = DuelCharacters::HalfWidth(art.enemy);
    // Half the enemy's own width is added so that even a broad one starts completely outside the
    // right edge.
    const Vector3 enemyStart{frame.storyX + frame.width / 2 + halfWidth + 0.5F, kGroundY, 0};
    const Vector3 enemyStop{frame.storyX + kEnemyStop, kGroundY, 0};
    GameObject& enemy = DuelCharacters::BuildRig(art.enemy, art.enemyName, &terrain, kEnemyOrder);
    enemy.transform().SetLocalPosition(enemyStart);
    WorldBuilder::AddAnimator(enemy, EnemyMoves(enemyStart, enemyStop));
    parts.enemy = &enemy;
    parts.targetEnemy = &WorldBuilder::AddObject(art.targetEnemy, &terrain, enemyStop).transform();

    BuildStone(art, frame, terrain, enemyStop + DuelCharacters::HeadTop(art.enemy), parts);
    // The eggs lie just left of the standing enemy. The group starts 0.75 below the path because
    // BuildEggs sets the eggs' bottoms 0.75 above its origin, which brings the outer two to path
    // height.
    parts.eggs = &BuildEggs(art.eggs, terrain, {enemyStop.x - halfWidth - 0.2F, kGroundY - 0.75F, 0});
    // The centre is raised by 1.38 rather than half her height, 1.44, so the bottom tenth-row
    // margin of 10 in 480 lies below the path and she does not float.
    WorldBuilder::AddSprite(
        WorldBuilder::AddObject("Princess", &terrain,
                                {kPrincessX, kGroundY + kPrincessHeight * (0.5F - 10.0F / 480.0F), 0}),
        "Duel/Princess", {kPrincessWidth, kPrincessHeight}, eSortingLayer::DEFAULT, kPrincessOrder);
    parts.particles =
        &BuildHearts(art.particles, terrain, {kPrincessX - kPiggyAtPrincess / 2, kGroundY + 3.0F, 0});
    WorldBuilder::AddAnimator(terrain, TerrainMoves(frame.scroll, art.particles));
    // Hidden until the director shows the theme's own.
    holder.SetActive(false);
    return parts;
}

// A bubble that pops up with the sign a character showed, then goes again before the next
// round can begin.
Controller RevealController() {
    auto controller = std::make_shared<AnimatorController>();
    auto hidden = std::make_shared<AnimationClip>("Idle");
    // Idle holds the bubble at zero scale, so it is invisible between reveals without being made
    // inactive.
    hidden->Scale("", {{0.0F, {0, 0, 1}}});
    controller->AddState("Idle", hidden);
    for (int sign = 0; sign < 3; ++sign) {
        // The same string serves as trigger, state, clip and child name, which ties this loop to
        // the children made in BuildBubble.
        const std::string trigger = AnimationController::RevealTrigger(sign);
        auto clip = std::make_shared<AnimationClip>(trigger);
        clip->Scale("", {{0.0F, {0, 0, 1}},
                         {0.2F, {1.12F, 1.12F, 1}},
                         {0.3F, Vector3::One()},
                         {2.55F, Vector3::One()},
                         {2.75F, {0, 0, 1}}});
        for (int shown = 0; shown < 3; ++shown) {
            // Every clip sets all three signs, because the one shown in an earlier round would
            // otherwise stay on beside the new one.
            clip->Active("Sign/" + AnimationController::RevealTrigger(shown), {{0.0F, shown == sign}});
        }
        // A reveal starts from Idle alone and returns there after its 2.75 s, so rounds have to be
        // spaced at least that far apart.
        controller->AddState(trigger, clip).OnTrigger("Idle", trigger, trigger).AfterClip(trigger, "Idle");
    }
    return controller;
}

// Makes one side's bubble with its three possible signs as children. The bubble picture is
// mirrored for an enemy so that it faces the other way; the hand pictures are chosen by owner and
// not mirrored here.
Animator& BuildBubble(const std::string& name, eDuelCharacter owner, Vector3 position) {
    GameObject& bubble = WorldBuilder::AddObject(name, nullptr, position);
    WorldBuilder::AddSprite(bubble, "Duel/SignBubble", {kBubbleWidth, kBubbleHeight}, eSortingLayer::FRONT)
        .flipX = owner != eDuelCharacter::PIG;
    // The sign sits in the bubble's round part, a little above its middle.
    GameObject& sign =
        WorldBuilder::AddObject("Sign", &bubble, {0, kBubbleHeight * (0.5F - 200.0F / 420.0F) + 0.05F, 0});
    for (int shown = 0; shown < 3; ++shown) {
        WorldBuilder::AddSprite(GameObject::Create(AnimationController::RevealTrigger(shown), &sign),
                                DuelCharacters::HandPicture(owner, shown), {2.64F, 1.89F},
                                eSortingLayer::FRONT, 1);
    }
    return WorldBuilder::AddAnimator(bubble, RevealController());
}

// What BuildStage leaves for the director; the arrays are in the order of kThemes.
struct StageParts {
    std::array<GameObject*, 3> backgrounds{};
    std::array<GameObject*, 3> enemyHands{};
    GameObject* piggyHand = nullptr;
    Animator* piggyBubble = nullptr;
    Animator* enemyBubble = nullptr;
};

// The duel view: the theme's meadow, the two hands coming in from the screen's edges and the
// bubbles that show each side's sign.
StageParts BuildStage(const Frame& frame, float stageScale, eDuelCharacter enemy) {
    StageParts parts;
    const float centreY = frame.orthographicSize;
    // All three backgrounds share one place and start inactive, so exactly the chosen one should
    // be switched on. The enemy hands below work the same way.
    for (std::size_t index = 0; index < kThemes.size(); ++index) {
        GameObject& background =
            WorldBuilder::AddObject(kThemes[index].background, nullptr, {kStageX, centreY, 0});
        WorldBuilder::AddSprite(background, std::string("UI/") + kThemes[index].theme,
                                {kScreenWidth * stageScale, kStoryHeight * stageScale},
                                eSortingLayer::BACKGROUND);
        background.SetActive(false);
        parts.backgrounds[index] = &background;
    }
    const float handsY = centreY - kHandsBelowCentre;
    parts.piggyHand = &DuelCharacters::BuildHand(eDuelCharacter::PIG, "piggyHand", nullptr);
    // The hands sit on the view's left and right edges, 94.6 and 105.4 for a view 10.8 wide.
    parts.piggyHand->transform().SetLocalPosition({kStageX - frame.width / 2, handsY, 0});
    for (std::size_t index = 0; index < kThemes.size(); ++index) {
        GameObject& hand = DuelCharacters::BuildHand(kThemes[index].enemy, kThemes[index].hand, nullptr);
        hand.transform().SetLocalPosition({kStageX + frame.width / 2, handsY, 0});
        hand.SetActive(false);
        parts.enemyHands[index] = &hand;
    }
    const float bubblesY = centreY + kBubblesAboveCentre;
    // A quarter of the view to either side of the centre. At a width of 10.8 the bubbles are
    // centred on 97.3 and 102.7, and being 4.4 wide they leave a gap of 1 unit between them.
    parts.piggyBubble =
        &BuildBubble("rpsAnimatorPiggy", eDuelCharacter::PIG, {kStageX - frame.width / 4, bubblesY, 0});
    // Unlike the hands there is one enemy bubble, built with the pictures of the enemy passed in,
    // so the theme has to be known before the stage is built.
    parts.enemyBubble = &BuildBubble("rpsAnimatorEnemy", enemy, {kStageX + frame.width / 4, bubblesY, 0});
    return parts;
}

// The result ribbon: "You win!", or "Oops!" that turns into "Try again!"; it is gone again by
// the time the buttons come back.
Controller ResultController() {
    const Vector3 hidden{0, 0, 1};
    const Vector3 big{1.1F, 1.1F, 1};
    auto rest = std::make_shared<AnimationClip>("Hidden");
    rest->Scale("", {{0.0F, hidden}});
    auto winClip = std::make_shared<AnimationClip>("Win");
    // Both clips key all three ribbons, so whatever the previous round left on is switched off
    // again.
    winClip->Active("BannerWin", {{0.0F, true}})
        .Active("BannerLose", {{0.0F, false}})
        .Active("BannerTryAgain", {{0.0F, false}})
        .Scale(
            "",
            {{0.0F, hidden}, {0.2F, big}, {0.3F, Vector3::One()}, {2.45F, Vector3::One()}, {2.6F, hidden}});
    auto loseClip = std::make_shared<AnimationClip>("Lose");
    // At 1.2 s "Oops!" gives way to "Try again!" under a second small swell, which draws the eye
    // to the new words. The whole loss lasts 1.65 s against 2.6 s for a win.
    loseClip->Active("BannerWin", {{0.0F, false}})
        .Active("BannerLose", {{0.0F, true}, {1.2F, false}})
        .Active("BannerTryAgain", {{0.0F, false}, {1.2F, true}})
        .Scale("", {{0.0F, hidden},
                    {0.2F, big},
                    {0.3F, Vector3::One()},
                    {1.2F, Vector3::One()},
                    {1.3F, big},
                    {1.4F, Vector3::One()},
                    {1.55F, Vector3::One()},
                    {1.65F, hidden}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Hidden", rest)
        .AddState("Win", winClip)
        .AddState("Lose", loseClip)
        .OnTrigger("Hidden", "Win", "Win")
        .OnTrigger("Hidden", "Lose", "Lose")
        .AfterClip("Win", "Hidden")
        .AfterClip("Lose", "Hidden");
    return controller;
}

struct Controls {
    Animator* slide = nullptr;
    std::array<Button*, 3> buttons{};
    Animator* result = nullptr;
};

// Builds the sign buttons and the result ribbon on one full-screen panel, so a single slide moves
// them all.
Controls BuildControls(GameObject& canvas, const Frame& frame) {
    Controls controls;
    GameObject& panel = UiBuilder::AddFullScreen("duelControls", canvas).gameObject();
    // At rest the panel is a full canvas width to the right, outside the screen, and it slides to
    // zero as the cameras move to the duel.
    controls.slide =
        &WorldBuilder::AddAnimator(panel, SlideController({frame.canvasWidth, 0, 0}, Vector3::Zero()));
    const std::array<const char*, 3> names{"buttonRock", "buttonPaper", "buttonScissors"};
    const std::array<const char*, 3> faces{"Duel/ButtonRock", "Duel/ButtonPaper", "Duel/ButtonScissors"};
    for (std::size_t sign = 0; sign < names.size(); ++sign) {
        // Gives -330, 0 and 330. With buttons 260 wide that leaves 70 units between neighbours.
        // The order rock, paper, scissors is relied on by Build.
        const float x = (static_cast<float>(sign) - 1.0F) * 330.0F;
        Button& button =
            UiBuilder::AddButton(names[sign], panel, faces[sign], {0.5F, 0.0F}, {x, 260}, {260, 260});
        // Locked during a round: greyed, but as solid as ever.
        button.disabledColor = Color::FromBytes(170, 170, 170);
        controls.buttons[sign] = &button;
    }
    GameObject& result =
        UiBuilder::AddPanel("rpsAnimatorWinLose", panel, {0.5F, 1.0F}, {0, -420}, {900, 243}).gameObject();
    const std::array<std::pair<const char*, const char*>, 3> ribbons{
        {{"BannerWin", N_("You win!")}, {"BannerLose", N_("Oops!")}, {"BannerTryAgain", N_("Try again!")}}};
    for (const auto& [name, words] : ribbons) {
        Image& ribbon = UiBuilder::AddPicture(name, result, std::string("Duel/") + name, UiBuilder::kCentre,
                                              {0, 0}, {900, 243});
        Text& label =
            UiBuilder::AddLabel("label", ribbon.gameObject(), "", 110, UiBuilder::kInk, {0, -4}, {860, 200});
        label.wrap = false;
        // N_ above marks the words for translation and leaves them as they are; the lookup happens
        // here, once, in the language current when the scene is built.
        label.text = _(words);
        label.color = Color::White();
        ribbon.gameObject().SetActive(false);
    }
    controls.result = &WorldBuilder::AddAnimator(result, ResultController());
    return controls;
}

// Returns a pointer into kThemes, which outlives the scene, or null when the name matches no theme
// exactly. Callers have to deal with the null.
const ThemeArt* FindTheme(const std::string& theme) {
    for (const ThemeArt& art : kThemes) {
        if (theme == art.theme) return &art;
    }
    return nullptr;
}

// Builds all three stories, whichever theme is chosen, and copies the parts into the director's
// separate fields for each difficulty. A part added to StoryParts needs a line in all three
// blocks.
void WireStories(AnimationController& director, const Frame& frame) {
    const StoryParts easy = BuildStory(kThemes[0], frame);
    director.easyHolder = easy.holder;
    director.piggyEasy = easy.piggy;
    director.targetPiggyEasy = easy.targetPiggy;
    director.wolfEasy = easy.enemy;
    director.targetWolfEasy = easy.targetEnemy;
    director.stoneEasy = easy.stone;
    director.smashGroupEasy = easy.smash;
    director.eggGroupEasy = easy.eggs;
    director.piggyPrincessParticlesEasy = easy.particles;

    const StoryParts medium = BuildStory(kThemes[1], frame);
    director.mediumHolder = medium.holder;
    director.piggyMedium = medium.piggy;
    director.targetPiggyMedium = medium.targetPiggy;
    director.tazMedium = medium.enemy;
    director.targetTazMedium = medium.targetEnemy;
    director.stoneMedium = medium.stone;
    director.smashGroupMedium = medium.smash;
    director.eggGroupMedium = medium.eggs;
    director.piggyPrincessParticlesMedium = medium.particles;

    const StoryParts hard = BuildStory(kThemes[2], frame);
    director.hardHolder = hard.holder;
    director.piggyHard = hard.piggy;
    director.targetPiggyHard = hard.targetPiggy;
    director.dragonHard = hard.enemy;
    director.targetDragonHard = hard.targetEnemy;
    director.stoneHard = hard.stone;
    director.smashGroupHard = hard.smash;
    director.eggGroupHard = hard.eggs;
    director.piggyPrincessParticlesHard = hard.particles;
}
}  // namespace

void GameplayRPSScene::Build() {
    const Frame frame = MakeFrame();
    const ThemeArt* art = FindTheme(Prefs::GetString(PreferenceKeys::kThemeSelected, "Classic"));

    const float centreY = frame.orthographicSize;
    // The slide moves the story camera by exactly one view width, so what it showed at rest has
    // left the view at the end.
    Camera& storyCamera = BuildCamera("camera1", frame, {frame.storyX, centreY, kCameraDepth},
                                      {frame.storyX + frame.width, centreY, kCameraDepth});
    storyCamera.gameObject().SetTag("MainCamera");
    // On tall screens the view reaches above the story picture, to 24 units against 19.2 at 1080
    // by 2400, and this colour fills the rest. An unknown theme falls back to the first one, here
    // and for the enemy bubble.
    storyCamera.backgroundColor = (art != nullptr ? *art : kThemes[0]).sky;
    // The meadow covers the whole view, whatever the screen's shape.
    const float stageScale = std::max(frame.width / kScreenWidth, frame.orthographicSize * 2 / kStoryHeight);
    const float stageWidth = kScreenWidth * stageScale;
    // At rest the view's right edge touches the meadow's left edge, so the meadow enters from the
    // right. At 1080 by 2400 the scale is 1.25 and the meadow 13.5 wide, so the camera starts at
    // 100 - 12.15 = 87.85.
    Camera& duelCamera =
        BuildCamera("camera2", frame, {kStageX - (frame.width + stageWidth) / 2, centreY, kCameraDepth},
                    {kStageX, centreY, kCameraDepth});
    duelCamera.depth = 1.0F;
    // Without clearing, the story camera's picture stays visible wherever the meadow has not yet
    // slid in.
    duelCamera.clearFlags = eCameraClearFlags::NOTHING;

    auto& director = GameObject::Create("AnimationController").AddComponent<AnimationController>();
    director.camera1 = &storyCamera;
    director.camera2 = &duelCamera;
    WireStories(director, frame);
    const StageParts stage = BuildStage(frame, stageScale, (art != nullptr ? *art : kThemes[0]).enemy);
    director.backGroundEasy = stage.backgrounds[0];
    director.backGroundMedium = stage.backgrounds[1];
    director.backGroundHard = stage.backgrounds[2];
    director.wolfHand = stage.enemyHands[0];
    director.tazHand = stage.enemyHands[1];
    director.dragonHand = stage.enemyHands[2];
    director.piggyHand = stage.piggyHand;
    director.rpsAnimatorPiggy = stage.piggyBubble;
    director.rpsAnimatorEnemy = stage.enemyBubble;

    GameObject& canvas = UiBuilder::AddCanvas();
    const Controls controls = BuildControls(canvas, frame);
    director.duelControlsAnimator = controls.slide;
    director.buttonRock = controls.buttons[0];
    director.buttonPaper = controls.buttons[1];
    director.buttonScissors = controls.buttons[2];
    director.rpsAnimatorWinLose = controls.result;

    auto& end = GameObject::Create("EndLevelRPS").AddComponent<EndLevelRPS>();
    end.completedScreen = &MazePanels::BuildCompletedScreen(canvas, false);
    end.pausedScreen = &MazePanels::BuildPausedScreen(canvas);
    // The duel plays itself (AnimationController); this presses on from the panel.
    if (LaunchOptions::Current().autoplay) GameObject::Create("MazeAutoplay").AddComponent<MazeAutoplay>();
}
