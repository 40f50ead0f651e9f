#pragma once

#include "engine/render/CoveredAreaCuller.h"
#include "engine/render/RenderBackend.h"
#include "engine/sdl/SdlSoftwareGeometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;

namespace engine
{

class SdlFontChain;
class SdlGlyphAtlas;

// Draws draw lists with an SDL renderer: one SDL_RenderGeometry call per batch (a run of items
// sharing texture, blend and clip), images decoded from PNG through SDL2_image on first use, kept
// and sampled with linear filtering, text from the glyph atlas. Draws into the renderer's current
// viewport.
class SdlRenderBackend final : public render::RenderBackend
{
public:
    SdlRenderBackend(SDL_Renderer* renderer, const SdlFontChain& fonts);
    ~SdlRenderBackend() override;

    void Render(const render::DrawList& list, const render::TextureTable& textures) override;
    int drawCalls() const override { return drawCalls_; }
    int loadedTextures() const;
    // A run of plain shapes and text goes out as one call from the glyph atlas, except on the
    // software renderer, which fills plain rectangles far faster than it maps a texel over them.
    void SetMixedRunsInOneCall(bool oneCall) { splitMixedRuns_ = !oneCall; }
    // What the last list left out or cut back because a later opaque rectangle covers it.
    const render::CoveredAreaCuller& culler() const { return culler_; }
    // The software renderer stretches a picture into a new buffer every time it draws it tinted or
    // blended at another size: each rectangle drawn so is kept stretched at its size, to be copied
    // pixel for pixel while the picture, its part and the size stay, and let go after a frame that
    // does not draw it.
    void SetKeepStretchedCopies(bool keep);
    int stretchedCopiesMade() const { return stretchedCopiesMade_; }
    int keptStretchedCopies() const { return static_cast<int>(stretched_.size()); }
    long long keptStretchedPixels() const { return stretchedPixels_; }
    static constexpr int kMostStretchedCopies = 512;
    static constexpr long long kMostStretchedPixels = 4LL * 1080 * 1920;

private:
    SDL_Texture* Texture(render::TextureId id, const render::TextureTable& textures);
    // One SDL_RenderGeometry call for the items [begin, end) with one texture.
    void DrawRun(const render::DrawList& list, const render::TextureTable& textures, std::uint32_t begin,
                 std::uint32_t end, render::TextureId texture);
    // The prepared shapes with one texture, stretched rectangles from their kept copies.
    void DrawShapes(SDL_Texture* texture, int blendMode);
    SDL_Texture* StretchedCopy(SDL_Texture* source, const SDL_Rect& from, int width, int height);
    void ForgetUnusedStretchedCopies();

    struct StretchKey
    {
        SDL_Texture* source;
        int x, y, w, h, width, height;
        bool operator==(const StretchKey&) const = default;
    };
    struct StretchKeyHash
    {
        std::size_t operator()(const StretchKey& key) const;
    };
    struct Stretched
    {
        SDL_Texture* texture;
        std::uint64_t frame; // the last frame that drew it
    };

    SDL_Renderer* renderer_;
    std::unique_ptr<SdlGlyphAtlas> atlas_;
    std::vector<SDL_Texture*> textures_; // by id - 1; null until loaded
    std::vector<bool> tried_;
    std::vector<bool> opaque_; // every pixel fully opaque: drawn without blending when the tint is too
    render::CoveredAreaCuller culler_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SdlSoftwareGeometry geometry_;
    std::unordered_map<StretchKey, Stretched, StretchKeyHash> stretched_;
    long long stretchedPixels_ = 0;
    int stretchedCopiesMade_ = 0;
    std::uint64_t frame_ = 0;
    int drawCalls_ = 0;
    bool software_ = false;
    bool stretchable_ = false; // a software target of the copies' own pixel format
    bool keepStretched_ = false;
    bool splitMixedRuns_ = false;
};

} // namespace engine
