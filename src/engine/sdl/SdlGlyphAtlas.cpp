/*
 * Turns text runs into textured triangles that all sample one texture. AppendRun takes glyph
 * positions from the font chain, Get finds or renders each bitmap in the atlas, and Quad appends
 * its corners and indices to the caller's lists. Bitmaps are packed left to right in rows, tracked
 * by penX_, penY_ and rowHeight_. StartOver forgets all glyphs at once, so texture coordinates
 * taken earlier no longer match what is stored there later.
 */
#include "engine/sdl/SdlGlyphAtlas.h"

#include "engine/Log.h"

#include <SDL_ttf.h>
#include <cmath>

namespace engine
{

SdlGlyphAtlas::SdlGlyphAtlas(SDL_Renderer* renderer, const SdlFontChain& fonts, int size)
    : renderer_(renderer), fonts_(fonts), size_(size)
{
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
    if (!texture_)
        Log::Error("cannot make the glyph atlas: {}", SDL_GetError());
    else
    {
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        // Opaque white leaves a vertex colour unchanged when multiplied with it.
        const std::vector<Uint32> white(kWhiteSide * kWhiteSide, 0xFFFFFFFFu);
        const SDL_Rect block{0, 0, kWhiteSide, kWhiteSide};
        SDL_UpdateTexture(texture_, &block, white.data(), kWhiteSide * 4);
    }
    StartOver();
}

void SdlGlyphAtlas::StartOver()
{
    glyphs_.clear();
    // Glyphs start right of the white block on its row; the row is at least as tall as the block.
    penX_ = kWhiteSide + 1;
    penY_ = 0;
    rowHeight_ = kWhiteSide;
}

SDL_FPoint SdlGlyphAtlas::whiteTexel() const
{
    // With a side of 4 and an atlas of 2048 this is 2 / 2048, the middle of the block, where
    // filtering does not reach neighbouring texels.
    const float centre = 0.5f * static_cast<float>(kWhiteSide) / static_cast<float>(size_);
    return {centre, centre};
}

SdlGlyphAtlas::~SdlGlyphAtlas()
{
    if (texture_)
        SDL_DestroyTexture(texture_);
}

// The pointer is good until the next StartOver, which a later Get can trigger, so use it before
// asking for another glyph. Null means the font, the texture or the rendering failed; nothing is
// cached then.
const SdlGlyphAtlas::Glyph* SdlGlyphAtlas::Get(int font, int pixelSize, int outline, char32_t codePoint)
{
    const auto key = std::make_tuple(font, pixelSize, outline, codePoint);
    if (auto it = glyphs_.find(key); it != glyphs_.end())
        return &it->second;
    TTF_Font* ttf = fonts_.Font(font, pixelSize, outline);
    if (!ttf || !texture_)
        return nullptr;
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(fonts_.Font(font, pixelSize), codePoint, &minX, &maxX, &minY, &maxY, &advance);
    // A minX of -2 with an outline of 1 gives -3; a positive minX counts as 0.
    glyph.offsetX = std::min(0, minX) - outline;
    if (maxX > minX) // a space has no bitmap
    {
        // Rendered in white so that one cached bitmap serves every text colour through the vertex
        // colour.
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(ttf, codePoint, SDL_Color{255, 255, 255, 255});
        SDL_Surface* surface =
            rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (rendered)
            SDL_FreeSurface(rendered);
        if (!surface)
            return nullptr;
        // The extra pixel is a gap between neighbours. At pen 2040 in a 2048 atlas, a glyph 10
        // wide needs 2051 and opens a new row.
        if (penX_ + surface->w + 1 > size_)
        {
            penX_ = 0;
            penY_ += rowHeight_ + 1;
            rowHeight_ = 0;
        }
        if (penY_ + surface->h > size_)
        {
            // Full: start over. Glyphs of this frame already queued keep their old place, drawn
            // from what is about to be overwritten; the next frame is whole again.
            StartOver();
        }
        glyph.rect = {penX_, penY_, surface->w, surface->h};
        SDL_UpdateTexture(texture_, &glyph.rect, surface->pixels, surface->pitch);
        penX_ += surface->w + 1;
        rowHeight_ = std::max(rowHeight_, surface->h);
        SDL_FreeSurface(surface);
    }
    // Blank glyphs are stored too, with an empty rectangle that Quad skips. The insertion comes
    // after any StartOver, so the new glyph is not cleared with the old ones.
    return &glyphs_.emplace(key, glyph).first->second;
}

void SdlGlyphAtlas::Quad(const Glyph& glyph, float x, float y, SDL_Color colour,
                         std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) const
{
    if (glyph.rect.w <= 0)
        return;
    const float s = 1.0f / static_cast<float>(size_);
    const float u0 = static_cast<float>(glyph.rect.x) * s, v0 = static_cast<float>(glyph.rect.y) * s;
    const float u1 = static_cast<float>(glyph.rect.x + glyph.rect.w) * s;
    const float v1 = static_cast<float>(glyph.rect.y + glyph.rect.h) * s;
    const float w = static_cast<float>(glyph.rect.w), h = static_cast<float>(glyph.rect.h);
    // Indices count from the vertices already in the list: with 8 present, the two triangles are
    // 8, 9, 10 and 8, 10, 11.
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({{x, y}, colour, {u0, v0}});
    vertices.push_back({{x + w, y}, colour, {u1, v0}});
    vertices.push_back({{x + w, y + h}, colour, {u1, v1}});
    vertices.push_back({{x, y + h}, colour, {u0, v1}});
    for (int i : {0, 1, 2, 0, 2, 3})
        indices.push_back(base + i);
}

void SdlGlyphAtlas::AppendRun(const render::TextRun& run, std::vector<SDL_Vertex>& vertices,
                              std::vector<int>& indices)
{
    const int size = SdlFontChain::PixelSize(run.fontSize);
    fonts_.Layout(run.text, size, placed_);
    // A positive width gives at least one pixel, so an outline of 0.3 still shows.
    const int outline =
        run.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(run.outlineWidth))) : 0;
    // Whole pixels keep the glyphs crisp.
    const float originX = std::round(run.origin.x), baseline = std::round(run.origin.y);
    auto pass = [&](int outlineWidth, render::Color32 c)
    {
        const SDL_Color colour{c.r, c.g, c.b, c.a};
        for (const SdlFontChain::PlacedGlyph& g : placed_)
            if (const Glyph* glyph = Get(g.font, size, outlineWidth, g.codePoint))
            {
                // The bitmap's top lies above the baseline by the ascent plus the outline:
                // baseline 100, ascent 20 and outline 2 give 78.
                const float top = baseline - static_cast<float>(fonts_.Ascent(g.font, size) + outlineWidth);
                Quad(*glyph, originX + std::round(g.x) + static_cast<float>(glyph->offsetX), top, colour,
                     vertices, indices);
            }
    };
    // The outline covers the whole run before any fill is added, so it cannot paint over the fill
    // of a neighbouring glyph.
    if (outline > 0 && run.outlineColor.a > 0)
        pass(outline, run.outlineColor);
    pass(0, run.color);
}

} // namespace engine
