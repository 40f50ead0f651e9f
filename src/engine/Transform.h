#pragma once

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine
{

class RectTransform;

// Position, rotation and scale of an object and its place in the tree (parent, ordered children).
// World values are composed from the parent chain and kept until a local value of this object
// or of an ancestor changes, or the object moves to another parent. Under a UI node, reading a
// position first brings the UI's layout up to date (see RectTransform).
class Transform : public Component
{
public:
    // The UI node this is; nullptr for a plain transform.
    virtual RectTransform* AsRectTransform() { return nullptr; }
    const RectTransform* AsRectTransform() const { return const_cast<Transform*>(this)->AsRectTransform(); }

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

    Vector3 localPosition() const
    {
        LayOutBeforeRead();
        return localPosition_;
    }
    // Setting the very value again (to the bit) changes nothing below either.
    void SetLocalPosition(Vector3 p)
    {
        if (SameBits(p, localPosition_))
            return;
        localPosition_ = p;
        WorldChanged();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q)
    {
        if (SameBits(q, localRotation_))
            return;
        localRotation_ = q;
        localTurned_ = !q.IsIdentity();
        WorldChanged();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s)
    {
        if (SameBits(s, localScale_))
            return;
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
    // Changes whenever the world pose may have changed (this node, an ancestor, or pending layout
    // above it moved it): a reader that kept what it made of the pose at one count need not
    // read the pose again while the count stays.
    std::uint32_t PoseVersion() const
    {
        LayOutBeforeRead();
        return poseVersion_;
    }
    // The world position, rotation and scale, composed once per change.
    const Pose& WorldPose() const
    {
        LayOutBeforeRead();
        if (worldStale_)
            ComposeWorld();
        return world_;
    }

protected:
    // Around a change of parent: a RectTransform re-places itself in the new parent's rectangle.
    virtual void BeforeParentChange() {}
    virtual void AfterParentChange(bool /*worldPositionStays*/) {}
    // A child was added, removed, moved in the order, shown or hidden.
    virtual void ChildrenChanged() {}

    // The local position as it stands, without bringing the layout up to date (for the layout
    // arithmetic itself).
    const Vector3& storedLocalPosition() const { return localPosition_; }

    // Whether a read of a position under a UI node must first ask for layout: some layout is
    // pending and no layout pass is running. Kept by RectTransform.
    static inline bool layoutBehind_ = false;
    // Raised whenever a node starts waiting for layout or a node moves, so that a chain found
    // clean of pending layout is known clean until the next raise.
    static inline std::uint32_t layoutEpoch_ = 1;

    // Lays out whatever pending layout a read of this node depends on.
    void LayOutBeforeRead() const
    {
        if (layoutBehind_ && underRect_) [[unlikely]]
            LayOutAbove();
    }

private:
    friend class GameObject;

    template <typename T>
    static bool SameBits(const T& a, const T& b)
    {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }

    void LayOutAbove() const;
    // Keeps underRect_ true exactly for UI nodes and the nodes below one.
    void RefreshUnderRect();

    void ComposeWorld() const;
    // A stale pose has only stale poses below it (a pose is composed from its parent's), so the
    // walk stops at the first one already stale, and skips the children of a node none of whose
    // children was composed since it last went stale.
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
    // Reciprocals of the world scale (0 for a zero axis), worked out at the first inverse
    // transform of each pose rather than at every one.
    mutable Vector3 inverseScale_ = Vector3::one();
    mutable bool worldStale_ = true;
    mutable bool inverseStale_ = true;
    // Set when a child composes its pose; while clear, every child's pose is stale.
    mutable bool childComposed_ = false;
    // Whether the local and the world rotation turn at all: most objects do not, and the
    // composition and the inverse skip the rotation for them.
    bool localTurned_ = false;
    mutable bool worldTurned_ = false;
    bool underRect_ = false;
    std::uint32_t poseVersion_ = 0;
    // layoutEpoch_ when this node and those above it were last found with no layout pending.
    mutable std::uint32_t layoutCleanEpoch_ = 0;
};

} // namespace engine
