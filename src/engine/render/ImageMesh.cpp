/*
 * Turns user interface images into triangles on a draw list: whole, as a nine-part grid with fixed
 * borders, or partly filled. Positions and texture coordinates are worked out together, so a
 * partial fill uncovers the image without squeezing it. Nothing is kept between calls.
 */
#include "engine/render/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::render
{

void ImageMesh::Simple(DrawList& list, const DrawState& state, const PixelRect& rect, Color32 color)
{
    list.AddRect(state, rect, color);
}

void ImageMesh::Sliced(DrawList& list, const DrawState& state, const PixelRect& rect, int textureWidth,
                       int textureHeight, Border border, float borderScale, Color32 color, bool fillCenter)
{
    if (rect.empty() || textureWidth <= 0 || textureHeight <= 0)
        return;
    float l = border.left * borderScale, r = border.right * borderScale;
    float t = border.top * borderScale, b = border.bottom * borderScale;
    // Borders too wide for the rectangle shrink in proportion instead of crossing. Two borders of
    // 20 in a width of 30 get k 0.75 and become 15 each, leaving no middle column.
    if (l + r > rect.w)
    {
        const float k = rect.w / (l + r);
        l *= k;
        r *= k;
    }
    if (t + b > rect.h)
    {
        const float k = rect.h / (t + b);
        t *= k;
        b *= k;
    }
    const float xs[4] = {rect.x, rect.x + l, rect.right() - r, rect.right()};
    const float ys[4] = {rect.y, rect.y + t, rect.bottom() - b, rect.bottom()};
    const float tw = static_cast<float>(textureWidth), th = static_cast<float>(textureHeight);
    // Texture coordinates use the unscaled border, since borderScale changes only the size on
    // screen. A border of 10 in a texture 40 wide ends at u 0.25.
    const float us[4] = {0, border.left / tw, 1 - border.right / tw, 1};
    const float vs[4] = {0, border.top / th, 1 - border.bottom / th, 1};
    Vertex v[16];
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            v[y * 4 + x] = {{xs[x], ys[y]}, color, {us[x], vs[y]}};
    // Room for nine cells of six indices.
    int indices[54];
    int n = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
        {
            if (!fillCenter && x == 1 && y == 1)
                continue;
            // A column or row without size, as from a border of 0, yields no triangles. If every
            // cell is skipped, AddTriangles drops the empty result.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y])
                continue;
            const int i = y * 4 + x;
            const int quad[6] = {i, i + 1, i + 5, i, i + 5, i + 4};
            std::copy(std::begin(quad), std::end(quad), indices + n);
            n += 6;
        }
    list.AddTriangles(state, v, std::span<const int>(indices, static_cast<std::size_t>(n)));
}

void ImageMesh::Filled(DrawList& list, const DrawState& state, const PixelRect& rect, const Fill& fill,
                       Color32 color)
{
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0.0f || rect.empty())
        return;
    if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical)
    {
        // Rectangle and texture range are cut by the same share. A width of 200 filled to 0.25
        // from the right gives a strip 50 wide, 150 further right, with u from 0.75 to 1.
        PixelRect part = rect;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        if (fill.method == FillMethod::Horizontal)
        {
            part.w = rect.w * amount;
            if (fill.origin == FillOrigin::Right)
            {
                part.x = rect.right() - part.w;
                u0 = 1 - amount;
            }
            else
                u1 = amount;
        }
        else
        {
            part.h = rect.h * amount;
            if (fill.origin == FillOrigin::Top)
                v1 = amount;
            else
            {
                part.y = rect.bottom() - part.h;
                v0 = 1 - amount;
            }
        }
        list.AddRect(state, part, color, u0, v0, u1, v1);
        return;
    }

    // Radial: a fan from the centre through the rectangle's edge, from the origin's side round by
    // amount x 360 degrees. Angles count clockwise from straight up on screen.
    const float hw = rect.w * 0.5f, hh = rect.h * 0.5f;
    const Vector2 c{rect.x + hw, rect.y + hh};
    // Follows a ray from the centre to whichever side it meets first. The huge value stands in for
    // a side the ray runs parallel to, so the other side wins.
    auto edge = [&](float degrees)
    {
        const float a = degrees * std::numbers::pi_v<float> / 180.0f;
        const float dx = std::sin(a), dy = -std::cos(a);
        const float tx = std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f;
        const float ty = std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f;
        const float t = std::min(tx, ty);
        return Vector2{c.x + dx * t, c.y + dy * t};
    };
    // The angle from straight up to the top right corner: 45 degrees for a square, more for a wide
    // rectangle.
    const float corner = std::atan2(hw, hh) * 180.0f / std::numbers::pi_v<float>;
    const float corners[4] = {corner, 180 - corner, 180 + corner, 360 - corner};
    // Indexed by the value of the origin, so the order must match the FillOrigin enumeration.
    static constexpr float kStart[4] = {180, 90, 0, 270}; // Bottom, Right, Top, Left
    const float start = kStart[static_cast<int>(fill.origin)];
    const float sweep = amount * 360.0f;
    const float dir = fill.clockwise ? 1.0f : -1.0f;

    std::vector<float> angles{0.0f};
    std::vector<float> between;
    for (float k : corners)
    {
        // How far round from the start this corner lies, in the fill's direction.
        float along = std::fmod((k - start) * dir + 720.0f, 360.0f);
        // Corners inside the sweep need their own vertices, or the fan would cut straight across
        // them. A square filled clockwise by half from the bottom has corners at 45, 135, 225 and
        // 315 degrees along; the first two are kept, giving angles 0, 45, 135 and 180 and three
        // triangles.
        if (along > 0.0f && along < sweep)
            between.push_back(along);
    }
    // The corners come in screen order, which differs from the order along the fill for most
    // starts and directions.
    std::sort(between.begin(), between.end());
    angles.insert(angles.end(), between.begin(), between.end());
    angles.push_back(sweep);

    std::vector<Vertex> v;
    std::vector<int> idx;
    auto vertexAt = [&](Vector2 p) {
        // The division is sound because an empty rectangle has already returned.
        return Vertex{p, color, {(p.x - rect.x) / rect.w, (p.y - rect.y) / rect.h}};
    };
    v.push_back(vertexAt(c));
    for (float along : angles)
        v.push_back(vertexAt(edge(start + dir * along)));
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i)
    {
        idx.push_back(0);
        idx.push_back(i);
        idx.push_back(i + 1);
    }
    list.AddTriangles(state, v, idx);
}

} // namespace engine::render
