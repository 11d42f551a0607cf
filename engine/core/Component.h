#pragma once

class GameObject;
class Transform;

// Anything attached to a GameObject. The engine's own pieces (colliders, renderers,
// sources) and the game's behaviours share these hooks:
//   OnCreate   once, when the object is first active in the scene after its builder or
//              template has set every field;
//   OnEnable   each time the component becomes enabled on an active object;
//   OnDisable  each time it stops being so (also before OnDestroy);
//   OnDestroy  once, at the end of the frame in which the object or component was destroyed.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed; }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* owner = nullptr;
    bool enabled = true;
    bool created = false;
    // Enable hooks are paired: OnDisable only follows an OnEnable.
    bool enableNotified = false;
    bool destroyed = false;
};
