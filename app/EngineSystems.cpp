#include "app/EngineSystems.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TweenSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "app/WindowLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShowcaseScene.h"
#include "engine/ui/ScreenLocator.h"
#include "engine/ui/UiSystem.h"

void InstallEngineSystems(const LaunchOptions& options) {
    World::AddSystem(PhysicsSystem::Instance());
    World::AddSystem(TweenSystem::Instance());
    World::AddSystem(AnimationSystem::Instance());
    AudioSystem::Install(options.headless);
    // Drawing: the interface routes pointers before Update and is painted after the cameras.
    World::AddSystem(UiSystem::Instance());
    World::AddSystem(RenderSystem::Instance());
    RenderSystem::Instance().SetOverlayPainter(&UiSystem::Paint);
    WindowLoop::InstallDisplay(options);
    ScriptPlayer::SetObjectLocator(&ScreenLocator::Locate);
    SceneManager::Register("EngineShowcase", &ShowcaseScene::Build);
}
