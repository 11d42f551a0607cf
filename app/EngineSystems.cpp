#include "app/EngineSystems.h"

#include "engine/anim/AnimationHooks.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TweenSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenLocator.h"
#include "engine/ui/UiSystem.h"

#include <string_view>

namespace {
// Animation clips change pictures and colours of sprites and interface images alike.
void BindAnimationToDrawing() {
    // An object may carry either component, both or neither; with neither the call changes
    // nothing.
    AnimationHooks::SetPictureSetter([](GameObject& object, const std::string& picture) {
        if (auto* sprite = object.GetComponent<SpriteRenderer>()) sprite->sprite = picture;
        if (auto* image = object.GetComponent<Image>()) image->sprite = picture;
    });
    AnimationHooks::SetColorSetter([](GameObject& object, Color color) {
        if (auto* sprite = object.GetComponent<SpriteRenderer>()) sprite->color = color;
        if (auto* graphic = object.GetComponent<Graphic>()) graphic->color = color;
    });
}
}  // namespace

void InstallEngineSystems(const LaunchOptions& options) {
    World::AddSystem(InputSystem::Instance());
    World::AddSystem(PhysicsSystem::Instance());
    World::AddSystem(TweenSystem::Instance());
    World::AddSystem(AnimationSystem::Instance());
    BindAnimationToDrawing();
    AudioSystem::Install(options.headless);
    // Drawing: the interface routes pointers before Update and is painted after the cameras.
    World::AddSystem(UiSystem::Instance());
    World::AddSystem(RenderSystem::Instance());
    RenderSystem::Instance().SetOverlayPainter(&UiSystem::Paint);
    // Rasterising in the background, a scene's first frame waits for what it shows, made on
    // several threads at once; what it did not draw is prepared after it.
    RenderSystem::Instance().SetScenePreparer([](bool shownOnly) {
        if (shownOnly) {
            SpriteLibrary::BeginScene();
        } else {
            SpriteLibrary::BeginPreparingAhead();
        }
        // What a scene shows is asked for in the order it is drawn, the world first, so that
        // the pictures drawn first are made first. Of what it hides, the interface goes first:
        // it shows at a tap (a result banner, a panel), while hidden world pictures are mostly
        // other themes' art.
        if (shownOnly) RenderSystem::PreparePictures(true);
        UiSystem::PreparePictures(shownOnly);
        if (shownOnly) SpriteLibrary::ForgetWhatTheSceneDoesNotShow();
        if (!shownOnly) RenderSystem::PreparePictures(false);
        if (!shownOnly) SpriteLibrary::ForgetWhatTheSceneDoesNotUse();
    });
    SceneManager::AddSceneLoadedListener([](const std::string&) {
        if (SpriteLibrary::RasterisesInBackground()) RenderSystem::Instance().PrepareAroundNextFrame();
    });
    ScriptPlayer::SetObjectLocator([](std::string_view name) { return ScreenLocator::Locate(name); });
}
