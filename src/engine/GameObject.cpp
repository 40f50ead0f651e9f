/*
 * Builds and tears down the object tree and drives component hooks as objects switch on, switch
 * off and die. A parent owns its children and a scene owns its roots, so creating, destroying or
 * moving an object means handing over a unique_ptr. Activity changes from Create and SetActive go
 * through RefreshActive, which calls Activate or Deactivate, and these walk the components first
 * and then the children. Hooks run in the middle of these walks and may change the tree or the
 * flags, so state is set before a hook is called and checked again afterwards.
 */
#include "engine/GameObject.h"

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

#include <algorithm>

namespace engine
{

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject()
{
    // Children first, then components in reverse order of attachment.
    children_.clear();
    // Popping from the back fixes the order; the transform, attached first by Create, goes last,
    // so the other components are destroyed while it still exists.
    while (!components_.empty())
        components_.pop_back();
}

// The new object belongs to its parent, or to the active scene as a root when there is none; the
// caller only gets a reference.
GameObject& GameObject::Create(std::string name, Transform* parent, bool rect)
{
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject& ref = *object;
    std::unique_ptr<Transform> t;
    if (rect)
        t = std::make_unique<RectTransform>();
    else
        t = std::make_unique<Transform>();
    t->gameObject_ = &ref;
    // The mark is inherited: a plain transform created below a rect one gets it too, through its
    // parent's flag, at any depth.
    t->underRect_ = rect || (parent && parent->underRect_);
    ref.transform_ = t.get();
    ref.components_.push_back(std::move(t));

    if (parent)
    {
        GameObject& p = parent->gameObject();
        ref.parent_ = &p;
        ref.scene_ = p.scene_;
        p.children_.push_back(std::move(object));
        ref.transform_->AfterParentChange(false);
        p.transform_->ChildrenChanged();
    }
    else
    {
        Scene& scene = Engine::Current().activeScene();
        ref.scene_ = &scene;
        scene.roots_.push_back(std::move(object));
    }
    // Comes last because it can run hooks, which must find the object already linked to its parent
    // and scene.
    ref.RefreshActive();
    return ref;
}

// On an active object Awake and OnEnable run before this returns; on an inactive one they wait for
// Activate.
Component& GameObject::AttachComponent(std::unique_ptr<Component> component)
{
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    Engine::Current().Register(c);
    if (activeInHierarchy_)
    {
        c.awoken_ = true;
        c.Awake();
        // Awake may have switched the object off, destroyed the component or already caused it to
        // be enabled, so each condition is read afresh.
        if (activeInHierarchy_ && !c.destroying_ && c.enabled() && !c.enableCalled_)
        {
            c.enableCalled_ = true;
            c.OnEnable();
            c.TellActiveAndEnabled();
            Engine::Current().QueueStart(c);
        }
    }
    return c;
}

void GameObject::SetActive(bool active)
{
    // Compares the object's own switch, not its effective state: switching on a child of an
    // inactive parent is recorded here, and takes effect when the parent's Activate reaches it.
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    RefreshActive();
    if (parent_)
        parent_->transform_->ChildrenChanged();
}

bool GameObject::ParentActive() const
{
    return parent_ ? parent_->activeInHierarchy_ : true;
}

// Brings the effective state in line with the switches and does nothing when they already agree,
// so repeated calls run no hook twice.
void GameObject::RefreshActive()
{
    const bool should = activeSelf_ && !constructing_ && !destroyQueued_ && ParentActive();
    if (should && !activeInHierarchy_)
        Activate();
    else if (!should && activeInHierarchy_)
        Deactivate();
}

void GameObject::Activate()
{
    // Set before the hooks, so a RefreshActive from inside one does not start a second activation.
    activeInHierarchy_ = true;
    Engine& engine = Engine::Current();
    // Index loops: hooks may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i)
    {
        Component* c = components_[i].get();
        if (c->destroying_ || c->sequence_ == 0)
            continue;
        // A hook of an earlier component switched the object off; the remaining components wait
        // for the next activation.
        if (!activeInHierarchy_)
            return;
        if (!c->awoken_)
        {
            c->awoken_ = true;
            c->Awake();
        }
        if (activeInHierarchy_ && !c->destroying_ && c->enabled() && !c->enableCalled_)
        {
            c->enableCalled_ = true;
            c->OnEnable();
            c->TellActiveAndEnabled();
            // A started component with no per-frame hook (a transform, a label) has nowhere to go.
            if (c->hooks_ != 0 || !c->started_)
                engine.QueueStart(*c);
        }
    }
    for (std::size_t i = 0; i < children_.size() && activeInHierarchy_; ++i)
    {
        GameObject* child = children_[i].get();
        // Goes through RefreshActive so that a child whose own switch is off stays inactive, along
        // with its subtree.
        if (!child->activeInHierarchy_)
            child->RefreshActive();
    }
}

void GameObject::Deactivate()
{
    activeInHierarchy_ = false;
    Engine& engine = Engine::Current();
    for (std::size_t i = 0; i < components_.size(); ++i)
    {
        Component* c = components_[i].get();
        if (Behaviour* b = c->AsBehaviour())
            engine.StopRoutinesOf(*b);
        // Pairs the hooks: OnDisable reaches only a component whose OnEnable ran, and clearing the
        // flag first keeps it to one call.
        if (c->enableCalled_)
        {
            c->enableCalled_ = false;
            if (c->inPhases_)
                engine.NoteDisabled(*c);
            c->OnDisable();
            c->TellActiveAndEnabled();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i)
    {
        GameObject* child = children_[i].get();
        // The child's own switch is left alone, so reactivating the parent brings back just the
        // children that were on.
        if (child->activeInHierarchy_)
            child->Deactivate();
    }
}

void GameObject::DisableForDestroy()
{
    if (activeInHierarchy_)
        Deactivate();
}

// Runs the destroy hooks over the whole subtree, parent before children, without freeing anything.
// The destroying_ mark keeps a component from being told twice, and one that never awoke gets no
// OnDestroy.
void GameObject::NotifyDestroy()
{
    Engine& engine = Engine::Current();
    for (std::size_t i = 0; i < components_.size(); ++i)
    {
        Component* c = components_[i].get();
        if (c->destroying_)
            continue;
        c->destroying_ = true;
        if (Behaviour* b = c->AsBehaviour())
            engine.StopRoutinesOf(*b);
        if (c->awoken_)
            c->OnDestroy();
        if (c->sequence_ != 0)
            engine.Unregister(*c);
    }
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->NotifyDestroy();
}

// Erasing frees the component, so the reference is dead after this call.
void GameObject::RemoveComponent(Component& component)
{
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it != components_.end())
        components_.erase(it);
}

void GameObject::SetSceneRecursive(Scene* scene)
{
    scene_ = scene;
    for (auto& child : children_)
        child->SetSceneRecursive(scene);
}

void GameObject::Destroy(Object* object)
{
    if (!object)
        return;
    if (auto* go = dynamic_cast<GameObject*>(object))
    {
        // Queued already; a second request in the same frame adds no second entry.
        if (go->destroyQueued_)
            return;
        go->destroyQueued_ = true;
    }
    else if (dynamic_cast<Transform*>(object))
    {
        Log::Error("a Transform cannot be destroyed on its own; destroy its GameObject");
        return;
    }
    Engine::Current().QueueDestroy(*object);
}

void GameObject::DestroyImmediate(Object* object)
{
    if (!object)
        return;
    if (auto* go = dynamic_cast<GameObject*>(object))
    {
        go->destroyQueued_ = true;
        go->DisableForDestroy();
        if (!Object::Resolve(go->handle()))
            return;
        go->NotifyDestroy();
        if (go->parent_)
        {
            auto& siblings = go->parent_->children_;
            auto it =
                std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == go; });
            if (it != siblings.end())
            {
                // Taken out of the list first, so the object is freed at the end of this block,
                // when the siblings no longer contain it.
                std::unique_ptr<GameObject> owned = std::move(*it);
                siblings.erase(it);
                go->parent_->transform_->ChildrenChanged();
            }
        }
        else if (go->scene_)
        {
            go->scene_->Detach(*go).reset();
        }
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c || c->destroying_)
        return;
    if (dynamic_cast<Transform*>(c))
    {
        Log::Error("a Transform cannot be destroyed on its own; destroy its GameObject");
        return;
    }
    Engine& engine = Engine::Current();
    if (Behaviour* b = c->AsBehaviour())
        engine.StopRoutinesOf(*b);
    if (c->enableCalled_)
    {
        c->enableCalled_ = false;
        engine.NoteDisabled(*c);
        c->OnDisable();
        c->TellActiveAndEnabled();
    }
    // Set before OnDestroy, so a nested request from that hook returns early.
    c->destroying_ = true;
    if (c->awoken_)
        c->OnDestroy();
    if (c->sequence_ != 0)
        engine.Unregister(*c);
    c->gameObject().RemoveComponent(*c);
}

