#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/PixelRect.h"
#include "engine/render/TextureId.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine::render
{

// Finds what a frame would draw only to cover it again: an item that a later opaque rectangle
// hides whole is left out, and a quad covered along one whole side is cut back to the part that
// shows (with its texture coordinates). The stage's sky and ground, the panels of a screen and
// the camera's clear colour hide most of what lies behind them, which a software renderer would
// otherwise fill pixel by pixel.
class CoveredAreaCuller
{
public:
    // What of one item is drawn.
    struct Cut
    {
        bool hidden = false;
        bool trimmed = false;
        // The trimmed quad and its texture sub-rectangle.
        PixelRect rect;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };

    // Occluders smaller than this share of the target are not worth the test.
    static constexpr float kMinOccluderShare = 1.0f / 64.0f;

    // Works the cuts out for a sorted list. `opaqueTexture` tells whether every texel of a texture
    // is fully opaque (untextured items are).
    void Run(const DrawList& list, const std::function<bool(TextureId)>& opaqueTexture);
    const Cut& cut(std::uint32_t item) const { return cuts_[item]; }
    int hiddenCount() const { return hidden_; }
    int trimmedCount() const { return trimmed_; }

private:
    struct Occluder
    {
        std::uint32_t item;
        PixelRect rect;
    };
    // The item as an axis-aligned quad of one colour with its texture rectangle; false otherwise.
    static bool AsRect(const DrawList& list, const DrawItem& item, Cut& out);

    std::vector<Cut> cuts_;
    std::vector<Occluder> occluders_;
    int hidden_ = 0;
    int trimmed_ = 0;
};

} // namespace engine::render
