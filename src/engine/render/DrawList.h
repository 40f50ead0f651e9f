#pragma once

#include "engine/render/DrawItem.h"
#include "engine/render/DrawState.h"
#include "engine/render/MaterialFloat.h"
#include "engine/render/TextRun.h"
#include "engine/render/TextureId.h"
#include "engine/render/Vertex.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine::render
{

// What one frame draws, in target pixels of the game's viewport (origin top left, y down).
// Sources add items in any order; Sort puts them in drawing order. The buffers keep their
// capacity from frame to frame, so a steady frame allocates nothing.
class DrawList
{
public:
    // A run of consecutive sorted items that a back end draws with one call: same texture, blend
    // and clip. Untextured items join a run of glyph-atlas text (and text a run of untextured
    // items): the back end draws them from the atlas's white texel, so panels and their labels
    // are one call.
    struct Batch
    {
        std::uint32_t firstItem = 0;
        std::uint32_t itemCount = 0;
        // What the call draws with: the items' texture, or the atlas for a mixed run.
        TextureId texture = kNoTexture;
    };

    void Reset(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    PixelRect bounds() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }

    // Triangles; indices count from the first of `vertices`.
    void AddTriangles(const DrawState& state, std::span<const Vertex> vertices, std::span<const int> indices);
    // A quad from its four corners in order (top left, top right, bottom right, bottom left), the
    // texture's sub-rectangle [u0, u1] x [v0, v1] over them.
    void AddQuad(const DrawState& state, const Vector2 (&corners)[4], Color32 color, float u0 = 0,
                 float v0 = 0, float u1 = 1, float v1 = 1);
    void AddRect(const DrawState& state, const PixelRect& rect, Color32 color, float u0 = 0, float v0 = 0,
                 float u1 = 1, float v1 = 1);
    // The run is copied into a slot kept from earlier frames, whose text keeps its storage.
    void AddText(const DrawState& state, const TextRun& run);

    // Drawing order: by key, then by the order the items were added. What a later plain opaque
    // rectangle over the whole target hides is left out.
    void Sort();
    // The items, in drawing order once sorted.
    const std::vector<DrawItem>& items() const { return items_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const TextRun& text(const DrawItem& item) const { return texts_[item.textRun]; }
    std::span<const MaterialFloat> material(const DrawItem& item) const
    {
        return {materials_.data() + item.firstMaterial, item.materialCount};
    }
    // The box around an item's triangles (empty for a text run, whose size the back end knows).
    PixelRect Bounds(const DrawItem& item) const;
    // The batches of the sorted list: what a back end issues as draw calls.
    const std::vector<Batch>& batches() const { return batches_; }
    // A hash of everything the sorted list draws (size, items in order, vertices, texts, material
    // values): two lists with the same fingerprint put the same pixels on their target.
    std::uint64_t Fingerprint() const;

private:
    DrawItem& NewItem(const DrawState& state);
    // A plain opaque rectangle over the whole target.
    bool CoversTarget(const DrawItem& item) const;

    int width_ = 0;
    int height_ = 0;
    std::uint32_t sequence_ = 0;
    std::uint32_t textCount_ = 0;
    std::vector<DrawItem> items_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<TextRun> texts_; // reused in place: strings keep their capacity
    std::vector<MaterialFloat> materials_;
    std::vector<Batch> batches_;
};

} // namespace engine::render
