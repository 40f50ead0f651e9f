#pragma once

#include <SDL.h>
#include <vector>

namespace engine
{

// Textured triangles as SDL 2's software renderer draws them right. It maps a texel by a 32-bit
// product of the texel coordinate and the triangle's area (in half pixels): past 2^31, as a picture
// of 720x1280 stretched over half of a 540x960 screen already is, the product wraps and the
// triangle reads memory outside its picture, different from run to run. So two triangles that make
// an upright rectangle go out as the four-corner quad SDL copies as a rectangle (filtered, as the
// accelerated renderers sample, and much faster), cut to the drawn area and to whole pixels; any
// other triangle too large for its texture is split until every product fits.
class SdlSoftwareGeometry
{
public:
    // Rewrites the triangle list in place; `area` is what may be drawn (the clip, or the target).
    // True when all of it went out as rectangles inside the area.
    bool Prepare(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int textureWidth,
                 int textureHeight, const SDL_Rect& area);
    // Whether SDL's texel products of the triangle fit its 32-bit arithmetic.
    static bool Fits(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int textureWidth,
                     int textureHeight);

    // What the last Prepare wrote, in drawing order: a rectangle is four corners (top left, top right,
    // bottom right, bottom left) and six indices, a triangle three of each.
    struct Shape
    {
        int firstIndex;
        bool rectangle;
    };
    const std::vector<Shape>& shapes() const { return shapes_; }

private:
    bool AddRectangle(const SDL_Vertex* const (&corners)[6], const SDL_Rect& area);
    void AddTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth);

    int textureWidth_ = 0;
    int textureHeight_ = 0;
    bool triangles_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Shape> shapes_;
};

} // namespace engine
