/*
 * Runs the interface's share of a frame in two halves. BeforeUpdate syncs the layout, handles
 * pointer and key input, then tints the controls and moves the scroll lists; Paint syncs and tints
 * again and draws the canvases. PreparePictures syncs the layout too, as pictures are asked for at
 * their drawn size.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiTree.h"

namespace {
EngineState<UiSystem> interface;
}  // namespace

UiSystem& UiSystem::Instance() { return *interface; }

void UiSystem::BeforeUpdate() {
    UiTree::SyncLayout();
    EventSystem::ProcessInput();
    KeyFocus::ProcessInput();
    for (Selectable* control : Selectable::Enabled()) control->ApplyTint();
    // Copied: a value-changed listener may switch lists on or off.
    const std::vector<ScrollRect*> lists = ScrollRect::Enabled();
    for (ScrollRect* list : lists) {
        // An earlier list's listener may have switched this one off since the copy was made.
        if (list->IsActiveAndEnabled()) list->Glide(Time::UnscaledDeltaTime());
    }
}

void UiSystem::PreparePictures(bool shownOnly) {
    UiTree::SyncLayout();
    for (const auto& root : World::Roots()) {
        for (const Image* image : root->GetComponentsInChildren<Image>(true)) {
            const bool shown = image->IsActiveAndEnabled();
            // Hidden images are prepared only when shownOnly is false and their object is marked
            // for it.
            if (shown || (!shownOnly && image->gameObject().PreparedAheadInHierarchy()))
                image->PreparePicture();
        }
    }
}

void UiSystem::Paint() {
    const RectTransform::LayoutPass pass;
    UiTree::SyncLayout();
    // Tinted a second time because Update may have changed a control's state since BeforeUpdate.
    for (Selectable* control : Selectable::Enabled()) control->ApplyTint();
    for (Canvas* canvas : Canvas::RootsBySortingOrder()) {
        UiTree::Walk(*canvas, [](Graphic& graphic, const UiTree::State& state) {
            Graphics::SetClip(state.clipped ? &state.clip : nullptr);
            graphic.DrawUi(state.alpha);
        });
    }
    // The last graphic's clip would otherwise still cut off the focus ring.
    Graphics::SetClip(nullptr);
    KeyFocus::PaintRing();
}