void GameObject::DontDestroyOnLoad(GameObject& object)
{
    GameObject* root = &object;
    while (root->parent_)
        root = root->parent_;
    if (root != &object)
        Log::Warning("DontDestroyOnLoad on '{}' applies to its root '{}'", object.name_, root->name_);
    Engine& engine = Engine::Current();
    Scene& keep = engine.dontDestroyOnLoadScene();
    if (root->scene_ == &keep)
        return;
    auto owned = root->scene_->Detach(*root);
    // The root count as index places it after the existing roots.
    keep.Attach(std::move(owned), keep.roots_.size());
    root->SetSceneRecursive(&keep);
}

GameObject* GameObject::Find(std::string_view nameOrPath)
{
    Engine& engine = Engine::Current();
    const Scene* scenes[] = {&engine.activeScene(), &engine.dontDestroyOnLoadScene()};
    if (!nameOrPath.empty() && nameOrPath.front() == '/')
        nameOrPath.remove_prefix(1);
    const auto slash = nameOrPath.find('/');
    if (slash != std::string_view::npos)
    {
        // For "/A/B/C" the leading slash is gone by now: the root must be named "A" and its
        // transform looks up "B/C". An inactive match does not end the search; later roots of the
        // same name are tried.
        const std::string_view rootName = nameOrPath.substr(0, slash);
        for (const Scene* scene : scenes)
            for (const auto& root : scene->roots_)
                if (root->name_ == rootName)
                    if (Transform* t = root->transform().Find(nameOrPath.substr(slash + 1)))
                        if (t->gameObject().activeInHierarchy_)
                            return &t->gameObject();
        return nullptr;
    }
    // Depth-first over every scene's trees, active objects only.
    std::vector<GameObject*> stack;
    for (const Scene* scene : scenes)
    {
        // Pushed in reverse so that the stack yields the first root, and below the first child,
        // first.
        for (auto it = scene->roots_.rbegin(); it != scene->roots_.rend(); ++it)
            stack.push_back(it->get());
        while (!stack.empty())
        {
            GameObject* o = stack.back();
            stack.pop_back();
            // Skips the whole subtree, since nothing below an inactive object is active.
            if (!o->activeInHierarchy_)
                continue;
            if (o->name_ == nameOrPath)
                return o;
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
                stack.push_back(it->get());
        }
    }
    return nullptr;
}

} // namespace engine
