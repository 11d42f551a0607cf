#pragma once

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class GameObject;

// A factory that builds a fresh object tree under the given parent (a scene root when
// null) and returns its root. Templates are registered in Resources under their paths.
using Template = std::function<GameObject&(GameObject* parent)>;

// A node of the scene: name, tag, active flag, ordered children, components and a Transform.
// The scene owns every object; behaviours hold plain pointers to others.
class GameObject final {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // Creates an object under parent, or as a root of the current scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    // Builds a template's tree at a world position and rotation, then creates its
    // components, after every field the template sets is in place.
    static GameObject& Instantiate(const Template& objectTemplate, Vector3 position = {},
                                   Quaternion rotation = {}, GameObject* parent = nullptr);
    // Builds a template's tree under parent, keeping the template's own local placement (an
    // interface piece keeps its anchors and fills what it was made to fill).
    static GameObject& Instantiate(const Template& objectTemplate, GameObject& parent);
    // The object leaves at the end of the frame; its colliders leave ray casts and
    // contacts at once. With a delay, after that many seconds of scaled time.
    static void Destroy(GameObject& object, float delaySeconds = 0.0F);
    static void Destroy(Component& component);
    // Keeps a root object (and its children) across scene loads.
    static void DontDestroyOnLoad(GameObject& object);

    // Searches the active objects of the scene and of the survivors, depth first.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType();
    template <class T>
    static std::vector<T*> FindObjectsOfType();

    const std::string& name() const { return objectName; }
    void SetName(std::string name) { objectName = std::move(name); }
    const std::string& tag() const { return objectTag; }
    void SetTag(std::string tag) { objectTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return objectTag == tag; }
    int layer() const { return objectLayer; }
    void SetLayer(int layer) { objectLayer = layer; }

    bool activeSelf() const { return activeSelfFlag; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed; }
    // Whether a scene makes this object's pictures, and its children's, before they first
    // show (the default). Off for a part that stays hidden while the scene lasts, such as the
    // art of the themes not played, whose pictures would only take memory.
    bool PreparedAhead() const { return preparedAheadFlag; }
    void SetPreparedAhead(bool prepared) { preparedAheadFlag = prepared; }
    // False when this object or a parent is not prepared ahead.
    bool PreparedAheadInHierarchy() const;

    Transform& transform() { return transformValue; }
    const Transform& transform() const { return transformValue; }
    GameObject* parent() const { return parentObject; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return childList; }
    GameObject& GetChild(int index) const { return *childList.at(static_cast<std::size_t>(index)); }
    int childCount() const { return static_cast<int>(childList.size()); }
    // The direct child (or '/'-separated path of children) with that name.
    GameObject* FindChild(std::string_view path) const;
    // Moves this object under another parent (a root when null), keeping its world placement.
    // Refused, with a log line, when the new parent is the object or one of its descendants.
    void SetParent(GameObject* newParent, bool keepWorldPlacement = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Searches this object, then its children depth first; inactive ones only on request.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return componentList; }

    // Visits this object and every descendant, parents first.
    void ForEachInTree(const std::function<void(GameObject&)>& visit);
    // Visits the active objects of the scene and the survivors until visit returns false.
    static void ForEachActive(const std::function<bool(GameObject&)>& visit);

private:
    friend class World;
    explicit GameObject(std::string name);
    Component& Attach(std::unique_ptr<Component> component);
    // The components that are a T and not destroyed, in order, as T pointers made void.
    template <class T>
    const std::vector<void*>& Matches() const;
    // Called whenever a component joins the object or is marked destroyed.
    void ForgetLookups() const { lookups.clear(); }

    // One address per component type, the key of the lookups below.
    template <class T>
    static constexpr char kLookupKey = 0;
    struct Lookup {
        const void* type;
        std::vector<void*> matches;
    };

    std::string objectName;
    std::string objectTag = "Untagged";
    int objectLayer = 0;
    bool activeSelfFlag = true;
    bool destroyed = false;
    bool preparedAheadFlag = true;
    bool persistent = false;
    GameObject* parentObject = nullptr;
    Transform transformValue{*this};
    // What each type's lookup found, kept until the components change: behaviours and the
    // interface look components up every frame. Declared before the lists so that it
    // outlives them while the object is torn down.
    mutable std::vector<Lookup> lookups;
    std::vector<std::unique_ptr<GameObject>> childList;
    std::vector<std::unique_ptr<Component>> componentList;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
const std::vector<void*>& GameObject::Matches() const {
    const void* type = &kLookupKey<T>;
    for (const Lookup& lookup : lookups) {
        if (lookup.type == type) return lookup.matches;
    }
    Lookup& found = lookups.emplace_back(Lookup{type, {}});
    for (const auto& component : componentList) {
        if (auto* match = dynamic_cast<T*>(component.get()); match != nullptr && !component->IsDestroyed()) {
            found.matches.push_back(match);
        }
    }
    return found.matches;
}

template <class T>
T* GameObject::GetComponent() const {
    const std::vector<void*>& matches = Matches<T>();
    return matches.empty() ? nullptr : static_cast<T*>(matches.front());
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    const std::vector<void*>& matches = Matches<T>();
    std::vector<T*> found;
    found.reserve(matches.size());
    for (void* match : matches) found.push_back(static_cast<T*>(match));
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : childList) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    for (T* own : GetComponents<T>()) found.push_back(own);
    for (const auto& child : childList) {
        for (T* below : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(below);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->parentObject) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType() {
    T* found = nullptr;
    ForEachActive([&found](GameObject& object) {
        found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType() {
    std::vector<T*> found;
    ForEachActive([&found](GameObject& object) {
        for (T* component : object.GetComponents<T>()) found.push_back(component);
        return true;
    });
    return found;
}
