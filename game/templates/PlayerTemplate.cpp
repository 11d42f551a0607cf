/*
 * Registers the builders for the player and its trail marks under resource names, and holds those
 * builders. BuildPlayer puts together the pig with its body, trigger circle, picture and trail
 * controller, plus four hidden arrow children; BuildTrailMark makes a single picture for one
 * theme.
 */
#include "game/templates/PlayerTemplate.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/maze/TrailController.h"

namespace {
constexpr float kPigSize = 0.85F;
// Inside a cell's floor while the pig stands on it, over two floors while it crosses.
constexpr float kPigRadius = 0.3F;
constexpr float kArrowSize = 0.4F;
constexpr float kArrowDistance = 0.6F;
constexpr float kTrailSize = 0.6F;
constexpr int kTrailOrder = 1;

// The name serves as both the object's name and its sprite under "Players/", so changing it
// changes the picture looked up. The arrow starts inactive.
void AddArrow(GameObject& pig, const char* name, Vector2 direction) {
    GameObject& arrow = GameObject::Create(name, &pig);
    // Relative to the pig, so the arrow moves along with it. At 0.6 its centre lies outside the
    // pig's picture, which reaches 0.425 from the middle.
    arrow.transform().SetLocalPosition(direction * kArrowDistance);
    auto& renderer = arrow.AddComponent<SpriteRenderer>();
    renderer.sprite = std::string("Players/") + name;
    renderer.size = {kArrowSize, kArrowSize};
    renderer.sortingLayer = eSortingLayer::FRONT;
    renderer.sortingOrder = 1;
    arrow.SetActive(false);
}
}  // namespace

void PlayerTemplate::Register() {
    Resources::RegisterTemplate("Players/Player1", &BuildPlayer);
    for (const char* theme : {"Classic", "Enemies", "Traps"}) {
        Resources::RegisterTemplate(
            std::string("Players/Trail") + theme,
            [theme](GameObject* parent) -> GameObject& { return BuildTrailMark(theme, parent); });
    }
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
    body.SetGravityScale(0.0F);
    body.SetFreezeRotation(true);
    auto& collider = pig.AddComponent<CircleCollider2D>();
    collider.SetRadius(kPigRadius);
    collider.SetTrigger(true);
    auto& renderer = pig.AddComponent<SpriteRenderer>();
    renderer.sprite = "Players/PigIdle";
    renderer.size = {kPigSize, kPigSize};
    renderer.sortingLayer = eSortingLayer::FRONT;
    pig.AddComponent<TrailController>();
    return pig;
}

// Object and sprite share the name "Trail" plus the theme, matching the resource name in Register.
// Unlike the pig, a mark stays on the renderer's default sorting layer.
GameObject& PlayerTemplate::BuildTrailMark(std::string_view theme, GameObject* parent) {
    GameObject& mark = GameObject::Create("Trail" + std::string(theme), parent);
    auto& renderer = mark.AddComponent<SpriteRenderer>();
    renderer.sprite = "Players/Trail" + std::string(theme);
    renderer.size = {kTrailSize, kTrailSize};
    renderer.sortingOrder = kTrailOrder;
    return mark;
}
