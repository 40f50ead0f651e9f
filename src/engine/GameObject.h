#pragma once

#include "engine/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine
{

class Component;
class Scene;
class Transform;

// A node of the scene tree: a name, an active flag, a layer, a Transform and components.
// The scene owns root objects and each object owns its children; everyone else holds a Ref.
class GameObject final : public Object
{
public:
    ~GameObject() override;

    // Creation. A new object goes under `parent`, or to the root of the active scene.
    // `rect` gives it a RectTransform (UI nodes).
    static GameObject& Create(std::string name, Transform* parent = nullptr, bool rect = false);

    // Destruction: Destroy takes effect at the end of the frame, DestroyImmediate at once.
    // Destroying a component removes just that component.
    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);
    // Keeps a root object (and its children) across scene loads.
    static void DontDestroyOnLoad(GameObject& object);

    // Scene-wide lookup of an active object by name; a name with '/' is a path from a root.
    static GameObject* Find(std::string_view nameOrPath);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }
    bool isDestroyQueued() const { return destroyQueued_; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The same, appended to `out`: a caller that keeps `out` reuses its storage.
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class Behaviour;
    friend class TemplateInstantiator;

    explicit GameObject(std::string name);

    Component& AttachComponent(std::unique_ptr<Component> component);
    void RemoveComponent(Component& component);
    // Recomputes activeInHierarchy for this subtree and runs the enable/disable hooks.
    void RefreshActive();
    bool ParentActive() const;
    void Activate();
    void Deactivate();
    void DisableForDestroy();
    void NotifyDestroy();
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
    bool constructing_ = false; // built from a template: hooks wait until the tree is complete
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

} // namespace engine

#include "engine/Component.h"

namespace engine
{

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AttachComponent(std::move(component));
    return ref;
}

template <typename T>
T* GameObject::GetComponent() const
{
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_)
            return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_)
            out.push_back(t);
    return out;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const
{
    if (!includeInactive && !activeInHierarchy_)
        return;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_)
            out.push_back(t);
    for (const auto& child : children_)
        child->CollectInChildren(out, includeInactive);
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    if (includeInactive || activeInHierarchy_)
        if (T* t = GetComponent<T>())
            return t;
    for (const auto& child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const
{
    for (const GameObject* o = this; o; o = o->parent_)
        if (includeInactive || o->activeInHierarchy_)
            if (T* t = o->GetComponent<T>())
                return t;
    return nullptr;
}

} // namespace engine
