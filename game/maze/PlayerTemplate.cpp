/*
 * Registers and builds the pig and the marks of its trail. The pig is one object with a trigger
 * circle, a body without gravity, a walking animator and four hidden arrows as children, so the
 * arrows travel with it. Its animator listens to three movement flags that other code sets. A
 * trail mark is only a picture with an animator, registered once per theme and once under the bare
 * name.
 */
#include "game/maze/PlayerTemplate.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/maze/TrailController.h"
#include "game/ui/WorldBuilder.h"

#include <memory>
#include <string>

namespace {
constexpr float kPigSize = 0.85F;
// Inside a cell's floor while the pig stands on it, over two floors while it crosses.
constexpr float kPigRadius = 0.3F;
constexpr float kArrowSize = 0.4F;
// An arrow of 0.4 covers 0.4 to 0.8 from the pig's centre, so it starts just inside the edge of
// the pig's picture at 0.425 and reaches into the next cell.
constexpr float kArrowDistance = 0.6F;
constexpr float kTrailSize = 0.6F;
// Above the floor at 0 and below the walls at 2, as MazeLevelTemplate orders them.
constexpr int kTrailOrder = 1;

constexpr float kStepSeconds = 0.12F;

// The scale is set as well as the picture: a walk can stop in mid-bounce at 1.06, and the standing
// pig must return to its normal size.
std::shared_ptr<AnimationClip> Standing(const char* name, const char* picture) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->Picture("", {{0.0F, picture}}).Scale("", {{0.0F, Vector3::One()}});
    return clip;
}

// Two walk frames and a little bounce, so that the travelling pig is seen to walk.
std::shared_ptr<AnimationClip> Walking(const char* name, const char* frame1, const char* frame2) {
    auto clip = std::make_shared<AnimationClip>(name, true);
    // The last key repeats the first, so the walk closes without a jump: frame one at 0, frame two
    // at 0.12 and frame one again at 0.24 seconds.
    clip->Picture("", {{0.0F, frame1}, {kStepSeconds, frame2}, {2 * kStepSeconds, frame1}})
        .Scale("", {{0.0F, Vector3::One()},
                    {kStepSeconds, {1.0F, 1.06F, 1.0F}},
                    {2 * kStepSeconds, Vector3::One()}});
    return clip;
}

// Pops in when placed, walks while one of the three movement flags is set and stands facing
// the way it last went.
std::shared_ptr<const AnimatorController> PigController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto appear = std::make_shared<AnimationClip>("Appear");
        appear->Scale("", {{0.0F, Vector3::Zero()}, {0.2F, {1.2F, 1.2F, 1.0F}}, {0.3F, Vector3::One()}});
        auto made = std::make_shared<AnimatorController>();
        // Left and right share the side states, and no state here mirrors the picture. Each walk
        // ends in the idle of its own direction when its flag is cleared.
        made->AddState("Appear", appear)
            .AddState("IdleDown", Standing("IdleDown", "Players/PigIdle"))
            .AddState("IdleUp", Standing("IdleUp", "Players/PigUpIdle"))
            .AddState("IdleSide", Standing("IdleSide", "Players/PigSideIdle"))
            .AddState("WalkUp", Walking("WalkUp", "Players/PigUp1", "Players/PigUp2"))
            .AddState("WalkDown", Walking("WalkDown", "Players/PigDown1", "Players/PigDown2"))
            .AddState("WalkSide", Walking("WalkSide", "Players/PigSide1", "Players/PigSide2"))
            .AddBool("isMovingUp")
            .AddBool("isMovingDown")
            .AddBool("isMovingSide")
            .AfterClip("Appear", "IdleDown")
            .OnBool("", "isMovingUp", true, "WalkUp")
            .OnBool("", "isMovingDown", true, "WalkDown")
            .OnBool("", "isMovingSide", true, "WalkSide")
            .OnBool("WalkUp", "isMovingUp", false, "IdleUp")
            .OnBool("WalkDown", "isMovingDown", false, "IdleDown")
            .OnBool("WalkSide", "isMovingSide", false, "IdleSide");
        return made;
    }();
    return controller;
}

