/*
 * Looks up the graphic's RectTransform once and reuses the result, even null, until the hierarchy
 * version changes.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

RectTransform* Graphic::rectTransform() const {
    if (frameVersion != World::HierarchyVersion()) {
        cachedFrame = gameObject().GetComponent<RectTransform>();
        frameVersion = World::HierarchyVersion();
    }
    return cachedFrame;
}
