#pragma once

// The seams between the app and the game.
namespace GameSetup {
// Registers every scene builder and object template.
void RegisterScenes();
// Creates the global services (sound, adverts, progress) before the first scene, whatever
// scene the run starts in.
void StartGlobalServices();
}  // namespace GameSetup
