/*
 * Runs two passes over a sorted draw list. The first turns each item it can into a plain rectangle
 * and keeps the large opaque ones as occluders; the second tests every such rectangle against the
 * occluders drawn after it and marks it hidden, cuts it back or leaves it alone. The results sit
 * in one array with the same indices as the list's items, so they hold only until the list is
 * sorted or rebuilt. The list itself is not changed.
 */
#include "engine/render/CoveredAreaCuller.h"

#include <cmath>

namespace engine::render
{

namespace
{
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
// Cut edges stay a pixel under the occluder, so rounding never opens a seam.
constexpr float kOverlap = 1.0f;

bool Inside(const PixelRect& inner, const PixelRect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}
// Cuts `r` back where `o` covers it across its whole width or height from one side.
void Trim(PixelRect& r, const PixelRect& o)
{
    // At most one side is cut per call. With r from y 100 to 300 and o spanning its width from y
    // 50 to 200, the new top is 199 and the height 101. A cover that leaves parts of r showing on
    // both sides, or only takes a corner, changes nothing, as the rest would not be one rectangle.
    const bool acrossX = o.x <= r.x && o.right() >= r.right();
    const bool acrossY = o.y <= r.y && o.bottom() >= r.bottom();
    if (acrossX && o.y <= r.y)
    {
        const float top = std::max(r.y, o.bottom() - kOverlap);
        r = {r.x, top, r.w, r.bottom() - top};
    }
    else if (acrossX && o.bottom() >= r.bottom())
        r.h = std::min(r.h, o.y + kOverlap - r.y);
    else if (acrossY && o.x <= r.x)
    {
        const float left = std::max(r.x, o.right() - kOverlap);
        r = {left, r.y, r.right() - left, r.h};
    }
    else if (acrossY && o.right() >= r.right())
        r.w = std::min(r.w, o.x + kOverlap - r.x);
}
} // namespace

// Comparisons are exact, so a slightly rotated quad is refused and drawn whole. `out` is written
// only once every test has passed.
bool CoveredAreaCuller::AsRect(const DrawList& list, const DrawItem& item, Cut& out)
{
    if (item.text || item.vertexCount != 4 || item.indexCount != 6)
        return false;
    for (int k = 0; k < 6; ++k)
        if (list.indices()[item.firstIndex + k] != kQuadIndices[k])
            return false;
    const Vertex* v = list.vertices().data() + item.firstVertex;
    // Corners top left, top right, bottom right, bottom left, as AddQuad lays them.
    if (v[0].position.y != v[1].position.y || v[2].position.y != v[3].position.y ||
        v[0].position.x != v[3].position.x || v[1].position.x != v[2].position.x ||
        v[1].position.x <= v[0].position.x || v[3].position.y <= v[0].position.y)
        return false;
    if (v[0].uv.y != v[1].uv.y || v[2].uv.y != v[3].uv.y || v[0].uv.x != v[3].uv.x || v[1].uv.x != v[2].uv.x)
        return false;
    // One colour lets a cut quad keep its colour, and lets Run judge opacity from the first vertex
    // alone.
    for (int k = 1; k < 4; ++k)
        if (!(v[k].color == v[0].color))
            return false;
    out.rect = {v[0].position.x, v[0].position.y, v[1].position.x - v[0].position.x,
                v[3].position.y - v[0].position.y};
    out.u0 = v[0].uv.x;
    out.v0 = v[0].uv.y;
    out.u1 = v[1].uv.x;
    out.v1 = v[3].uv.y;
    return true;
}

void CoveredAreaCuller::Run(const DrawList& list, const std::function<bool(TextureId)>& opaqueTexture)
{
    const auto& items = list.items();
    cuts_.assign(items.size(), Cut{});
    occluders_.clear();
    hidden_ = trimmed_ = 0;
    const PixelRect target = list.bounds();
    // For a 1080 x 1920 target this is 32,400 pixels, the area of a 180 x 180 square.
    const float minArea = target.w * target.h * kMinOccluderShare;
    std::vector<bool> rect(items.size(), false);
    for (std::uint32_t i = 0; i < items.size(); ++i)
    {
        const DrawItem& item = items[i];
        Cut& cut = cuts_[i];
        rect[i] = AsRect(list, item, cut);
        if (!rect[i] || item.blend != BlendMode::Blend || list.vertices()[item.firstVertex].color.a != 255 ||
            (item.texture != kNoTexture && !opaqueTexture(item.texture)))
            continue;
        // An occluder hides only where it is really drawn, so its rectangle is reduced to the
        // target and to its own clip.
        PixelRect shown = cut.rect.Intersect(target);
        if (item.clipped)
            shown = shown.Intersect(item.clip);
        if (shown.w * shown.h >= minArea)
            occluders_.push_back({i, shown});
    }
    // Without occluders the default cuts stand: nothing is hidden or trimmed, not even what lies
    // off the target.
    if (occluders_.empty())
        return;
    for (std::uint32_t i = 0; i < items.size(); ++i)
    {
        if (!rect[i])
            continue;
        Cut& cut = cuts_[i];
        const PixelRect original = cut.rect;
        // What lies off the target is never drawn either.
        PixelRect r = original.Intersect(target);
        // A cut by one occluder can bring the item inside another's span: go round again.
        constexpr int kPasses = 3;
        for (int pass = 0; pass < kPasses && !cut.hidden; ++pass)
        {
            const PixelRect before = r;
            for (const Occluder& o : occluders_)
            {
                // Items are in drawing order, so only a higher index can paint over this one.
                if (o.item <= i || !r.Overlaps(o.rect))
                    continue;
                if (Inside(r, o.rect))
                {
                    cut.hidden = true;
                    break;
                }
                Trim(r, o.rect);
            }
            if (r == before)
                break;
        }
        if (cut.hidden || r.empty())
        {
            cut.hidden = true;
            ++hidden_;
            continue;
        }
        if (r == original)
            continue;
        // The texture follows the cut linearly.
        const float du = (cut.u1 - cut.u0) / original.w, dv = (cut.v1 - cut.v0) / original.h;
        // For a quad from x 0 to 200 with u from 0 to 1, a cut to x 50 gives du 0.005 and u0 0.25.
        // All four values are worked out before the cut is overwritten, since each needs the old
        // start.
        const float u0 = cut.u0 + (r.x - original.x) * du, u1 = cut.u0 + (r.right() - original.x) * du;
        const float v0 = cut.v0 + (r.y - original.y) * dv, v1 = cut.v0 + (r.bottom() - original.y) * dv;
        cut.rect = r;
        cut.u0 = u0;
        cut.u1 = u1;
        cut.v0 = v0;
        cut.v1 = v1;
        cut.trimmed = true;
        ++trimmed_;
    }
}

} // namespace engine::render
