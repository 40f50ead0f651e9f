/*
 * Places a UI node's rectangle from its anchors, pivot and size delta, and runs deferred layout
 * passes. Setters note the rectangle as it stands, change fields and finish in Place, which
 * recomputes the cached size and local position; if the rectangle came out different, children are
 * re-placed recursively and listeners told. Setters use stored values, while reads such as rect()
 * let pending layout run first. Pending roots share one static list in which each node knows its
 * slot.
 */
#include "engine/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/RectTransformListener.h"

namespace engine
{

namespace
{
Vector2 Mul(Vector2 a, Vector2 b)
{
    return {a.x * b.x, a.y * b.y};
}
} // namespace

RectTransform::~RectTransform()
{
    // The shared list holds raw pointers, so a dying node has to leave it.
    SetLayoutPending(false);
}

void RectTransform::SetLayoutPending(bool pending)
{
    if (pending == layoutPending())
        return;
    if (pending)
    {
        layoutSlot_ = static_cast<int>(pending_.size());
        pending_.push_back(this);
        ++layoutEpoch_;
    }
    else
    {
        // The last entry takes this one's place.
        RectTransform* last = pending_.back();
        pending_[static_cast<std::size_t>(layoutSlot_)] = last;
        last->layoutSlot_ = layoutSlot_;
        pending_.pop_back();
        // Comes last: when this node is itself the last entry, the lines above write its old slot
        // back to it.
        layoutSlot_ = -1;
    }
    RefreshLayoutBehind();
}

void RectTransform::RefreshLayoutBehind()
{
    layoutBehind_ = !pending_.empty() && !passRunning_;
}

void RectTransform::RunLayout(RectTransform& root)
{
    // Leaves the list before the checks and the pass, so LayOutPending moves on even past a hidden
    // root, and a mark set on the root during the pass is kept for another round.
    root.SetLayoutPending(false);
    if (!layoutPass_ || passRunning_ || !root.gameObject().activeInHierarchy())
        return; // a hidden root is marked again when it is shown
    // Reads wait for layout again afterwards, even when the pass throws.
    struct Running
    {
        Running()
        {
            passRunning_ = true;
            RefreshLayoutBehind();
        }
        ~Running()
        {
            passRunning_ = false;
            RefreshLayoutBehind();
        }
    } running;
    layoutPass_(root);
}

void RectTransform::LayOutPending()
{
    while (!pending_.empty())
    {
        // The outermost pending root above covers this one.
        RectTransform* root = pending_.back();
        // Goes right up to the top, since a pending root may sit above ancestors that are not
        // pending or not UI nodes.
        for (Transform* t = root->parent(); t; t = t->parent())
            if (RectTransform* r = t->AsRectTransform(); r && r->layoutPending())
                root = r;
        RunLayout(*root);
    }
}

Vector2 RectTransform::SizeIn(Vector2 parentSize) const
{
    // In a parent 200 wide, anchors at 0.25 and 0.75 with a delta of 10 give 200 * 0.5 + 10 = 110.
    // With equal anchors the delta is the size.
    return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::ParentRect() const
{
    const Transform* p = parent();
    if (const RectTransform* r = p ? p->AsRectTransform() : nullptr)
        return r->StoredRect();
    return {};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const
{
    // The point between the anchors at the pivot's fraction: anchors 0 and 0.5 with pivot 0.5 give
    // 0.25, which is -25 in a parent from -50 to 50.
    const Vector2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return parentRect.min() + Mul(parentRect.size(), anchor);
}

Vector2 RectTransform::AnchoredIn(const Rect& parentRect) const
{
    const Vector3& lp = storedLocalPosition();
    return Vector2{lp.x, lp.y} - AnchorReference(parentRect);
}

Vector2 RectTransform::StoredAnchoredPosition() const
{
    return AnchoredIn(ParentRect());
}

Vector2 RectTransform::anchoredPosition() const
{
    LayOutBeforeRead();
    return StoredAnchoredPosition();
}

Rect RectTransform::StoredRect() const
{
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

Rect RectTransform::rect() const
{
    LayOutBeforeRead();
    return StoredRect();
}

void RectTransform::Place(const Rect& parentRect, Vector2 anchored, const Rect& oldRect)
{
    size_ = SizeIn(parentRect.size());
    const Vector2 ref = AnchorReference(parentRect);
    SetLocalPosition({ref.x + anchored.x, ref.y + anchored.y, storedLocalPosition().z});
    // A new pivot shifts this rectangle and counts as a change even at the same size. A mere move
    // ends here, as children are positioned relative to this node.
    if (StoredRect() == oldRect)
        return;
    for (int i = 0; i < childCount(); ++i)
        if (RectTransform* child = GetChild(i).AsRectTransform())
            child->ParentRectChanged(oldRect);
    NotifyDimensions();
}

void RectTransform::ParentRectChanged(const Rect& oldParentRect)
{
    // The local position still fits the parent's old rectangle, while ParentRect() already returns
    // the new one. A child at x = 40, anchored to a right edge at 50, has -10 here and moves to 90
    // when that edge moves to 100.
    const Vector2 anchored = AnchoredIn(oldParentRect);
    Place(ParentRect(), anchored, StoredRect());
}

template <typename Fn>
void RectTransform::TellListeners(Fn&& fn)
{
    // Index loop: a listener may add a component.
    const auto& components = gameObject().components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (RectTransformListener* l = components[i]->AsRectTransformListener())
            fn(*l);
}

void RectTransform::NotifyDimensions()
{
    TellListeners([](RectTransformListener& l) { l.OnRectTransformDimensionsChange(); });
}

void RectTransform::ChildrenChanged()
{
    TellListeners([](RectTransformListener& l) { l.OnTransformChildrenChanged(); });
}

template <typename F>
void RectTransform::Change(F&& apply)
{
    // The anchored position is held, not the place on screen: in a parent 100 wide, moving both
    // anchors from 0.5 to 1 shifts the node by 50.
    const Rect parentRect = ParentRect();
    const Vector2 anchored = AnchoredIn(parentRect);
    const Rect oldRect = StoredRect();
    apply();
    Place(parentRect, anchored, oldRect);
}

void RectTransform::SetAnchorMin(Vector2 v)
{
    Change([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(Vector2 v)
{
    Change([&] { anchorMax_ = v; });
}

void RectTransform::SetPivot(Vector2 v)
{
    Change([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(Vector2 v)
{
    Change([&] { sizeDelta_ = v; });
}

void RectTransform::SetAnchoredPosition(Vector2 v)
{
    Place(ParentRect(), v, StoredRect());
}

Vector2 RectTransform::offsetMin() const
{
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const
{
    return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v)
{
    const Rect parentRect = ParentRect();
    const Vector2 anchored = AnchoredIn(parentRect);
    // The upper-right corner stays put: with anchored 0, delta 100 and pivot 0.5, moving the
    // offset from -50 to -30 gives delta 80 and anchored 10, so offsetMax is still 10 + 40 = 50.
    const Vector2 offset = v - (anchored - Mul(sizeDelta_, pivot_));
    const Rect oldRect = StoredRect();
    sizeDelta_ = sizeDelta_ - offset;
    Place(parentRect, anchored + Mul(offset, Vector2::one() - pivot_), oldRect);
}

void RectTransform::SetOffsetMax(Vector2 v)
{
    const Rect parentRect = ParentRect();
    const Vector2 anchored = AnchoredIn(parentRect);
    const Vector2 offset = v - (anchored + Mul(sizeDelta_, Vector2::one() - pivot_));
    const Rect oldRect = StoredRect();
    sizeDelta_ = sizeDelta_ + offset;
    Place(parentRect, anchored + Mul(offset, pivot_), oldRect);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const Vector2 parentSize = ParentRect().size();
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal)
        delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool far = edge == Edge::Right || edge == Edge::Top;
    const float anchor = far ? 1.0f : 0.0f;
    const Rect parentRect = ParentRect();
    const Rect oldRect = StoredRect();
    Vector2 anchored = AnchoredIn(parentRect);
    if (horizontal)
    {
        anchorMin_.x = anchorMax_.x = anchor;
        sizeDelta_.x = size;
        // The inset counts inwards, hence the minus at the far edge: inset 10, size 40 and pivot
        // 0.5 give -30, a span from -50 to -10.
        anchored.x = far ? -inset - size * (1.0f - pivot_.x) : inset + size * pivot_.x;
    }
    else
    {
        anchorMin_.y = anchorMax_.y = anchor;
        sizeDelta_.y = size;
        anchored.y = far ? -inset - size * (1.0f - pivot_.y) : inset + size * pivot_.y;
    }
    Place(parentRect, anchored, oldRect);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const
{
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    auto corners = GetLocalCorners();
    for (Vector3& c : corners)
        c = TransformPoint(c);
    return corners;
}

void RectTransform::BeforeParentChange()
{
    pendingAnchored_ = StoredAnchoredPosition();
}

void RectTransform::AfterParentChange(bool worldPositionStays)
{
    const Rect parentRect = ParentRect();
    // Either the local position stands and the anchored one is derived from it, or the saved
    // anchored position is applied under the new parent. The size follows the new parent in both
    // cases.
    const Vector2 anchored = worldPositionStays ? AnchoredIn(parentRect) : pendingAnchored_;
    Place(parentRect, anchored, StoredRect());
    TellListeners([](RectTransformListener& l) { l.OnTransformParentChanged(); });
}

} // namespace engine
