#pragma once

#include "engine/render/CoveredAreaCuller.h"
#include "engine/render/RenderBackend.h"
#include "engine/sdl/SdlSoftwareGeometry.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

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

private:
    SDL_Texture* Texture(render::TextureId id, const render::TextureTable& textures);
    // One SDL_RenderGeometry call for the items [begin, end) with one texture.
    void DrawRun(const render::DrawList& list, const render::TextureTable& textures, std::uint32_t begin,
                 std::uint32_t end, render::TextureId texture);

    SDL_Renderer* renderer_;
    std::unique_ptr<SdlGlyphAtlas> atlas_;
    std::vector<SDL_Texture*> textures_; // by id - 1; null until loaded
    std::vector<bool> tried_;
    std::vector<bool> opaque_; // every pixel fully opaque: drawn without blending when the tint is too
    render::CoveredAreaCuller culler_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SdlSoftwareGeometry geometry_;
    int drawCalls_ = 0;
    bool software_ = false;
    bool splitMixedRuns_ = false;
};

} // namespace engine
