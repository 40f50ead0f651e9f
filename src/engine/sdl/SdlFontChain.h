#pragma once

#include "engine/BoundedFile.h"
#include "engine/ui/FontMetrics.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine
{

// The game's fonts as one chain: each code point comes from the first font that has it (DejaVu
// Sans for Latin and the symbols, then Noto Sans CJK for Korean, Japanese and Chinese). Serves
// the text metrics of every run, headless or in the window (SDL_ttf needs no video), and lays out
// the glyphs the window draws, so measured and drawn widths agree. A code point that no font has
// is remembered and reported.
class SdlFontChain final : public ui::FontMetrics
{
public:
    // One glyph of a laid-out line: which font, and where its pen position is.
    struct PlacedGlyph
    {
        int font = 0;
        char32_t codePoint = 0;
        float x = 0.0f;
    };

    // The font files tried, in chain order; the first that opens of each group joins the chain.
    static std::vector<std::vector<std::string>> DefaultFiles();

    SdlFontChain() = default;
    ~SdlFontChain() override;
    SdlFontChain(const SdlFontChain&) = delete;
    SdlFontChain& operator=(const SdlFontChain&) = delete;

    // Opens the chain; false with the reason when SDL_ttf or the first font cannot start.
    bool Open(std::string& error, std::vector<std::vector<std::string>> files = DefaultFiles());
    const std::vector<std::string>& files() const { return files_; }

    float MeasureWidth(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override;
    float Ascent(float fontSize) const override;
    bool HasGlyph(char32_t codePoint) const override;

    // Glyphs of one line at a pixel size, pen positions from 0; returns the width. Code points no
    // font has are skipped and remembered.
    float Layout(std::string_view utf8, int pixelSize, std::vector<PlacedGlyph>& out) const;
    // The opened font of the chain at a pixel size, with an outline of that many pixels.
    TTF_Font* Font(int index, int pixelSize, int outline = 0) const;
    int Ascent(int index, int pixelSize) const;
    // Code points met so far that no font has.
    const std::set<char32_t>& missingGlyphs() const { return missing_; }
    void ClearMissingGlyphs() { missing_.clear(); }

    static int PixelSize(float fontSize);
    // The next code point of UTF-8 text from `at` (moved past it); U+FFFD for a malformed byte.
    static char32_t NextCodePoint(std::string_view text, std::size_t& at);

private:
    // What SDL_ttf tells of one font at one pixel size, kept: texts that change every frame
    // (damage numbers, counters) are measured again and again from the same few glyphs.
    struct SizedFont
    {
        TTF_Font* font = nullptr;
        std::unordered_map<char32_t, int> advance;
        std::unordered_map<std::uint64_t, int> kerning; // (previous << 32) | next
    };

    int FontFor(char32_t codePoint) const;
    SizedFont* Sized(int index, int pixelSize) const;

    bool open_ = false;
    std::vector<std::string> files_;
    // Each file mapped once and opened from memory at every size: FreeType reads a font at random,
    // glyph by glyph, which from a file is a seek and a read each time.
    mutable std::vector<std::unique_ptr<BoundedFile::Mapped>> mapped_;
    mutable std::map<std::tuple<int, int, int>, TTF_Font*> fonts_;
    mutable std::map<char32_t, int> fontOf_; // -1: none has it
    mutable std::array<signed char, 128> asciiFontOf_ = []
    {
        std::array<signed char, 128> unknown;
        unknown.fill(-2); // not looked up yet
        return unknown;
    }();
    mutable std::map<std::pair<int, int>, SizedFont> sized_;
    mutable std::set<char32_t> missing_;
    mutable std::vector<PlacedGlyph> scratch_;
};

} // namespace engine
