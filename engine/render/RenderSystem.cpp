/*
 * Carries one tick from moved effects to a finished frame. AfterLateUpdate advances the enabled
 * renderers, settles their visibility from the bounds they now have, and draws at once unless
 * drawing is left to a capture. Draw runs DrawFrame, which paints the cameras in depth order,
 * between the scene preparer's two calls and adds the overlay on top. The frameDrawn flag links
 * ticks and captures, so that a capture draws only when its tick has not been drawn yet.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"

#include <algorithm>

namespace {
// Each behaviour is checked just before its call, so one that an earlier hook switched off is
// passed over. It then misses this change for good, as UpdateVisibility reports only changes.
void Notify(GameObject& object, bool becameVisible) {
    for (Behaviour* behaviour : object.GetComponents<Behaviour>()) {
        if (!behaviour->IsActiveAndEnabled()) continue;
        if (becameVisible) {
            behaviour->OnBecameVisible();
        } else {
            behaviour->OnBecameInvisible();
        }
    }
}
}  // namespace

namespace {
// Edges count, not size: on a screen 800 wide, a viewport at x = -10 with width 805 ends at 795
// and fails, though it is wider than the screen.
bool CoversScreen(const Rect& viewport) {
    return viewport.x <= 0.0F && viewport.y <= 0.0F &&
           viewport.x + viewport.width >= static_cast<float>(Graphics::Width()) &&
           viewport.y + viewport.height >= static_cast<float>(Graphics::Height());
}

Color Opaque(Color color) {
    color.a = 1.0F;
    return color;
}

// Early: its display hands back the textures and the renderer as it goes.
EngineState<RenderSystem> rendering{eTeardown::EARLY};
}  // namespace

RenderSystem& RenderSystem::Instance() { return *rendering; }

void RenderSystem::SetDisplay(std::unique_ptr<Display> newDisplay) {
    currentDisplay = std::move(newDisplay);
    if (!currentDisplay) {
        ScreenCapture::SetWriter(nullptr);
        return;
    }
    ScreenCapture::SetWriter([](const std::filesystem::path& file) {
        RenderSystem& rendering = Instance();
        if (!rendering.currentDisplay) return false;
        // A tick left undrawn is drawn now; Draw sets frameDrawn, so a second capture in the same
        // tick writes the same frame.
        if (!rendering.frameDrawn) rendering.Draw();
        return rendering.currentDisplay->WriteFrame(file);
    });
}

bool RenderSystem::Present() { return currentDisplay && currentDisplay->Present(); }

std::optional<double> RenderSystem::SecondsUntilDue() const {
    if (preparePending || SpriteLibrary::BackgroundWorkPending()) return 0.0;
    return std::nullopt;
}

void RenderSystem::AfterLateUpdate() {
    // Hooks below may enable or disable renderers; objects stay in memory until the frame ends.
    const std::vector<Renderer*> renderers = Renderer::Enabled();
    const float dt = Time::DeltaTime();
    for (Renderer* renderer : renderers) {
        if (renderer->IsActiveAndEnabled()) renderer->Advance(dt);
    }
    UpdateVisibility(renderers);
    frameDrawn = false;
    if (drawEveryFrame) Draw();
}

void RenderSystem::Draw() {
    // Set before the display is tried: a frame that cannot begin is not attempted again by
    // captures until the next tick.
    frameDrawn = true;
    if (!currentDisplay || !currentDisplay->BeginFrame()) return;
    const bool preparing = preparePending && scenePreparer;
    // Cleared only once a frame has begun, so a failed start keeps the request, and before the
    // preparer runs, so a request made from inside it holds for the following frame.
    preparePending = false;
    if (preparing) scenePreparer(true);
    // Read afresh, since visibility hooks may have enabled renderers after AfterLateUpdate took
    // its copy.
    DrawFrame(Renderer::Enabled());
    if (overlayPainter) overlayPainter();
    Graphics::SetClip(nullptr);
    Graphics::EndFrame();
    SpriteLibrary::EndFrame();
    if (preparing) scenePreparer(false);
}

void RenderSystem::PreparePictures(bool shownOnly) {
    const std::vector<Camera*> cameras = Camera::AllByDepth();
    if (cameras.empty()) return;
    for (const auto& root : World::Roots()) {
        for (const Renderer* renderer : root->GetComponentsInChildren<Renderer>(true)) {
            const bool shown = renderer->IsActiveAndEnabled();
            if (shownOnly && !shown) continue;
            if (!shown && !renderer->gameObject().PreparedAheadInHierarchy()) continue;
            const Bounds bounds = renderer->WorldBounds();
            const auto seeing = std::find_if(cameras.begin(), cameras.end(), [&](const Camera* camera) {
                return camera->ViewBounds().Intersects(bounds);
            });
            // The first camera in depth order that sees the renderer sets the size; a renderer
            // outside every view is sized for the first camera.
            renderer->PreparePictures(seeing != cameras.end() ? **seeing : *cameras.front());
        }
    }
}

void RenderSystem::UpdateVisibility(const std::vector<Renderer*>& renderers) {
    std::vector<Bounds> views;
    for (const Camera* camera : Camera::AllByDepth()) views.push_back(camera->ViewBounds());
    for (Renderer* renderer : renderers) {
        if (!renderer->IsActiveAndEnabled()) continue;
        const Bounds bounds = renderer->WorldBounds();
        const bool seen = std::any_of(views.begin(), views.end(),
                                      [&](const Bounds& view) { return view.Intersects(bounds); });
        if (seen == renderer->visible) continue;
        // Set before the hooks run, so they read the new state, and so a hook that disables this
        // renderer leaves the false set by OnDisable in place.
        renderer->visible = seen;
        Notify(renderer->gameObject(), seen);
    }
}

void RenderSystem::DrawFrame(const std::vector<Renderer*>& renderers) {
    std::vector<Renderer*> sorted;
    for (Renderer* renderer : renderers) {
        if (renderer->IsActiveAndEnabled()) sorted.push_back(renderer);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->transform().position().z > b->transform().position().z;
    });
    const std::vector<Camera*> cameras = Camera::AllByDepth();
    // One clear a frame: with the first camera's colour where that camera fills the screen.
    const Camera* clearing = cameras.empty() ? nullptr : cameras.front();
    if (clearing != nullptr &&
        (clearing->clearFlags != eCameraClearFlags::SOLID_COLOR || !CoversScreen(clearing->pixelRect()))) {
        clearing = nullptr;
    }
    Graphics::Clear(clearing != nullptr ? Opaque(clearing->backgroundColor) : Color::Black());
    for (Camera* camera : cameras) {
        const Rect viewport = camera->pixelRect();
        if (viewport.width <= 0.0F || viewport.height <= 0.0F) continue;
        Graphics::SetClip(&viewport);
        // The camera whose colour cleared the screen is not filled again; a later solid-colour one
        // paints over what earlier cameras left in its viewport.
        if (camera->clearFlags == eCameraClearFlags::SOLID_COLOR && camera != clearing) {
            Graphics::FillRect(viewport, Opaque(camera->backgroundColor));
        }
        const Bounds view = camera->ViewBounds();
        for (Renderer* renderer : sorted) {
            if (view.Intersects(renderer->WorldBounds())) renderer->Draw(*camera);
        }
    }
    Graphics::SetClip(nullptr);
}
