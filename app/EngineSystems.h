#pragma once

#include "engine/platform/LaunchOptions.h"

// Registers the engine's systems (input, physics, tweens, drawing, sound) with the frame, in the
// order they run, for the backend the options ask for; the display comes after it. It needs
// nothing but the engine, so that the engine's tests run on the same systems as the game.
void InstallEngineSystems(const LaunchOptions& options);
