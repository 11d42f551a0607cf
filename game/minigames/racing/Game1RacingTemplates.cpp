/*
 * Describes three racing enemies in one table and gives Resources a builder function for each,
 * under the paths listed in the header. Register pairs paths and table rows by index, and each
 * builder passes its row to BuildEnemy. That function assembles the sprite, the two-picture run
 * animation, the collider, the body and the controller.
 */
#include "game/minigames/racing/Game1RacingTemplates.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/racing/Game1RacingEnemyController.h"
#include "game/ui/WorldBuilder.h"

#include <memory>
#include <string>

namespace {
constexpr Vector2 kEnemySize{1.3F, 1.3F};
// A little inside the picture, so that only a plain touch of bodies counts as a crash.
constexpr Vector2 kEnemyBox{0.8F, 1.0F};
constexpr float kStrideSeconds = 0.14F;
constexpr int kEnemyOrder = 0;

struct EnemyKind {
    const char* name;
    const char* frame1;
    const char* frame2;
    bool canMoveSideways;
};

std::shared_ptr<const AnimatorController> RunController(const char* frame1, const char* frame2) {
    auto run = std::make_shared<AnimationClip>("Run", true);
    // The keys fall at 0, 0.14 and 0.28 s. The last repeats the first picture, so the second is
    // held for a full stride and the clip ends as it began.
    run->Picture("", {{0.0F, frame1}, {kStrideSeconds, frame2}, {2 * kStrideSeconds, frame1}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Run", run);
    return controller;
}

GameObject& BuildEnemy(const EnemyKind& kind, GameObject* parent) {
    GameObject& enemy = GameObject::Create(kind.name, parent);
    WorldBuilder::AddSprite(enemy, kind.frame1, kEnemySize, eSortingLayer::FRONT, kEnemyOrder);
    WorldBuilder::AddAnimator(enemy, RunController(kind.frame1, kind.frame2));
    // The collider comes before its body so that it also leaves first when the enemy goes.
    enemy.AddComponent<BoxCollider2D>().SetSize(kEnemyBox);
    auto& body = enemy.AddComponent<Rigidbody2D>();
    // A kinematic body is not moved by gravity or by being hit.
    body.SetBodyType(eBodyType::KINEMATIC);
    body.SetFreezeRotation(true);
    enemy.AddComponent<Game1RacingEnemyController>().canMoveSideways = kind.canMoveSideways;
    return enemy;
}

constexpr EnemyKind kKinds[] = {
    {"Enemy1Coyote", "Racing/Coyote1", "Racing/Coyote2", true},
    {"Enemy2Dragon", "Racing/Dragon1", "Racing/Dragon2", false},
    {"Enemy3DragonSwitching", "Racing/DragonSwitch1", "Racing/DragonSwitch2", true},
};
}  // namespace

void Game1RacingTemplates::Register() {
    for (std::size_t index = 0; index < kEnemyPaths.size(); ++index) {
        // Rows of kKinds must stay in the order of kEnemyPaths, with one row for each path.
        const EnemyKind& kind = kKinds[index];
        // The builder keeps a reference to the row, which stays valid after Register returns
        // because kKinds has static storage.
        Resources::RegisterTemplate(
            std::string(kEnemyPaths[index]),
            [&kind](GameObject* parent) -> GameObject& { return BuildEnemy(kind, parent); });
    }
}
