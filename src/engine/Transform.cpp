/*
 * Keeps the object tree and composes world poses lazily from local values. A changed local value
 * or parent marks the pose stale down the subtree, and the next WorldPose call composes it again
 * from the parent's pose, recursing upward as far as needed. World setters convert through the
 * parent's inverse and then store local values. Reads under a UI node may first run pending layout
 * through LayOutAbove. Child ownership sits in the parent's children_ list or the scene's roots_,
 * so reparenting and reordering move the owning pointer.
 */
#include "engine/Transform.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"

#include <algorithm>

namespace engine
{

namespace
{
// A zero scale axis yields 0 instead of infinity, so inverse transforms and rescaling stay finite
// under a flattened parent.
float SafeInverse(float v)
{
    return v == 0.0f ? 0.0f : 1.0f / v;
}
} // namespace

Transform* Transform::parent() const
{
    GameObject* p = gameObject().parent_;
    return p ? &p->transform() : nullptr;
}

Transform& Transform::root()
{
    Transform* t = this;
    while (Transform* p = t->parent())
        t = p;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor)
            return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    GameObject& self = gameObject();
    if (newParent == parent())
        return;
    // IsChildOf starts at the node itself, so this also refuses making an object its own parent.
    // Either case would close a loop that the upward parent walks never leave.
    if (newParent && newParent->IsChildOf(*this))
    {
        Log::Error("cannot parent '{}' under its own descendant '{}'", self.name(), newParent->name());
        return;
    }
    BeforeParentChange();
    Transform* const oldParent = parent();
    // The world pose must be read while the old parent is still linked; after the move it would be
    // composed from the new one.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    std::unique_ptr<GameObject> owned;
    if (GameObject* old = self.parent_)
    {
        auto& siblings = old->children_;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &self; });
        // Ownership is taken out of the slot before it is erased, since erasing a filled slot
        // would destroy this object.
        owned = std::move(*it);
        siblings.erase(it);
    }
    else
    {
        owned = self.scene_->Detach(self);
    }

    if (newParent)
    {
        GameObject& p = newParent->gameObject();
        self.parent_ = &p;
        if (self.scene_ != p.scene_)
            self.SetSceneRecursive(p.scene_);
        p.children_.push_back(std::move(owned));
    }
    else
    {
        self.parent_ = nullptr;
        Scene* scene = self.scene_ ? self.scene_ : &Engine::Current().activeScene();
        scene->Attach(std::move(owned), scene->roots_.size());
    }

    // Chains found clean of pending layout no longer hold for this subtree.
    ++layoutEpoch_;
    // Both calls are needed even when the local values stay the same: the UI flag and the composed
    // pose depend on the ancestors, which have just changed.
    RefreshUnderRect();
    WorldChanged();
    if (worldPositionStays)
    {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Scale is divided out per axis: world scale 6 under a parent scale of 2 gives local 3,
        // and a parent axis of 0 gives local 0.
        const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        SetLocalScale({worldScale.x * SafeInverse(parentScale.x), worldScale.y * SafeInverse(parentScale.y),
                       worldScale.z * SafeInverse(parentScale.z)});
    }
    AfterParentChange(worldPositionStays);
    self.RefreshActive();
    if (oldParent)
        oldParent->ChildrenChanged();
    if (newParent)
        newParent->ChildrenChanged();
}

void Transform::RefreshUnderRect()
{
    const Transform* p = parent();
    const bool under = AsRectTransform() || (p && p->underRect_);
    // A node's flag depends only on itself and its parent, so an unchanged flag means the nodes
    // below need no visit.
    if (under == underRect_)
        return;
    underRect_ = under;
    for (const auto& child : gameObject().children_)
        child->transform().RefreshUnderRect();
}

void Transform::LayOutAbove() const
{
    if (layoutCleanEpoch_ == layoutEpoch_)
        return;
    // The outermost pending root at or above this node covers the others; one in a hidden part
    // of that root's subtree is left to a walk of its own.
    for (;;)
    {
        RectTransform* outermost = nullptr;
        for (const Transform* t = this; t; t = t->parent())
        {
            // An ancestor stamped with the current epoch is known clean together with everything
            // above it, so the search can end there.
            if (t != this && t->layoutCleanEpoch_ == layoutEpoch_)
                break;
            if (const RectTransform* r = t->AsRectTransform(); r && r->layoutPending())
                outermost = const_cast<RectTransform*>(r);
        }
        if (!outermost)
            break;
        // The search restarts after each run, so this loop ends only once no root on the chain
        // reports pending layout.
        RectTransform::RunLayout(*outermost);
    }
    for (const Transform* t = this; t && t->layoutCleanEpoch_ != layoutEpoch_; t = t->parent())
        t->layoutCleanEpoch_ = layoutEpoch_;
}

