#include "engine/ui/UiTree.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace {
// Rectangles that don't overlap give a size of zero, not a negative one: spans 0 to 4 and 6 to 9
// give left 6, right 4 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    return {left, bottom, std::max(0.0F, right - left), std::max(0.0F, top - bottom)};
}
}  // namespace

void UiTree::Walk(Canvas& canvas, const Visit& visit) {
    State state;
    GameObject& root = canvas.gameObject();
    if (const GameObject* parent = root.parent()) {
        state.alpha = CanvasGroup::AlphaAt(*parent);
        state.blocksRaycasts = CanvasGroup::BlocksRaycastsAt(*parent);
    }
    WalkObject(root, state, visit);
}

void UiTree::WalkObject(GameObject& object, State state, const Visit& visit) {
    if (!object.activeSelf() || object.IsDestroyed()) return;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->IsEnabled()) continue;
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    // A visit may add or destroy components (a pressed button's handler): the graphics are
    // those of before the first visit, and the mask is looked up after the last.
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->IsEnabled() && !graphic->IsDestroyed()) visit(*graphic, state);
    }
    const RectMask2D* mask = object.GetComponent<RectMask2D>();
    RectTransform* frame = object.GetComponent<RectTransform>();
    if (mask != nullptr && mask->IsEnabled() && frame != nullptr) {
        const Rect area = frame->ScreenRect();
        state.clip = state.clipped ? Intersect(state.clip, area) : area;
        state.clipped = true;
    }
    // Children are visited by index: a visit never adds objects, but keeps to the list as it is.
    for (int i = 0; i < object.childCount(); ++i) WalkObject(object.GetChild(i), state, visit);
}

void UiTree::SyncLayout() {
    const RectTransform::LayoutPass pass;
    for (Canvas* canvas : Canvas::RootsBySortingOrder()) {
        canvas->Sync();
        canvas->gameObject().ForEachInTree([](GameObject& member) {
            if (RectTransform* frame = member.GetComponent<RectTransform>()) frame->Sync();
        });
    }
}
