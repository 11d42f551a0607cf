#pragma once

// The maze level scene "Gameplay", and the stand-ins for the scenes it leads to that are not
// built yet ("GameplayRPS", "LevelSelect").
namespace GameplayScene {
void Build();
// Registers "Gameplay", then the stand-ins for those of its way-out scenes that have no
// builder yet; call it after every other scene is registered.
void Register();
// The maze templates: levels, the pig and its trail marks.
void RegisterTemplates();
}  // namespace GameplayScene
