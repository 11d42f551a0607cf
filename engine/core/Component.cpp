/*
 * Switches a component on and off and answers questions that need its owner.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

Transform& Component::transform() const { return owner->transform(); }

void Component::SetEnabled(bool enable) {
    if (enabled == enable) return;
    enabled = enable;
    // World is told after the flag has changed, and only on a real change.
    World::EnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !destroyed && owner != nullptr && !owner->IsDestroyed() && owner->activeInHierarchy();
}
