#pragma once

#include "engine/Rect.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <array>
#include <vector>

namespace engine
{

// The transform of a UI node: a rectangle placed by anchors in its parent's rectangle.
// The local position is the one source of truth for where the node sits, so moving it through
// the plain transform (tweens) and through the anchored position agree. When a rectangle changes
// size, its children are re-placed at once, keeping their anchored positions.
//
// The UI's layout is done lazily: the toolkit marks the root of what a change affects as pending,
// and the pending root is laid out (with its subtree) when something reads a rectangle, an anchor,
// a size or a position at or below it. Writes never wait for layout; the layout applies on top.
class RectTransform : public Transform
{
public:
    ~RectTransform() override;

    RectTransform* AsRectTransform() final { return this; }

    enum class Axis
    {
        Horizontal = 0,
        Vertical = 1
    };
    enum class Edge
    {
        Left,
        Right,
        Top,
        Bottom
    };

    // Placement.
    Vector2 anchorMin() const
    {
        LayOutBeforeRead();
        return anchorMin_;
    }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const
    {
        LayOutBeforeRead();
        return anchorMax_;
    }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 sizeDelta() const
    {
        LayOutBeforeRead();
        return sizeDelta_;
    }
    void SetSizeDelta(Vector2 v);
    // Edges relative to the anchors: lower-left and upper-right.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, `inset` from it, `size` long (what layout groups do).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in local space (the pivot at the origin).
    Rect rect() const;
    // Corners in order lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Size of the rectangle given the size of the parent's rectangle.
    Vector2 SizeIn(Vector2 parentSize) const;

    // The pending layout: a pending root waits for a layout pass over its subtree. The UI toolkit
    // marks roots and gives the pass; the pass runs with reads not waiting for layout.
    using LayoutPass = void (*)(RectTransform& root);
    static void SetLayoutPass(LayoutPass pass) { layoutPass_ = pass; }
    bool layoutPending() const { return layoutSlot_ >= 0; }
    void SetLayoutPending(bool pending);
    // Lays out every pending root (before a frame is drawn or a pointer is hit-tested).
    static void LayOutPending();

protected:
    void BeforeParentChange() override;
    void AfterParentChange(bool worldPositionStays) override;
    void ChildrenChanged() override;

private:
    friend class Transform;

    // Runs the pass on `root` (nothing for a hidden one) and takes it off the pending list.
    static void RunLayout(RectTransform& root);
    static void RefreshLayoutBehind();
    // The rectangle as it stands, without waiting for layout.
    Rect StoredRect() const;
    Vector2 StoredAnchoredPosition() const;
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    Vector2 AnchoredIn(const Rect& parentRect) const;
    template <typename F>
    void Change(F&& apply);
    void Place(const Rect& parentRect, Vector2 anchored, const Rect& oldRect);
    void ParentRectChanged(const Rect& oldParentRect);
    void NotifyDimensions();
    template <typename Fn>
    void TellListeners(Fn&& fn);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 size_{100.0f, 100.0f}; // cached: SizeIn(parent size)
    Vector2 pendingAnchored_;      // kept across a parent change
    int layoutSlot_ = -1;          // place in pending_, -1: not pending

    static inline std::vector<RectTransform*> pending_;
    static inline LayoutPass layoutPass_ = nullptr;
    static inline bool passRunning_ = false;
};

} // namespace engine
