#pragma once

// The end-of-level duel scene "GameplayRPS": the story of each theme beside one screen-wide
// duel stage, two cameras that slide between them, the sign buttons and the two panels.
namespace GameplayRPSScene {
void Build();
void Register();
}  // namespace GameplayRPSScene
