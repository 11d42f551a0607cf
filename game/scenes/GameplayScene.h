#pragma once

// The maze level scene "Gameplay", and the stand-in for the scene it leads to that is not
// built yet ("LevelSelect").
namespace GameplayScene {
void Build();
// Registers "Gameplay" and, unless already there, the duel "GameplayRPS" and the stand-in
// for "LevelSelect"; call it after every other scene is registered.
void Register();
// The maze templates: levels, the pig and its trail marks.
void RegisterTemplates();
}  // namespace GameplayScene
