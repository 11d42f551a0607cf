/*
 * Keeps the list of enabled canvases and fits root canvases to the screen. ScaleFactor is the base
 * of both rect and Sync, so the canvas's own units and its world scale agree. A canvas under
 * another canvas takes no placement from here and is left out of the roots.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"

#include <algorithm>

namespace {
EngineState<std::vector<Canvas*>> enabledCanvases;
}  // namespace

float Canvas::ScaleFactor() const {
    const float byWidth = static_cast<float>(Screen::Width()) / std::max(referenceResolution.x, 1.0F);
    const float byHeight = static_cast<float>(Screen::Height()) / std::max(referenceResolution.y, 1.0F);
    // The smaller ratio keeps the whole reference visible: 1440 by 3120 gives 1.333 by width and
    // 1.625 by height, so 1.333 is used and rect is about 1080 by 2340. The lower bound keeps rect
    // from dividing by zero.
    return std::max(std::min(byWidth, byHeight), 1e-4F);
}

Rect Canvas::rect() const {
    const float scale = ScaleFactor();
    const float width = static_cast<float>(Screen::Width()) / scale;
    const float height = static_cast<float>(Screen::Height()) / scale;
    return {-width * 0.5F, -height * 0.5F, width, height};
}

void Canvas::Sync() {
    if (gameObject().parent() != nullptr && gameObject().parent()->GetComponentInParent<Canvas>() != nullptr)
        return;
    const float scale = ScaleFactor();
    const Vector3 centre{static_cast<float>(Screen::Width()) * 0.5F,
                         static_cast<float>(Screen::Height()) * 0.5F, 0.0F};
    // Set only when changed: each change has every object under the canvas work out its
    // world placement again.
    if (transform().position() != centre) transform().SetPosition(centre);
    if (transform().rotation() != Quaternion{}) transform().SetRotation({});
    if (transform().localScale() != Vector3{scale, scale, 1.0F})
        transform().SetLocalScale({scale, scale, 1.0F});
}

std::vector<Canvas*> Canvas::RootsBySortingOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : *enabledCanvases) {
        const GameObject* parent = canvas->gameObject().parent();
        if (parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr) roots.push_back(canvas);
    }
    // Stable, so canvases of equal order keep the order in which they were enabled.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void Canvas::OnEnable() { enabledCanvases->push_back(this); }

void Canvas::OnDisable() { std::erase(*enabledCanvases, this); }
