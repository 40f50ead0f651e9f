#pragma once

#include "engine/render/DrawList.h"

namespace engine::render
{

// The geometry of an image in a rectangle: whole, nine-sliced, or filled partly (horizontally,
// vertically or radially over 360 degrees). Texture coordinates cover the whole texture.
class ImageMesh
{
public:
    enum class FillMethod
    {
        Horizontal,
        Vertical,
        Radial360,
    };
    // Where the fill starts: Left/Right for horizontal, Bottom/Top for vertical, any for radial.
    enum class FillOrigin
    {
        Bottom,
        Right,
        Top,
        Left,
    };
    struct Fill
    {
        FillMethod method = FillMethod::Horizontal;
        FillOrigin origin = FillOrigin::Left;
        float amount = 1.0f;
        bool clockwise = true;
    };
    // Borders of a nine-slice in texture pixels.
    struct Border
    {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    static void Simple(DrawList& list, const DrawState& state, const PixelRect& rect, Color32 color);
    // Corners keep their size (texture pixels times borderScale); edges and centre stretch.
    // Borders wider than the rectangle shrink in proportion.
    static void Sliced(DrawList& list, const DrawState& state, const PixelRect& rect, int textureWidth,
                       int textureHeight, Border border, float borderScale, Color32 color,
                       bool fillCenter = true);
    static void Filled(DrawList& list, const DrawState& state, const PixelRect& rect, const Fill& fill,
                       Color32 color);
};

} // namespace engine::render
