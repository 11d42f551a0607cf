#include "engine/ui/UiTree.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    return {left, bottom, std::max(0.0F, right - left), std::max(0.0F, top - bottom)};
}
// The interface components of an object. The walk and the layout run over every object
// every frame; what they find is kept until the hierarchy changes.
struct Parts {
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;
    RectMask2D* mask = nullptr;
    RectTransform* frame = nullptr;
};

struct PartsCache {
    long version = -1;
    std::unordered_map<const GameObject*, Parts> byObject;
};
EngineState<PartsCache> partsCache;

const Parts& PartsOf(const GameObject& object) {
    if (partsCache->version != World::HierarchyVersion()) {
        partsCache->byObject.clear();
        partsCache->version = World::HierarchyVersion();
    }
    const auto [entry, added] = partsCache->byObject.try_emplace(&object);
    if (added) {
        entry->second = {object.GetComponents<CanvasGroup>(), object.GetComponents<Graphic>(),
                         object.GetComponent<RectMask2D>(), object.GetComponent<RectTransform>()};
    }
    return entry->second;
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
    const Parts& parts = PartsOf(object);
    for (const CanvasGroup* group : parts.groups) {
        if (!group->IsEnabled()) continue;
        state.alpha *= group->alpha;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    // A visit may add or destroy components (a pressed button's handler): the list is copied.
    const std::vector<Graphic*> graphics = parts.graphics;
    for (Graphic* graphic : graphics) {
        if (graphic->IsEnabled() && !graphic->IsDestroyed()) visit(*graphic, state);
    }
    const Parts& after = PartsOf(object);
    if (after.mask != nullptr && after.mask->IsEnabled() && after.frame != nullptr) {
        const Rect area = after.frame->ScreenRect();
        state.clip = state.clipped ? Intersect(state.clip, area) : area;
        state.clipped = true;
    }
    // Children are visited by index: a visit never adds objects, but keeps to the list as it is.
    for (int i = 0; i < object.childCount(); ++i) WalkObject(object.GetChild(i), state, visit);
}

void UiTree::SyncLayout() {
    for (Canvas* canvas : Canvas::RootsBySortingOrder()) {
        canvas->Sync();
        canvas->gameObject().ForEachInTree([](GameObject& member) {
            if (RectTransform* frame = PartsOf(member).frame) frame->Sync();
        });
    }
}
