#pragma once

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

#include <string_view>

namespace engine
{

// Position, rotation and scale of an object and its place in the tree (parent, ordered children).
// World values are composed from the parent chain and kept until a local value of this object
// or of an ancestor changes, or the object moves to another parent.
class Transform : public Component
{
public:
    Transform* parent() const;
    // Moves this object under `parent` (nullptr: to its scene's root). With worldPositionStays
    // the world position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();

    int childCount() const;
    Transform& GetChild(int index) const;
    // Child by path with '/' separators, inactive children included; nullptr when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p)
    {
        localPosition_ = p;
        WorldChanged();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q)
    {
        localRotation_ = q;
        WorldChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s)
    {
        localScale_ = s;
        WorldChanged();
    }

    Vector3 position() const { return WorldPose().position; }
    void SetPosition(Vector3 p);
    Quaternion rotation() const { return WorldPose().rotation; }
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const { return WorldPose().scale; }

    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    struct Pose
    {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale; // lossy
    };
    // The world position, rotation and scale, composed once per change.
    const Pose& WorldPose() const
    {
        if (worldStale_)
            ComposeWorld();
        return world_;
    }

protected:
    // Around a change of parent: a RectTransform re-places itself in the new parent's rectangle.
    virtual void BeforeParentChange() {}
    virtual void AfterParentChange(bool /*worldPositionStays*/) {}

private:
    friend class GameObject;

    void ComposeWorld() const;
    // A stale pose has only stale poses below it (a pose is composed from its parent's), so the
    // walk stops at the first one already stale.
    void WorldChanged()
    {
        if (!worldStale_)
            MarkSubtreeStale();
    }
    void MarkSubtreeStale();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    mutable Pose world_;
    mutable bool worldStale_ = true;
};

} // namespace engine
