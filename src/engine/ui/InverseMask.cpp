/*
 * Keeps a hole node in place and answers where the holes of a graphic are. Each late update either
 * fits the node to its target or looks for a move, and a change dirties the parent's graphics so
 * they draw around the new place. The static queries go the other way, from a graphic down to the
 * active holes among its direct children.
 */
#include "engine/ui/InverseMask.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine::ui
{

namespace
{
// Visits holes in child order and stops at the first one fn accepts. The cast relies on
// InverseMask being the only behaviour whose CutsParentGraphic returns true; a second such class
// would be read as the wrong type.
template <typename Fn>
bool AnyHole(const Graphic& graphic, Fn&& fn)
{
    const Transform& t = graphic.transform();
    for (int i = 0; i < t.childCount(); ++i)
        for (const auto& c : t.GetChild(i).gameObject().components())
            if (const UIBehaviour* ui = c->AsUIBehaviour(); ui && ui->CutsParentGraphic())
                if (fn(static_cast<const InverseMask&>(*ui)))
                    return true;
    return false;
}
} // namespace

void InverseMask::SetFitTarget(RectTransform* target)
{
    fitTarget_ = target;
    // fitTarget() resolves from both path and reference, so a path left from before must not stay
    // beside the new reference.
    fitTargetPath_.clear();
    Fit();
}

void InverseMask::Fit()
{
    RectTransform* target = fitTarget();
    Transform* parent = transform().parent();
    if (!target || !parent)
        return;
    const auto corners = target->GetWorldCorners();
    // Starts inside out, so the first corner sets both ends. Taking all four corners in the
    // parent's space gives the enclosing box even for a turned target.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& w : corners)
    {
        const Vector3 p = parent->InverseTransformPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    RectTransform& rt = rectTransform();
    const Vector2 size = (hi - lo) * scaleFactor_;
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
    const Vector2 center = (lo + hi) * 0.5f;
    const Vector2 pivot = rt.pivot();
    // localPosition places the pivot, not the centre. A target box from (0, 0) to (100, 50) with
    // scale 1.2 gives size 120 by 60 around (50, 25); with pivot (0, 0) the node goes to (-10,
    // -5).
    const Vector3 lp{center.x + (pivot.x - 0.5f) * size.x, center.y + (pivot.y - 0.5f) * size.y,
                     rt.localPosition().z};
    if (lp.x != rt.localPosition().x || lp.y != rt.localPosition().y)
    {
        rt.SetLocalPosition(lp);
        // A pure move is reported here by hand; OnRectTransformDimensionsChange does it for size
        // changes.
        DirtyParent();
    }
}

void InverseMask::LateUpdate()
{
    if (fitTarget())
        Fit();
    else if (const Vector3 p = transform().localPosition(); p.x != lastPosition_.x || p.y != lastPosition_.y)
        DirtyParent();
    // Stored in both cases, so a hole that loses its target is not taken for moved in the next
    // frame.
    lastPosition_ = transform().localPosition();
}

void InverseMask::DirtyParent()
{
    if (Transform* p = transform().parent())
        for (const auto& c : p->gameObject().components())
            if (UIBehaviour* ui = c->AsUIBehaviour())
                if (Graphic* g = ui->AsGraphic())
                    g->SetVerticesDirty();
}

bool InverseMask::HoleContains(const Graphic& graphic, Vector2 screen, const Canvas& canvas)
{
    return AnyHole(graphic,
                   [&](const InverseMask& hole)
                   {
                       const auto corners = hole.rectTransform().GetWorldCorners();
                       // Corners 0 and 2 are opposite ones. Sorting their coordinates keeps the
                       // rectangle valid when the projection or a negative scale swaps them.
                       const Vector2 a = canvas.WorldToScreenPoint(corners[0]);
                       const Vector2 b = canvas.WorldToScreenPoint(corners[2]);
                       return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                                           {std::max(a.x, b.x), std::max(a.y, b.y)})
                           .Contains(screen);
                   });
}

bool InverseMask::HoleIn(const Graphic& graphic, Rect& local)
{
    return AnyHole(graphic,
                   [&](const InverseMask& hole)
                   {
                       const auto corners = hole.rectTransform().GetWorldCorners();
                       Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
                       for (const Vector3& w : corners)
                       {
                           const Vector3 p = graphic.transform().InverseTransformPoint(w);
                           lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                           hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
                       }
                       // The first active hole ends the search, so further ones are not reported.
                       // Without a hole, local keeps the caller's value.
                       local = Rect::MinMax(lo, hi);
                       return true;
                   });
}

} // namespace engine::ui
