/*
 * Registers a builder for each kind of hider under its template path; the scene later loads them
 * by the same paths, so Register has to run first.
 */
#include "game/minigames/magician/Game2MagicianTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/WorldBuilder.h"

#include <string>

namespace {
// The picture hangs on a child, so its small drop stays the same wherever the hider itself is
// moved.
GameObject& BuildHider(const std::string& name, const std::string& sprite, GameObject* parent) {
    GameObject& hider = GameObject::Create(name, parent);
    GameObject& picture = GameObject::Create("picture", &hider);
    picture.transform().SetLocalPosition({0.0F, Game2MagicianTemplates::kPictureDrop, 0.0F});
    WorldBuilder::AddSprite(picture, sprite,
                            {Game2MagicianTemplates::kHiderSide, Game2MagicianTemplates::kHiderSide},
                            eSortingLayer::DEFAULT, Game2MagicianTemplates::kHiderOrder);
    return hider;
}
}  // namespace

void Game2MagicianTemplates::Register() {
    Resources::RegisterTemplate(std::string(kPiggyPath), [](GameObject* parent) -> GameObject& {
        return BuildHider("PiggyHat", "Magician/Piggy", parent);
    });
    for (const std::string_view path : kEnemyPaths) {
        // The last part of the path names both object and sprite: "Prefabs/Magician/EnemyWolf"
        // gives "EnemyWolf" and "Magician/EnemyWolf". The builder keeps its own copy, since it
        // runs after this loop has ended.
        const std::string name(path.substr(path.rfind('/') + 1));
        Resources::RegisterTemplate(std::string(path), [name](GameObject* parent) -> GameObject& {
            return BuildHider(name, "Magician/" + name, parent);
        });
    }
}
