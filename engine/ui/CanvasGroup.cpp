/*
 * Combines the settings of the enabled groups on an object and its ancestors, walking up the tree
 * afresh on each query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace {
template <class Visit>
void ForEachGroupAbove(const GameObject& object, Visit visit) {
    // Starts at the object itself, so its own groups count too; disabled groups have no effect.
    for (const GameObject* level = &object; level != nullptr; level = level->parent()) {
        for (const CanvasGroup* group : level->GetComponents<CanvasGroup>()) {
            if (group->IsEnabled()) visit(*group);
        }
    }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
    // Without groups the result is 1; two nested groups at 0.5 give 0.25.
    float alpha = 1.0F;
    ForEachGroupAbove(object, [&alpha](const CanvasGroup& group) { alpha *= group.alpha; });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    // A single group that forbids it locks the object, and no group further down can allow it
    // again.
    bool allowed = true;
    ForEachGroupAbove(object,
                      [&allowed](const CanvasGroup& group) { allowed = allowed && group.interactable; });
    return allowed;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    ForEachGroupAbove(object,
                      [&blocks](const CanvasGroup& group) { blocks = blocks && group.blocksRaycasts; });
    return blocks;
}
