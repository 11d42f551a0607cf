#include "game/maze/HazardTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/maze/Bullet.h"
#include "game/maze/EnemyController.h"
#include "game/maze/Trap.h"
#include "game/ui/WorldBuilder.h"

#include <memory>
#include <string>

namespace {
constexpr float kEnemySize = 0.85F;
// Well inside half a cell, so that a probe from the next cell still meets that cell's floor
// before the bat; it meets the pig's 0.3 when the two are 0.6 apart.
constexpr float kEnemyRadius = 0.3F;
constexpr float kVolcanoSize = 1.0F;
constexpr float kProjectileSize = 0.4F;
constexpr float kProjectileRadius = 0.15F;
constexpr float kWingBeat = 0.15F;
constexpr float kEruptionFrame = 0.12F;

// Above the floor, trail marks, walls (2) and goal (3) of the default layer; the pig and
// the bats fly over everything on the front layer.
constexpr int kVolcanoOrder = 4;
constexpr int kProjectileOrder = 5;
constexpr int kSmokeOrder = 6;

const char* TypeName(VolcanoType type) {
    switch (type) {
        case VolcanoType::slow:
            return "Slow";
        case VolcanoType::normal:
            return "Normal";
        case VolcanoType::fast:
            break;
    }
    return "Fast";
}

Vector3 CellPosition(GridCell cell) { return {static_cast<float>(cell.x), static_cast<float>(cell.y), 0.0F}; }

std::shared_ptr<const AnimatorController> BatController() {
    static const auto controller = [] {
        auto fly = std::make_shared<AnimationClip>("Fly", true);
        fly->Picture(
            "", {{0.0F, "Maze/EnemyBat1"}, {kWingBeat, "Maze/EnemyBat2"}, {2 * kWingBeat, "Maze/EnemyBat1"}});
        auto built = std::make_shared<AnimatorController>();
        built->AddState("Fly", fly);
        return built;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> VolcanoController(VolcanoType type) {
    const std::string name = std::string("Maze/Volcano") + TypeName(type);
    auto idle = std::make_shared<AnimationClip>("Idle", true);
    idle->Picture("", {{0.0F, name + "Idle"}});
    auto erupt = std::make_shared<AnimationClip>("Erupt", true);
    erupt->Picture(
        "", {{0.0F, name + "Fire1"}, {kEruptionFrame, name + "Fire2"}, {2 * kEruptionFrame, name + "Fire1"}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", idle)
        .AddState("Erupt", erupt)
        .AddBool("Animate")
        .OnBool("Idle", "Animate", true, "Erupt")
        .OnBool("Erupt", "Animate", false, "Idle");
    return controller;
}

// Moved by code each frame: a dynamic body that never sleeps, so the pig's trigger hears it.
// The collider comes first so that it also goes first when the object is torn down: a body
// that goes before its collider looks for another body for it on its half-destroyed object.
// Moving hazards sit on the layer that the pig's probes leave out, so that a bat passing
// beside the pig never hides an open side from its arrows.
void AddMovingTrigger(GameObject& object, float radius) {
    object.SetLayer(Physics2D::kIgnoreRaycastLayer);
    auto& collider = object.AddComponent<CircleCollider2D>();
    collider.SetRadius(radius);
    collider.SetTrigger(true);
    auto& body = object.AddComponent<Rigidbody2D>();
    body.SetGravityScale(0.0F);
    body.SetFreezeRotation(true);
}

ParticleSystem& AddSmoke(GameObject& volcano) {
    GameObject& smoke = GameObject::Create("Smoke", &volcano);
    smoke.transform().SetLocalPosition({0.0F, 0.3F, 0.0F});
    auto& particles = smoke.AddComponent<ParticleSystem>();
    particles.sprite = "Maze/SmokePuff";
    particles.sortingOrder = kSmokeOrder;
    particles.looping = true;
    particles.playOnAwake = false;
    particles.rateOverTime = 8.0F;
    particles.startLifetime = {0.8F, 1.2F};
    particles.startSpeed = {0.3F, 0.6F};
    particles.startSize = {0.25F, 0.4F};
    particles.endSizeFactor = 1.8F;
    particles.startColor = {1.0F, 1.0F, 1.0F, 0.9F};
    particles.endColor = {1.0F, 1.0F, 1.0F, 0.0F};
    particles.spreadDegrees = 40.0F;
    particles.radius = 0.1F;
    particles.maxParticles = 30;
    return particles;
}
}  // namespace

void HazardTemplates::AddHazards(GameObject& mazeRoot, const LevelData& level, std::string_view /*theme*/) {
    for (const EnemyData& enemy : level.enemies) BuildEnemy(enemy, &mazeRoot);
    for (const TrapData& trap : level.traps) BuildTrap(trap, &mazeRoot);
}

GameObject& HazardTemplates::BuildEnemy(const EnemyData& data, GameObject* parent) {
    GameObject& enemy = GameObject::Create("Enemy", parent);
    enemy.SetTag("Enemy");
    enemy.transform().SetLocalPosition(CellPosition(data.cell));
    WorldBuilder::AddSprite(enemy, "Maze/EnemyBat1", {kEnemySize, kEnemySize}, eSortingLayer::FRONT);
    WorldBuilder::AddAnimator(enemy, BatController());
    AddMovingTrigger(enemy, kEnemyRadius);
    auto& controller = enemy.AddComponent<EnemyController>();
    controller.speed = data.speed;
    controller.thinkingDelay = data.thinkingDelay;
    return enemy;
}

GameObject& HazardTemplates::BuildTrap(const TrapData& data, GameObject* parent) {
    const std::string type = TypeName(data.volcanoType);
    GameObject& volcano = GameObject::Create("Volcano" + type, parent);
    volcano.transform().SetLocalPosition(CellPosition(data.cell));
    WorldBuilder::AddSprite(volcano, "Maze/Volcano" + type + "Idle", {kVolcanoSize, kVolcanoSize},
                            eSortingLayer::DEFAULT, kVolcanoOrder);
    WorldBuilder::AddAnimator(volcano, VolcanoController(data.volcanoType));

    GameObject& target = GameObject::Create("Target", &volcano);
    target.transform().SetLocalPosition(CellPosition(data.target) - CellPosition(data.cell));

    GameObject& projectile = GameObject::Create("Bullet", &volcano);
    WorldBuilder::AddSprite(projectile, "Maze/Projectile" + type, {kProjectileSize, kProjectileSize},
                            eSortingLayer::DEFAULT, kProjectileOrder);
    AddMovingTrigger(projectile, kProjectileRadius);
    auto& bullet = projectile.AddComponent<Bullet>();
    projectile.SetActive(false);

    ParticleSystem& smoke = AddSmoke(volcano);

    // Last, so that its projectile and smoke exist when it is created.
    auto& trap = volcano.AddComponent<Trap>();
    trap.bullet = &bullet;
    trap.vulcanParticles = &smoke;
    trap.bulletSpeed = data.bulletSpeed;
    trap.bulletDelay = data.bulletDelay;
    trap.timerToDestroy = data.timerToDestroy;
    trap.volcanoType = data.volcanoType;
    trap.target = &target.transform();
    return volcano;
}