// Each arrow nudges outwards and back, so that a child's eye goes to the open ways.
std::shared_ptr<const AnimatorController> ArrowController(Vector2 direction) {
    // Unlike the other controllers this one is made anew for each arrow, because its keys depend
    // on the direction. The up arrow moves from (0, 0.6) to (0, 0.72) and is back after 0.7
    // seconds.
    auto nudge = std::make_shared<AnimationClip>("Nudge", true);
    // The same place as AddArrow gives the arrow; change both together, or it will jump when the
    // clip starts.
    const Vector3 rest = direction * kArrowDistance;
    const Vector3 out = direction * (kArrowDistance + 0.12F);
    nudge->Position("", {{0.0F, rest}, {0.35F, out}, {0.7F, rest}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Nudge", nudge);
    return controller;
}

// A mark grows from nothing when it is laid.
std::shared_ptr<const AnimatorController> TrailMarkController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto small = std::make_shared<AnimationClip>("Small");
        small->Scale("", {{0.0F, Vector3::Zero()}});
        auto enlarge = std::make_shared<AnimationClip>("Enlarge");
        enlarge->Scale("", {{0.0F, Vector3::Zero()}, {0.25F, Vector3::One()}});
        auto made = std::make_shared<AnimatorController>();
        // "Enlarge" names both a state and a trigger. A mark stays at size zero until that trigger
        // is set.
        made->AddState("Small", small)
            .AddState("Enlarge", enlarge)
            .AddTrigger("Enlarge")
            .OnTrigger("Small", "Enlarge", "Enlarge");
        return made;
    }();
    return controller;
}

// The name serves as object name and picture name: "ArrowUp" shows "Players/ArrowUp".
void AddArrow(GameObject& pig, const char* name, Vector2 direction) {
    GameObject& arrow = GameObject::Create(name, &pig);
    arrow.transform().SetLocalPosition(direction * kArrowDistance);
    WorldBuilder::AddSprite(arrow, std::string("Players/") + name, {kArrowSize, kArrowSize},
                            eSortingLayer::FRONT, 1);
    WorldBuilder::AddAnimator(arrow, ArrowController(direction));
    // Which ways are open depends on where the pig stands, so no arrow shows at first.
    arrow.SetActive(false);
}
}  // namespace

void PlayerTemplate::Register() {
    Resources::RegisterTemplate("Players/Player1", &BuildPlayer);
    // The stored functions capture only the pointer. That holds because the names are string
    // literals, which live as long as the program.
    for (const char* theme : {"Classic", "Enemies", "Traps"}) {
        Resources::RegisterTemplate(
            std::string("Players/Trail") + theme,
            [theme](GameObject* parent) -> GameObject& { return BuildTrailMark(theme, parent); });
    }
    // The trail reads the theme without a default; before any theme was chosen the game
    // plays "Classic", so the bare name gives its marks.
    Resources::RegisterTemplate(
        "Players/Trail", [](GameObject* parent) -> GameObject& { return BuildTrailMark("Classic", parent); });
}

GameObject& PlayerTemplate::BuildPlayer(GameObject* parent) {
    GameObject& pig = GameObject::Create("Player1", parent);
    pig.SetTag("Player");
    AddArrow(pig, "ArrowUp", {0, 1});
    AddArrow(pig, "ArrowDown", {0, -1});
    AddArrow(pig, "ArrowLeft", {-1, 0});
    AddArrow(pig, "ArrowRight", {1, 0});
    // Moved by code: a dynamic body without gravity never sleeps, so it meets every cell.
    auto& body = pig.AddComponent<Rigidbody2D>();
    // Without this the pig would fall down the screen, since up in the maze is up in the world.
    body.SetGravityScale(0.0F);
    // The arrows are children, so a turning body would swing them away from the ways they point
    // to.
    body.SetFreezeRotation(true);
    auto& collider = pig.AddComponent<CircleCollider2D>();
    collider.SetRadius(kPigRadius);
    // As a trigger the circle reports what it overlaps but is not pushed back by walls or floors,
    // so the code that moves the pig has to stop it.
    collider.SetTrigger(true);
    // The appear clip changes only the scale, so this is the picture seen while the pig pops in.
    WorldBuilder::AddSprite(pig, "Players/PigIdle", {kPigSize, kPigSize}, eSortingLayer::FRONT);
    WorldBuilder::AddAnimator(pig, PigController());
    pig.AddComponent<TrailController>();
    return pig;
}

// The theme goes unchecked into the object and picture names; Register passes only the three known
// ones.
GameObject& PlayerTemplate::BuildTrailMark(std::string_view theme, GameObject* parent) {
    GameObject& mark = GameObject::Create("Trail" + std::string(theme), parent);
    WorldBuilder::AddSprite(mark, "Players/Trail" + std::string(theme), {kTrailSize, kTrailSize},
                            eSortingLayer::DEFAULT, kTrailOrder);
    WorldBuilder::AddAnimator(mark, TrailMarkController());
    return mark;
}
