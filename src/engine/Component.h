#pragma once

#include "engine/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

class Collider2D;
class GameObject;
class Behaviour;
class RectTransformListener;
class Transform;
namespace ui
{
class IPointerHandler;
class UIBehaviour;
} // namespace ui

// A piece of behaviour attached to a GameObject. The engine calls the hooks; a subclass never
// calls its base's hook. Hidden objects (inactive in the hierarchy) get no hooks.
class Component : public Object
{
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    // Lookups on the owning object, as a convenience.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Enabled flag; plain components are always enabled, Behaviour adds the switch.
    virtual bool enabled() const { return true; }
    bool isActiveAndEnabled() const;
    // OnDestroy has run or is running; lookups no longer find it.
    bool isDestroying() const { return destroying_; }

    // Lower runs first within a phase; ties run in creation order. Managers that must see
    // each frame first (the game clock) return a negative value.
    virtual int ExecutionOrder() const { return 0; }

    // The UI toolkit's view of this component, so its per-frame walks need no dynamic_cast.
    virtual ui::UIBehaviour* AsUIBehaviour() { return nullptr; }
    // What the world drawing makes of this component, for the same reason.
    enum class DrawRole : std::uint8_t
    {
        None,
        Sprite,
        Skeleton,
        Trail,
        Particles,
    };
    virtual DrawRole drawRole() const { return DrawRole::None; }
    const ui::UIBehaviour* AsUIBehaviour() const { return const_cast<Component*>(this)->AsUIBehaviour(); }
    // What its node's RectTransform tells of changes, for the same reason.
    virtual RectTransformListener* AsRectTransformListener() { return nullptr; }
    // The component as a pointer handler, or nullptr: worked out once, as a type never changes,
    // for every tap walks the handlers of each object up from the one hit.
    ui::IPointerHandler* AsPointerHandler();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    friend class PhysicsWorld2D;

    GameObject* gameObject_ = nullptr;
    std::uint64_t sequence_ = 0; // creation order, for ties in execution order; 0: not in the frame
    int order_ = 0;              // ExecutionOrder() as it was when registered
    bool awoken_ = false;
    bool enableCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool destroying_ = false;
    bool inPhases_ = false;  // in the per-frame hook lists, which hold enabled components only
    std::uint8_t hooks_ = 0; // which per-frame hooks this type overrides, one bit per phase
    bool behaviour_ = false; // a Behaviour, which may own routines (read without a dynamic_cast)
    bool pointerHandlerKnown_ = false;
    ui::IPointerHandler* pointerHandler_ = nullptr;

    // The Behaviour this is, for stopping its routines; nullptr for a plain component.
    Behaviour* AsBehaviour();
    // OnEnable or OnDisable has just run: a listener hears that this is (no longer) active and enabled.
    void TellActiveAndEnabled();
};

} // namespace engine

#include "engine/GameObject.h"

namespace engine
{

template <typename T>
T* Component::GetComponent() const
{
    return gameObject_->GetComponent<T>();
}

template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}

template <typename T>
T* Component::GetComponentInParent() const
{
    return gameObject_->GetComponentInParent<T>();
}

} // namespace engine
