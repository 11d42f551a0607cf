#include "app/EngineSystems.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

void InstallEngineSystems(const LaunchOptions& options) {
    World::AddSystem(PhysicsSystem::Instance());
    AudioSystem::Install(options.headless);
}
