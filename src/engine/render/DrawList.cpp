/*
 * Gathers a frame's triangles and text runs into shared buffers and prepares them for a back end.
 * Each item stores offsets into those buffers, so sorting moves small records and leaves vertices,
 * indices and texts where they are. The order of calls is Reset, then the Add functions, then
 * Sort, which also drops what is fully covered and groups neighbours into batches. The fingerprint
 * and the batches describe the drawn frame only after Sort.
 */
#include "engine/render/DrawList.h"

#include "engine/render/UprightRectangle.h"

#include <algorithm>
#include <bit>

namespace engine::render
{

void DrawList::Reset(int width, int height)
{
    width_ = width;
    height_ = height;
    sequence_ = 0;
    // Only the count goes back to zero; the old runs stay in texts_ so that AddText can assign
    // over them.
    textCount_ = 0;
    items_.clear();
    vertices_.clear();
    indices_.clear();
    materials_.clear();
    batches_.clear();
}

// The reference returned is good only until the next item is added, as the vector may then move
// its storage. Callers fill in their own ranges straight away.
DrawItem& DrawList::NewItem(const DrawState& state)
{
    DrawItem& item = items_.emplace_back();
    item.key = state.key;
    item.sequence = sequence_++;
    item.texture = state.texture;
    item.blend = state.blend;
    item.clipped = state.clipped;
    item.clip = state.clip;
    item.firstMaterial = static_cast<std::uint32_t>(materials_.size());
    item.materialCount = static_cast<std::uint32_t>(state.material.size());
    materials_.insert(materials_.end(), state.material.begin(), state.material.end());
    return item;
}

void DrawList::AddTriangles(const DrawState& state, std::span<const Vertex> vertices,
                            std::span<const int> indices)
{
    // Input that cannot form a triangle adds no item and uses up no sequence number.
    if (vertices.empty() || indices.size() < 3)
        return;
    DrawItem& item = NewItem(state);
    item.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    item.vertexCount = static_cast<std::uint32_t>(vertices.size());
    item.firstIndex = static_cast<std::uint32_t>(indices_.size());
    item.indexCount = static_cast<std::uint32_t>(indices.size());
    // Indices are copied unchanged and stay relative to firstVertex. After one quad, a second has
    // firstVertex 4 and firstIndex 6, yet its indices are still 0 to 3.
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void DrawList::AddQuad(const DrawState& state, const Vector2 (&c)[4], Color32 color, float u0, float v0,
                       float u1, float v1)
{
    const Vertex v[4] = {
        {c[0], color, {u0, v0}}, {c[1], color, {u1, v0}}, {c[2], color, {u1, v1}}, {c[3], color, {u0, v1}}};
    // Both triangles share the diagonal from corner 0 to corner 2. CoveredAreaCuller recognises
    // quads by exactly this index order, so the two must change together.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(state, v, kQuad);
}

void DrawList::AddRect(const DrawState& state, const PixelRect& r, Color32 color, float u0, float v0,
                       float u1, float v1)
{
    const Vector2 corners[4] = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
    AddQuad(state, corners, color, u0, v0, u1, v1);
}

void DrawList::AddText(const DrawState& state, const TextRun& run)
{
    if (run.text.empty())
        return;
    DrawItem& item = NewItem(state);
    item.text = true;
    // Replaces whatever texture the state named, so that Sort can batch text with untextured
    // items.
    item.texture = kGlyphAtlas;
    item.textRun = textCount_;
    if (textCount_ < texts_.size())
        texts_[textCount_] = run;
    else
        texts_.push_back(run);
    ++textCount_;
}

// Takes in all of the item's vertices, whether or not an index uses them.
PixelRect DrawList::Bounds(const DrawItem& item) const
{
    if (item.vertexCount == 0)
        return {};
    Vector2 lo = vertices_[item.firstVertex].position, hi = lo;
    for (std::uint32_t i = 1; i < item.vertexCount; ++i)
    {
        const Vector2 p = vertices_[item.firstVertex + i].position;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

namespace
{
// FNV-1a over 32-bit words: cheap enough to run over every vertex of a frame.
class Hasher
{
public:
    void Add(std::uint32_t word)
    {
        hash_ ^= word;
        hash_ *= 1099511628211ull;
    }
    // Floats are hashed by their bits, so any change of the stored value counts, however small.
    void Add(float value) { Add(std::bit_cast<std::uint32_t>(value)); }
    void Add(Vector2 v)
    {
        Add(v.x);
        Add(v.y);
    }
    void Add(Color32 c) { Add(std::bit_cast<std::uint32_t>(c)); }
    void Add(const PixelRect& r)
    {
        Add(r.x);
        Add(r.y);
        Add(r.w);
        Add(r.h);
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};
} // namespace

// Keys and sequence numbers are left out because the order of the items already expresses them.
std::uint64_t DrawList::Fingerprint() const
{
    Hasher h;
    h.Add(static_cast<std::uint32_t>(width_));
    h.Add(static_cast<std::uint32_t>(height_));
    for (const DrawItem& item : items_)
    {
        h.Add(static_cast<std::uint32_t>(item.texture));
        h.Add(static_cast<std::uint32_t>(item.blend));
        h.Add(static_cast<std::uint32_t>(item.clipped));
        // An unclipped item's rectangle has no effect, so a leftover value in it must not change
        // the hash.
        if (item.clipped)
            h.Add(item.clip);
        for (const MaterialFloat& m : material(item))
        {
            h.Add(static_cast<std::uint32_t>(m.property));
            h.Add(m.value);
        }
        if (item.text)
        {
            const TextRun& run = texts_[item.textRun];
            // The length goes in first to mark where a run's characters end and its other values
            // begin.
            h.Add(static_cast<std::uint32_t>(run.text.size()));
            for (const char c : run.text)
                h.Add(static_cast<std::uint32_t>(static_cast<unsigned char>(c)));
            h.Add(run.fontSize);
            h.Add(run.origin);
            h.Add(run.color);
            h.Add(run.outlineColor);
            h.Add(run.outlineWidth);
            continue;
        }
        for (std::uint32_t i = 0; i < item.vertexCount; ++i)
        {
            const Vertex& v = vertices_[item.firstVertex + i];
            h.Add(v.position);
            h.Add(v.color);
            h.Add(v.uv);
        }
        for (std::uint32_t i = 0; i < item.indexCount; ++i)
            h.Add(static_cast<std::uint32_t>(indices_[item.firstIndex + i]));
    }
    return h.value();
}

bool DrawList::CoversTarget(const DrawItem& item) const
{
    // Anything that might let the background through or change the plain colour rules the item
    // out: text, a texture, another blend mode or material values.
    if (item.text || item.texture != kNoTexture || item.blend != BlendMode::Blend ||
        item.materialCount != 0 || item.indexCount != 6)
        return false;
    Vector2 corners[6];
    const Color32 colour = vertices_[item.firstVertex + indices_[item.firstIndex]].color;
    for (int k = 0; k < 6; ++k)
    {
        const Vertex& v = vertices_[item.firstVertex + indices_[item.firstIndex + k]];
        if (!(v.color == colour))
            return false;
        corners[k] = v.position;
    }
    PixelRect shape;
    if (colour.a != 255 || !UprightRectangle(corners, shape))
        return false;
    const PixelRect target = bounds();
    auto holds = [&target](const PixelRect& r)
    {
        return r.x <= target.x && r.y <= target.y && r.right() >= target.right() &&
               r.bottom() >= target.bottom();
    };
    // Containing the target is enough, so a cover may reach past its edges. A clip rectangle has
    // to contain the target as well, or part of the background would still show.
    return holds(shape) && (!item.clipped || holds(item.clip));
}

void DrawList::Sort()
{
    // std::sort does not keep equal elements in order; the sequence number settles ties, so the
    // result is the same on every run.
    std::sort(items_.begin(), items_.end(),
              [](const DrawItem& a, const DrawItem& b)
              { return a.key != b.key ? a.key < b.key : a.sequence < b.sequence; });
    // What lies under a plain opaque rectangle over the whole target (a cover of the screen, a
    // camera's clear) is never seen: it is neither drawn nor part of the fingerprint.
    for (std::size_t i = items_.size(); i-- > 1;)
        if (CoversTarget(items_[i]))
        {
            items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    // Batches refer to items by index, so they are built only after the erase has shifted them.
    batches_.clear();
    // The atlas has a white texel, so it serves untextured items as well as text.
    const auto shares = [](TextureId batch, TextureId item)
    {
        return batch == item || (batch == kNoTexture && item == kGlyphAtlas) ||
               (batch == kGlyphAtlas && item == kNoTexture);
    };
    for (std::uint32_t i = 0; i < items_.size(); ++i)
    {
        const DrawItem& item = items_[i];
        if (!batches_.empty())
        {
            const DrawItem& last = items_[i - 1];
            Batch& batch = batches_.back();
            // The texture is compared with the batch, which may have switched to the atlas, while
            // blend and clip are compared with the previous item, which stands for the whole run.
            // A panel, its label and another panel thus give one batch of three that draws with
            // the atlas; an item with any other texture starts a new one.
            if (shares(batch.texture, item.texture) && last.blend == item.blend &&
                last.clipped == item.clipped && (!item.clipped || last.clip == item.clip))
            {
                ++batch.itemCount;
                if (item.texture == kGlyphAtlas)
                    batch.texture = kGlyphAtlas;
                continue;
            }
        }
        batches_.push_back({i, 1, item.texture});
    }
}

} // namespace engine::render
