/*
 * Builds a graphic's triangles in local units, maps them to screen pixels and tests screen points
 * against the rectangle. Changes to colour, tint or size only mark the mesh dirty; the next mesh()
 * call rebuilds it through PopulateMesh, and AppendScreenVertices copies it out with the mapping
 * taken from ScreenCorners. The hit test starts from the same corners, so touch and drawing agree
 * on where the rectangle is, then looks for clippers on the parents and last for inverse-mask
 * holes.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IClipper.h"
#include "engine/ui/InverseMask.h"

namespace engine::ui
{

namespace
{
// Positive when p lies left of the line from a to b (y up), negative on the right, zero on it:
// (0,0), (10,0) and (5,2) give 20.
float Cross(Vector2 a, Vector2 b, Vector2 p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// A convex quad in either winding; edges count as inside.
bool InQuad(const std::array<Vector2, 4>& q, Vector2 p)
{
    // A point inside lies on the same side of all four edges, so mixed signs mean outside. Which
    // sign it is depends on the winding, which a mirrored scale turns round; the small tolerance
    // keeps rounding on an edge from counting as a side.
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i)
    {
        const float c = Cross(q[i], q[(i + 1) % 4], p);
        anyPositive = anyPositive || c > 1e-4f;
        anyNegative = anyNegative || c < -1e-4f;
    }
    return !(anyPositive && anyNegative);
}
} // namespace

void Graphic::SetColor(Color color)
{
    // Setting the same colour again keeps the built mesh, so a caller may do it every frame.
    if (color == color_)
        return;
    color_ = color;
    SetVerticesDirty();
}

void Graphic::SetTint(Color tint)
{
    if (tint == tint_)
        return;
    tint_ = tint;
    SetVerticesDirty();
}

void Graphic::SetAlpha(float a)
{
    Color c = color_;
    c.a = a;
    SetColor(c);
}

Color Graphic::drawColor() const
{
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

bool Graphic::IsDrawn() const
{
    if (!enabled() || !gameObject().activeInHierarchy())
        return false;
    // Any UI component on the same node can veto the drawing. Only this node is asked; graphics on
    // the children answer for themselves.
    for (const auto& c : gameObject().components())
        if (const UIBehaviour* ui = c->AsUIBehaviour(); ui && ui->HidesOwnGraphic())
            return false;
    return true;
}

void Graphic::SetVerticesDirty()
{
    // Several changes before the next read cost one rebuild.
    meshDirty_ = true;
}

const std::vector<UIVertex>& Graphic::mesh() const
{
    if (meshDirty_)
    {
        // PopulateMesh appends, so the old triangles must go first. Callers hold a reference to
        // this cache, and its contents change with the next rebuild.
        mesh_.clear();
        PopulateMesh(mesh_);
        meshDirty_ = false;
    }
    return mesh_;
}

void Graphic::AddQuad(std::vector<UIVertex>& out, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
                      Color c)
{
    // AddRect counts on this: a hole that touches an edge leaves a band without width or height,
    // which adds nothing.
    if (max.x <= min.x || max.y <= min.y)
        return;
    // uv v grows downwards (image rows), positions grow upwards.
    const UIVertex bl{{min.x, min.y}, {uvMin.x, uvMax.y}, c};
    const UIVertex tl{{min.x, max.y}, {uvMin.x, uvMin.y}, c};
    const UIVertex tr{{max.x, max.y}, {uvMax.x, uvMin.y}, c};
    const UIVertex br{{max.x, min.y}, {uvMax.x, uvMax.y}, c};
    // Two triangles sharing the diagonal from bl to tr, both clockwise with y up.
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

void Graphic::AddRect(std::vector<UIVertex>& out, const Rect& r, Color c) const
{
    Rect hole;
    if (!InverseMask::HoleIn(*this, hole) || hole.Intersect(r).width <= 0.0f ||
        hole.Intersect(r).height <= 0.0f)
    {
        AddQuad(out, r.min(), r.max(), {0, 0}, {1, 1}, c);
        return;
    }
    // The frame around the hole: bands below and above, then the sides between them.
    hole = hole.Intersect(r);
    // The uv the whole rectangle would have at p, so the bands show their own parts of one
    // unbroken image. An empty side gives 0 instead of a division by zero.
    auto uv = [&](Vector2 p) {
        return Vector2{r.width > 0 ? (p.x - r.x) / r.width : 0,
                       r.height > 0 ? 1 - (p.y - r.y) / r.height : 0};
    };
    auto add = [&](Vector2 lo, Vector2 hi)
    {
        // v runs against y, so the lower corner has the larger v and the two are swapped: a band
        // from y 0 to 20 of 100 has v 1 at lo and 0.8 at hi.
        const Vector2 a = uv(lo), b = uv(hi);
        AddQuad(out, lo, hi, {a.x, b.y}, {b.x, a.y}, c);
    };
    // For a rectangle of 0 to 100 and a hole of 20 to 60 on both axes: y 0 to 20 and 60 to 100 at
    // full width, then x 0 to 20 and 60 to 100 between them. The bands do not overlap, so a
    // translucent colour is not blended twice.
    add(r.min(), {r.xMax(), hole.yMin()});
    add({r.xMin(), hole.yMax()}, r.max());
    add({r.xMin(), hole.yMin()}, {hole.xMin(), hole.yMax()});
    add({hole.xMax(), hole.yMin()}, {r.xMax(), hole.yMax()});
}

void Graphic::PopulateMesh(std::vector<UIVertex>& out) const
{
    // The colour is baked into the vertices, which is why a new colour or tint has to dirty the
    // mesh.
    AddRect(out, rectTransform().rect(), drawColor());
}

std::array<Vector2, 4> Graphic::ScreenCorners(const Canvas& canvas) const
{
    return ScreenCorners(canvas, WorldPose::Of(transform()));
}

std::array<Vector2, 4> Graphic::ScreenCorners(const Canvas& canvas, const WorldPose& pose) const
{
    // Canvas::WorldToScreenPoint and WorldPose::TransformPoint with their checks made once.
    const CanvasCamera* cam =
        canvas.renderMode() != RenderMode::ScreenSpaceOverlay ? canvas.worldCamera() : nullptr;
    const auto onScreen = [cam](Vector3 world) -> Vector2
    {
        // Without a camera, world x and y are used as screen pixels directly.
        if (!cam)
            return {world.x, world.y};
        const Vector3 s = cam->WorldToScreenPoint(world);
        return {s.x, s.y};
    };
    const auto local = rectTransform().GetLocalCorners();
    if (pose.rotation.IsIdentity())
    {
        // Unturned, each screen axis follows its own local axis: two opposite corners give all four.
        const Vector2 lo = onScreen(pose.position + Vector3::Scale(pose.scale, local[0]));
        const Vector2 hi = onScreen(pose.position + Vector3::Scale(pose.scale, local[2]));
        return {lo, Vector2{lo.x, hi.y}, hi, Vector2{hi.x, lo.y}};
    }
    std::array<Vector2, 4> out;
    for (std::size_t i = 0; i < 4; ++i)
        out[i] = onScreen(pose.position + pose.rotation * Vector3::Scale(pose.scale, local[i]));
    return out;
}

Rect Graphic::ScreenRect(const Canvas& canvas) const
{
    const auto c = ScreenCorners(canvas);
    // A turned or mirrored node may have any corner lowest, so the bounds are taken over all four.
    Vector2 lo = c[0], hi = c[0];
    for (const Vector2& p : c)
    {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

void Graphic::AppendScreenVertices(std::vector<UIVertex>& out, const Canvas& canvas) const
{
    AppendScreenVertices(out, canvas, WorldPose::Of(transform()));
}

void Graphic::AppendScreenVertices(std::vector<UIVertex>& out, const Canvas& canvas,
                                   const WorldPose& pose) const
{
    const auto& local = mesh();
    if (local.empty())
        return;
    // The node's mapping to the screen is affine (orthographic cameras): take it from three corners.
    const Rect r = rectTransform().rect();
    const auto corners = ScreenCorners(canvas, pose);
    const Vector2 origin = corners[0];
    // Screen pixels per local unit along the width: 200 units shown over 100 pixels give (0.5, 0),
    // so a vertex 40 units from the left edge lands 20 pixels along. A zero size gives a zero step
    // instead of a division by zero.
    const Vector2 ex = r.width != 0.0f ? (corners[3] - corners[0]) / r.width : Vector2{};
    const Vector2 ey = r.height != 0.0f ? (corners[1] - corners[0]) / r.height : Vector2{};
    for (const UIVertex& v : local)
    {
        const float dx = v.position.x - r.x, dy = v.position.y - r.y;
        out.push_back({origin + ex * dx + ey * dy, v.uv, v.color});
    }
}

RaycastMiss Graphic::RaycastCheck(Vector2 screen, const Canvas& canvas) const
{
    if (!gameObject().activeInHierarchy())
        return RaycastMiss::Hidden;
    if (!enabled())
        return RaycastMiss::Disabled;
    if (!raycastTarget_)
        return RaycastMiss::NotTarget;
    // The climb starts at the parent, so a clipper on the graphic's own node does not cut it. The
    // order of the checks decides which reason is reported when several apply.
    return Reach(screen, canvas, transform().parent());
}

const Transform* Graphic::CanvasParent(const Canvas& canvas)
{
    // Null for a canvas at the root, and Reach then tests no clippers.
    return canvas.transform().parent();
}

RaycastMiss Graphic::Reach(Vector2 screen, const Canvas& canvas, const Transform* masksFrom) const
{
    if (!InQuad(ScreenCorners(canvas), screen))
        return RaycastMiss::Outside;
    // Goes on past the canvas up to the root; one active clipper that leaves the point out is
    // enough to lose the hit.
    for (const Transform* p = masksFrom; p; p = p->parent())
        for (const auto& c : p->gameObject().components())
            if (const IClipper* clipper = c->AsUIBehaviour() ? c->AsUIBehaviour()->AsClipper() : nullptr;
                clipper && clipper->IsClipping())
                if (!clipper->ScreenClipRect(canvas).Contains(screen))
                    return RaycastMiss::Masked;
    if (InverseMask::HoleContains(*this, screen, canvas))
        return RaycastMiss::InHole;
    return RaycastMiss::None;
}

} // namespace engine::ui
