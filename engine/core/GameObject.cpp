/*
 * Builds, rearranges and searches the tree of scene objects, where a parent's child list or the
 * World's list of roots owns each object through a unique_ptr. Moving an object means taking that
 * pointer out of one list and into another, with parentObject kept in step. Changes of activity,
 * new components and destruction are passed on to World. The searches share ForEachActive, which
 * leaves out the whole subtree of an inactive or destroyed object.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

GameObject::GameObject(std::string name) : objectName(std::move(name)) {}

GameObject::~GameObject() {
    // Components and children are torn down after this body: seen from them, the object is
    // already gone and inactive, so none of them reaches back into its half-destroyed lists.
    destroyed = true;
    activeSelfFlag = false;
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    // Taken before the pointer moves into its list; the object itself stays at the same address,
    // so the reference remains good.
    GameObject& created = *object;
    if (parent != nullptr) {
        object->parentObject = parent;
        parent->childList.push_back(std::move(object));
    } else {
        World::AddRoot(std::move(object));
    }
    return created;
}

GameObject& GameObject::Instantiate(const Template& objectTemplate, Vector3 position, Quaternion rotation,
                                    GameObject* parent) {
    // Lasts until the return, so the position and rotation are set while the scope is still open.
    const World::ConstructionScope scope;
    GameObject& root = objectTemplate(parent);
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    return root;
}

GameObject& GameObject::Instantiate(const Template& objectTemplate, GameObject& parent) {
    const World::ConstructionScope scope;
    return objectTemplate(&parent);
}

void GameObject::Destroy(GameObject& object, float delaySeconds) {
    // A zero or negative delay marks the object at once.
    if (delaySeconds > 0.0F) {
        World::ScheduleDestroy(object, delaySeconds);
        return;
    }
    World::MarkDestroyed(object);
}

void GameObject::Destroy(Component& component) { World::MarkDestroyed(component); }

void GameObject::DontDestroyOnLoad(GameObject& object) {
    if (object.parentObject != nullptr) {
        Log::Error("DontDestroyOnLoad only works for root objects: " + object.name());
        return;
    }
    object.persistent = true;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* object = this; object != nullptr; object = object->parentObject) {
        if (!object->activeSelfFlag) return false;
    }
    return true;
}

bool GameObject::PreparedAheadInHierarchy() const {
    for (const GameObject* object = this; object != nullptr; object = object->parentObject) {
        if (!object->preparedAheadFlag) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelfFlag == active) return;
    // Read before the flag changes, since ActivationChanged is given the earlier state. Under an
    // inactive parent, the object is inactive both before and after.
    const bool wasActive = activeInHierarchy();
    activeSelfFlag = active;
    World::ActivationChanged(*this, wasActive);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* found = transformValue.Find(path);
    return found != nullptr ? &found->gameObject() : nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool keepWorldPlacement) {
    if (newParent == parentObject) return;
    // Walks up from the new parent; meeting this object there would mean a cycle, a subtree that
    // owns itself and hangs from no root. A null parent skips the loop, so a move to the roots is
    // not refused here.
    for (const GameObject* ancestor = newParent; ancestor != nullptr; ancestor = ancestor->parentObject) {
        if (ancestor == this) {
            Log::Error("Cannot put " + objectName + " under itself or one of its children");
            return;
        }
    }
    // Placement and activity are read while the old parents still apply, because both depend on
    // the chain above the object.
    const Vector3 position = transformValue.position();
    const Quaternion rotation = transformValue.rotation();
    const bool wasActive = activeInHierarchy();
    // From here until the push below, this local pointer is the object's only owner.
    std::unique_ptr<GameObject> self = World::Detach(*this);
    if (newParent != nullptr) {
        parentObject = newParent;
        newParent->childList.push_back(std::move(self));
    } else {
        parentObject = nullptr;
        World::AddRoot(std::move(self));
    }
    transformValue.Invalidate();
    if (keepWorldPlacement) {
        transformValue.SetPosition(position);
        transformValue.SetRotation(rotation);
    }
    // Under an inactive parent the object goes inactive too, and back when it comes out.
    World::ActivationChanged(*this, wasActive);
}

// Roots are counted among the World's roots. The search is linear, and -1 means the object is not
// in its list.
int GameObject::GetSiblingIndex() const {
    const auto& siblings = parentObject != nullptr ? parentObject->childList : World::Roots();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    if (parentObject == nullptr) return;
    auto& siblings = parentObject->childList;
    const auto current =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Moved out before the erase, which would otherwise destroy the object.
    std::unique_ptr<GameObject> self = std::move(*current);
    siblings.erase(current);
    // The size no longer counts this object: with four children in all, index 9 becomes 3, the
    // last place, and -1 becomes 0.
    const auto clamped = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, std::move(self));
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    Component& attached = *component;
    componentList.push_back(std::move(component));
    // An earlier lookup may have remembered that this type was absent. Clearing before
    // ComponentAdded lets lookups made from there on see the new component.
    ForgetLookups();
    World::ComponentAdded(attached);
    return attached;
}

void GameObject::ForEachInTree(const std::function<void(GameObject&)>& visit) {
    visit(*this);
    // Children may be added while visiting; walk by index.
    for (std::size_t i = 0; i < childList.size(); ++i) childList[i]->ForEachInTree(visit);
}

namespace {
// Returns false only when visit asked to stop; a skipped subtree returns true, so its siblings are
// still visited. Testing each object's own flag is enough, as the walk comes down from the roots.
// The visit must not add, remove or move objects, because the loops hold iterators into the lists.
bool VisitActive(GameObject& object, const std::function<bool(GameObject&)>& visit) {
    if (!object.activeSelf() || object.IsDestroyed()) return true;
    if (!visit(object)) return false;
    for (const auto& child : object.children()) {
        if (!VisitActive(*child, visit)) return false;
    }
    return true;
}
}  // namespace

void GameObject::ForEachActive(const std::function<bool(GameObject&)>& visit) {
    for (const auto& root : World::Roots()) {
        if (!VisitActive(*root, visit)) return;
    }
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    ForEachActive([&](GameObject& object) {
        if (object.name() == name) found = &object;
        // Stops the walk at the first match, so among objects of the same name the first in
        // depth-first order wins.
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachActive([&](GameObject& object) {
        if (object.tag() == tag) found = &object;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    ForEachActive([&](GameObject& object) {
        if (object.tag() == tag) found.push_back(&object);
        // Goes on to the end, so the matches come in depth-first order, and the list is empty when
        // there are none.
        return true;
    });
    return found;
}