int Transform::childCount() const
{
    return static_cast<int>(gameObject().children_.size());
}

Transform& Transform::GetChild(int index) const
{
    // A negative index becomes a huge unsigned value, so at() throws std::out_of_range for it just
    // as for one past the end.
    return gameObject().children_.at(static_cast<std::size_t>(index))->transform();
}

Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty())
    {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // Empty parts are skipped, so "a//b" and "/a/b" find the same node as "a/b", and an empty
        // path returns this node. Among siblings of equal name the first wins.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty())
            continue;
        const Transform* next = nullptr;
        for (const auto& child : current->gameObject().children_)
        {
            if (child->name() == part)
            {
                next = &child->transform();
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const
{
    const GameObject& self = gameObject();
    const auto& list = self.parent_ ? self.parent_->children_ : self.scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &self)
            return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index)
{
    GameObject& self = gameObject();
    auto& list = self.parent_ ? self.parent_->children_ : self.scene_->roots_;
    const int from = GetSiblingIndex();
    if (from < 0)
        return;
    const int last = static_cast<int>(list.size()) - 1;
    const int to = std::clamp(index, 0, last);
    if (from == to)
        return;
    auto owned = std::move(list[static_cast<std::size_t>(from)]);
    // The target index counts positions after the removal: moving A to 2 in A B C D leaves B C D,
    // then gives B C A D.
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
    if (self.parent_)
        self.parent_->transform().ChildrenChanged();
}

void Transform::SetAsLastSibling()
{
    SetSiblingIndex(1 << 30);
}

void Transform::ComposeWorld() const
{
    if (const Transform* p = parent())
    {
        const Pose& up = p->WorldPose();
        // Tells MarkSubtreeStale that a child now holds a pose built from this one; without it the
        // next change here would leave that child outdated.
        p->childComposed_ = true;
        const Vector3 offset = Vector3::Scale(up.scale, localPosition_);
        if (!p->worldTurned_)
        {
            world_ = {up.position + offset, localRotation_, Vector3::Scale(up.scale, localScale_)};
            worldTurned_ = localTurned_;
        }
        else
        {
            world_ = {up.position + up.rotation * offset, up.rotation * localRotation_,
                      Vector3::Scale(up.scale, localScale_)};
            // Tested on the product, because a child's turn can cancel its parent's and allow the
            // cheaper path again.
            worldTurned_ = !world_.rotation.IsIdentity();
        }
    }
    else
    {
        world_ = {localPosition_, localRotation_, localScale_};
        worldTurned_ = localTurned_;
    }
    worldStale_ = false;
    inverseStale_ = true;
}

void Transform::MarkSubtreeStale()
{
    worldStale_ = true;
    // WorldChanged skips nodes that are already stale, so several local writes between two
    // compositions raise the count once.
    ++poseVersion_;
    if (!childComposed_)
        return;
    childComposed_ = false;
    for (const auto& child : gameObject().children_)
        child->transform().WorldChanged();
}

void Transform::SetPosition(Vector3 world)
{
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world)
{
    const Transform* p = parent();
    // Takes the parent's turn off the left: world 120 degrees under a parent at 90 about the same
    // axis leaves local 30.
    SetLocalRotation(p ? Quaternion::Inverse(p->rotation()) * world : world);
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
    const Pose& w = WorldPose();
    const Vector3 scaled = Vector3::Scale(w.scale, local);
    return w.position + (worldTurned_ ? w.rotation * scaled : scaled);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    const Pose& w = WorldPose();
    // Undoes TransformPoint in reverse order: translation, then rotation, then scale.
    const Vector3 moved = world - w.position;
    const Vector3 unrotated = worldTurned_ ? Quaternion::Inverse(w.rotation) * moved : moved;
    if (inverseStale_)
    {
        inverseScale_ = {SafeInverse(w.scale.x), SafeInverse(w.scale.y), SafeInverse(w.scale.z)};
        inverseStale_ = false;
    }
    return Vector3::Scale(unrotated, inverseScale_);
}

} // namespace engine
