/*
 * Rewrites a textured triangle list for SDL's software renderer. Prepare tries two triangles at a
 * time: a pair that forms an upright rectangle is cut to the visible area and kept as four
 * corners, while a triangle left over is split into quarters until SDL's products fit or the split
 * limit is reached. The result collects in member arrays, with a record of each shape, and is
 * swapped with the caller's arrays at the end.
 */
#include "engine/sdl/SdlSoftwareGeometry.h"

#include "engine/render/UprightRectangle.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine
{

namespace
{
// Four splits take a triangle's area down 256 times: past every screen this game draws.
constexpr int kMostSplits = 8;

// Colours round half up, so 0 and 255 give 128. Exchanging a and b changes nothing, so two
// triangles that both split a shared edge do so at the same point.
SDL_Vertex Between(const SDL_Vertex& a, const SDL_Vertex& b)
{
    auto byte = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
            {byte(a.color.r, b.color.r), byte(a.color.g, b.color.g), byte(a.color.b, b.color.b),
             byte(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

bool SameColour(const SDL_Color& a, const SDL_Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
} // namespace

bool SdlSoftwareGeometry::Fits(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                               int textureWidth, int textureHeight)
{
    // As SDL sets the triangle up: whole pixels, doubled.
    auto fixed = [](float v) { return static_cast<long long>(static_cast<int>(v)) * 2; };
    const long long ax = fixed(a.position.x), ay = fixed(a.position.y);
    // Twice the triangle's area, in half pixels. A corner triangle of 540 by 960 gives 1080 * 1920
    // = 2073600; times a texel coordinate of 1280 that is 2654208000, past INT_MAX. Split once, it
    // is 518400 * 1280 = 663552000, which fits.
    const long long area = std::llabs((fixed(b.position.x) - ax) * (fixed(c.position.y) - ay) -
                                      (fixed(b.position.y) - ay) * (fixed(c.position.x) - ax));
    long long texel = 1;
    for (const SDL_Vertex* v : {&a, &b, &c})
    {
        texel = std::max(
            texel, std::llabs(static_cast<long long>(v->tex_coord.x * static_cast<float>(textureWidth))));
        texel = std::max(
            texel, std::llabs(static_cast<long long>(v->tex_coord.y * static_cast<float>(textureHeight))));
    }
    return area * texel <= INT_MAX;
}

bool SdlSoftwareGeometry::Prepare(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices,
                                  int textureWidth, int textureHeight, const SDL_Rect& area)
{
    textureWidth_ = textureWidth;
    textureHeight_ = textureHeight;
    triangles_ = false;
    vertices_.clear();
    indices_.clear();
    shapes_.clear();
    // Indices after the last full three are dropped.
    const std::size_t triangles = indices.size() / 3;
    for (std::size_t t = 0; t < triangles;)
    {
        const int* k = indices.data() + t * 3;
        if (t + 1 < triangles)
        {
            const SDL_Vertex* const pair[6] = {&vertices[k[0]], &vertices[k[1]], &vertices[k[2]],
                                               &vertices[k[3]], &vertices[k[4]], &vertices[k[5]]};
            // Also true for a rectangle with nothing in sight: both triangles are used up and
            // nothing is written.
            if (AddRectangle(pair, area))
            {
                t += 2;
                continue;
            }
        }
        // Triangles are not cut to the area, so a single one makes the result false and leaves the
        // clipping to the caller.
        triangles_ = true;
        AddTriangle(vertices[k[0]], vertices[k[1]], vertices[k[2]], 0);
        ++t;
    }
    vertices.swap(vertices_);
    indices.swap(indices_);
    return !triangles_;
}

bool SdlSoftwareGeometry::AddRectangle(const SDL_Vertex* const (&corners)[6], const SDL_Rect& area)
{
    Vector2 at[6];
    for (int i = 0; i < 6; ++i)
        at[i] = {corners[i]->position.x, corners[i]->position.y};
    render::PixelRect shape;
    if (!render::UprightRectangle(at, shape))
        return false;
    const float x0 = shape.x, x1 = shape.right(), y0 = shape.y, y1 = shape.bottom();
    // One colour, the texture upright along the edges.
    float u0 = -1, u1 = -1, v0 = -1, v1 = -1;
    // Here -1 stands for a side whose coordinate has not been read yet; corners on the same side
    // then have to agree.
    for (const SDL_Vertex* v : corners)
    {
        if (!SameColour(v->color, corners[0]->color))
            return false;
        float& u = v->position.x == x1 ? u1 : u0;
        float& w = v->position.y == y1 ? v1 : v0;
        if ((u >= 0 && u != v->tex_coord.x) || (w >= 0 && w != v->tex_coord.y))
            return false;
        u = v->tex_coord.x;
        w = v->tex_coord.y;
    }
    // Mirrored ranges and ranges past the picture go out as triangles. The test is a negation so
    // that a NaN is refused as well.
    if (!(0 <= u0 && u0 < u1 && u1 <= 1 && 0 <= v0 && v0 < v1 && v1 <= 1))
        return false;

    // Cut to the area and to whole pixels (as SDL would truncate them), the texture following.
    const float cx0 = std::floor(std::max(x0, static_cast<float>(area.x)));
    const float cx1 = std::floor(std::min(x1, static_cast<float>(area.x + area.w)));
    const float cy0 = std::floor(std::max(y0, static_cast<float>(area.y)));
    const float cy1 = std::floor(std::min(y1, static_cast<float>(area.y + area.h)));
    // An empty shape ends here too, before its width or height would be divided by.
    if (cx1 <= cx0 || cy1 <= cy0)
        return true; // nothing of it is seen
    // A texture coordinate past the picture's edge makes SDL leave the whole rectangle out.
    auto along = [](float from, float to, float at)
    { return std::clamp(from + (to - from) * at, 0.0f, 1.0f); };
    // For x from 10.6 to 50.4 the pixels are 10 to 50. With u from 0 to 1 the left end is then
    // -0.6 / 39.8, clamped to 0, and the right end 39.4 / 39.8, about 0.99.
    const float cu0 = along(u0, u1, (cx0 - x0) / (x1 - x0)), cu1 = along(u0, u1, (cx1 - x0) / (x1 - x0));
    const float cv0 = along(v0, v1, (cy0 - y0) / (y1 - y0)), cv1 = along(v0, v1, (cy1 - y0) / (y1 - y0));
    // SDL copies whole texels; a rectangle of less than one it would fill with the plain colour.
    auto texels = [](float a, float b, int size) {
        return static_cast<int>(b * static_cast<float>(size)) -
               static_cast<int>(a * static_cast<float>(size));
    };
    if (texels(cu0, cu1, textureWidth_) < 1 || texels(cv0, cv1, textureHeight_) < 1)
        return false;
    const SDL_Color c = corners[0]->color;
    shapes_.push_back({static_cast<int>(indices_.size()), true});
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back({{cx0, cy0}, c, {cu0, cv0}});
    vertices_.push_back({{cx1, cy0}, c, {cu1, cv0}});
    vertices_.push_back({{cx1, cy1}, c, {cu1, cv1}});
    vertices_.push_back({{cx0, cy1}, c, {cu0, cv1}});
    // The order SDL takes for a rectangle: top left, top right, bottom right; top left, bottom
    // right, bottom left.
    for (int i : {0, 1, 2, 0, 2, 3})
        indices_.push_back(base + i);
    return true;
}

// Splitting stops after kMostSplits levels whether the triangle fits or not. The corners refer to
// Prepare's input or to locals here, never to vertices_, so growing that array cannot move them.
void SdlSoftwareGeometry::AddTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                                      int depth)
{
    if (depth >= kMostSplits || Fits(a, b, c, textureWidth_, textureHeight_))
    {
        shapes_.push_back({static_cast<int>(indices_.size()), false});
        const int base = static_cast<int>(vertices_.size());
        vertices_.push_back(a);
        vertices_.push_back(b);
        vertices_.push_back(c);
        for (int i = 0; i < 3; ++i)
            indices_.push_back(base + i);
        return;
    }
    const SDL_Vertex ab = Between(a, b), bc = Between(b, c), ca = Between(c, a);
    AddTriangle(a, ab, ca, depth + 1);
    AddTriangle(ab, b, bc, depth + 1);
    AddTriangle(ca, bc, c, depth + 1);
    AddTriangle(ab, bc, ca, depth + 1);
}

} // namespace engine
