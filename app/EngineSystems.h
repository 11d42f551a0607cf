#pragma once

#include "engine/platform/LaunchOptions.h"

// Registers the engine's systems (input, physics, tweens, drawing, sound) with the frame, in the
// order they run, for the backend the options ask for.
void InstallEngineSystems(const LaunchOptions& options);
