#pragma once

#include "engine/render/TextRun.h"
#include "engine/sdl/SdlFontChain.h"

#include <SDL.h>
#include <map>
#include <tuple>
#include <vector>

namespace engine
{

// Glyphs rendered once by SDL_ttf into one texture, so a frame's text is a handful of textured
// triangles. Rows are packed as glyphs arrive; when the texture is full it starts over.
class SdlGlyphAtlas
{
public:
    SdlGlyphAtlas(SDL_Renderer* renderer, const SdlFontChain& fonts, int size = 2048);
    ~SdlGlyphAtlas();
    SdlGlyphAtlas(const SdlGlyphAtlas&) = delete;
    SdlGlyphAtlas& operator=(const SdlGlyphAtlas&) = delete;

    SDL_Texture* texture() const { return texture_; }
    // The centre of the atlas's white block: untextured triangles drawn from the atlas sample it,
    // so they batch with the text.
    SDL_FPoint whiteTexel() const;
    // The glyph quads of a run (outline first, then the fill), appended.
    void AppendRun(const render::TextRun& run, std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);
    int glyphCount() const { return static_cast<int>(glyphs_.size()); }

private:
    struct Glyph
    {
        SDL_Rect rect{}; // in the texture; empty for a blank glyph
        int offsetX = 0; // from the pen position to the bitmap's left edge
    };
    const Glyph* Get(int font, int pixelSize, int outline, char32_t codePoint);
    void Quad(const Glyph& glyph, float x, float y, SDL_Color colour, std::vector<SDL_Vertex>& vertices,
              std::vector<int>& indices) const;

    // The white block in the top left corner, kept through every start-over.
    static constexpr int kWhiteSide = 4;
    void StartOver();

    SDL_Renderer* renderer_;
    const SdlFontChain& fonts_;
    int size_;
    SDL_Texture* texture_ = nullptr;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
    std::map<std::tuple<int, int, int, char32_t>, Glyph> glyphs_;
    std::vector<SdlFontChain::PlacedGlyph> placed_;
};

} // namespace engine
