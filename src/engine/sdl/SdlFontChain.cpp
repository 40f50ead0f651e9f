/*
 * Picks a font for each code point and places the glyphs of a line, keeping what it learns in
 * caches. Open fills files_, whose order is the chain's order and whose indices name the fonts
 * everywhere else. Layout is the centre: it decodes the text, asks FontFor which font serves each
 * code point, and takes advances and kerning from Sized. MeasureWidth runs the same layout and
 * keeps only the width. The const methods write to the mutable caches, so calls must not overlap
 * between threads.
 */
#include "engine/sdl/SdlFontChain.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <SDL_ttf.h>
#include <cmath>
#include <filesystem>

namespace engine
{

namespace
{
// Sizes fonts open at to answer metrics; text is measured at its own pixel size.
constexpr int kProbeSize = 32;
} // namespace

std::vector<std::vector<std::string>> SdlFontChain::DefaultFiles()
{
    return {
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
         "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"},
    };
}

SdlFontChain::~SdlFontChain()
{
    // Fonts close before SDL_ttf shuts down. The mappings they read from are members, so they are
    // released only after this body has run.
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
    if (open_)
        TTF_Quit();
}

bool SdlFontChain::Open(std::string& error, std::vector<std::vector<std::string>> files)
{
    if (!open_)
    {
        if (TTF_Init() != 0)
        {
            error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
            return false;
        }
        open_ = true;
    }
    for (const auto& group : files)
    {
        for (const std::string& file : group)
        {
            if (!std::filesystem::exists(file))
                continue;
            // Font finds files by index, so the path has to be in the list before the probe.
            files_.push_back(file);
            if (!Font(static_cast<int>(files_.size()) - 1, kProbeSize))
            {
                Log::Warning("font '{}' does not open: {}", file, TTF_GetError());
                files_.pop_back();
                continue;
            }
            break;
        }
    }
    if (files_.empty())
    {
        error = "none of the game's fonts is installed (fonts-dejavu-core, fonts-noto-cjk)";
        return false;
    }
    // Each group adds at most one file, so with two groups and one font opened this reports 1 of 2
    // lacking.
    if (files_.size() < files.size())
        Log::Warning("the font chain lacks {} of its {} fonts: some texts will miss glyphs",
                     files.size() - files_.size(), files.size());
    return true;
}

// Opens a font on first use and keeps it by file, size and outline. The outline is part of the key
// because it is a setting of the opened font: changing it on a shared one would alter the plain
// glyphs too. A failed open is not kept, so the next call tries again.
TTF_Font* SdlFontChain::Font(int index, int pixelSize, int outline) const
{
    if (index < 0 || index >= static_cast<int>(files_.size()))
        return nullptr;
    const auto key = std::make_tuple(index, pixelSize, outline);
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second;
    if (mapped_.size() < files_.size())
        mapped_.resize(files_.size());
    auto& mapped = mapped_[static_cast<std::size_t>(index)];
    if (!mapped)
    {
        std::string refused;
        mapped = BoundedFile::Map(files_[index], Resources::kMaxFileBytes, refused);
        if (!mapped)
        {
            // Puts the refusal where TTF_GetError finds it, since Open reports its reason from
            // there.
            TTF_SetError("%s", refused.c_str());
            return nullptr;
        }
    }
    const std::string_view bytes = mapped->bytes();
    // The stream reads the mapped bytes in place without copying them, so the mapping must outlive
    // every font opened from it.
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!in)
        return nullptr;
    TTF_Font* font = TTF_OpenFontIndexRW(in, 1, pixelSize, 0);
    if (!font)
        return nullptr;
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0)
        TTF_SetFontOutline(font, outline);
    fonts_.emplace(key, font);
    return font;
}

// Rounds to whole pixels, at least 1: 17.6 gives 18 and 0.3 gives 1.
int SdlFontChain::PixelSize(float fontSize)
{
    return std::max(1, static_cast<int>(std::lround(fontSize)));
}

// Needs `at` inside the text. A bad lead byte, a cut-off sequence or a wrong continuation byte
// moves on by one byte only, so decoding picks up again at the next valid lead.
char32_t SdlFontChain::NextCodePoint(std::string_view s, std::size_t& at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    int extra = lead < 0x80           ? 0
                : (lead >> 5) == 0x6  ? 1
                : (lead >> 4) == 0xE  ? 2
                : (lead >> 3) == 0x1E ? 3
                                      : -1;
    if (extra < 0 || at + static_cast<std::size_t>(extra) >= s.size())
    {
        ++at;
        return 0xFFFD;
    }
    // The mask keeps the lead's payload bits, and each further byte adds six. For E2 82 AC the
    // lead gives 2, then 0x82, then 0x20AC.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i)
    {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80)
        {
            ++at;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Returns the chain index, or -1 when no font has the code point. That answer is cached as well,
// so a missing glyph does not search every font again. The probe size is enough because a font
// covers the same characters at every size.
int SdlFontChain::FontFor(char32_t codePoint) const
{
    const bool ascii = codePoint < asciiFontOf_.size();
    if (ascii && asciiFontOf_[codePoint] != -2)
        return asciiFontOf_[codePoint];
    if (auto it = fontOf_.find(codePoint); it != fontOf_.end())
        return it->second;
    int found = -1;
    for (int i = 0; i < static_cast<int>(files_.size()) && found < 0; ++i)
        if (TTF_Font* font = Font(i, kProbeSize); font && TTF_GlyphIsProvided32(font, codePoint))
            found = i;
    fontOf_.emplace(codePoint, found);
    if (ascii)
        asciiFontOf_[codePoint] = static_cast<signed char>(found);
    return found;
}

SdlFontChain::SizedFont* SdlFontChain::Sized(int index, int pixelSize) const
{
    const auto key = std::make_pair(index, pixelSize);
    if (auto it = sized_.find(key); it != sized_.end())
        return &it->second;
    TTF_Font* font = Font(index, pixelSize);
    if (!font)
        return nullptr;
    // Entries of a std::map stay where they are when others are added, so the returned pointer
    // remains valid while more sizes are cached.
    SizedFont& sized = sized_[key];
    sized.font = font;
    return &sized;
}

bool SdlFontChain::HasGlyph(char32_t codePoint) const
{
    return FontFor(codePoint) >= 0;
}

float SdlFontChain::Layout(std::string_view utf8, int pixelSize, std::vector<PlacedGlyph>& out) const
{
    out.clear();
    float pen = 0.0f;
    // FontFor does not return -2, so the first glyph always fetches its metrics.
    int sizedIndex = -2;
    SizedFont* sized = nullptr;
    int prevFont = -1;
    char32_t prev = 0;
    for (std::size_t at = 0; at < utf8.size();)
    {
        const char32_t cp = NextCodePoint(utf8, at);
        if (cp == '\n' || cp == '\r')
            continue;
        const int index = FontFor(cp);
        // Most lines are of one font: the last one's metrics serve until the font changes.
        if (index != sizedIndex)
        {
            sized = index >= 0 ? Sized(index, pixelSize) : nullptr;
            sizedIndex = index;
        }
        if (!sized)
        {
            // The insert succeeds once per code point, so the warning is not repeated until the
            // set is cleared.
            if (missing_.insert(cp).second)
                Log::Warning("no font of the chain has a glyph for U+{:04X}", static_cast<std::uint32_t>(cp));
            continue;
        }
        // Kerning applies only between glyphs of one font. With an advance of 10 and a kerning of
        // -1, the second glyph is placed at 9.
        if (index == prevFont)
        {
            const std::uint64_t pair = (static_cast<std::uint64_t>(prev) << 32) | cp;
            auto kern = sized->kerning.find(pair);
            if (kern == sized->kerning.end())
                kern =
                    sized->kerning.emplace(pair, TTF_GetFontKerningSizeGlyphs32(sized->font, prev, cp)).first;
            pen += static_cast<float>(kern->second);
        }
        auto advance = sized->advance.find(cp);
        if (advance == sized->advance.end())
        {
            int minX = 0, maxX = 0, minY = 0, maxY = 0, a = 0;
            TTF_GlyphMetrics32(sized->font, cp, &minX, &maxX, &minY, &maxY, &a);
            advance = sized->advance.emplace(cp, a).first;
        }
        out.push_back({index, cp, pen});
        pen += static_cast<float>(advance->second);
        prevFont = index;
        prev = cp;
    }
    return pen;
}

float SdlFontChain::MeasureWidth(std::string_view utf8, float fontSize) const
{
    const int size = PixelSize(fontSize);
    // Measured at the whole pixel size the text draws at, then scaled to the asked size.
    return Layout(utf8, size, scratch_) * fontSize / static_cast<float>(size);
}

// Taken from the first font alone, so line height does not depend on which fonts a text uses.
// Without that font it falls back to 1.2 times the size.
float SdlFontChain::LineHeight(float fontSize) const
{
    const int size = PixelSize(fontSize);
    TTF_Font* font = Font(0, size);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) * fontSize / static_cast<float>(size)
                : fontSize * 1.2f;
}

int SdlFontChain::Ascent(int index, int pixelSize) const
{
    TTF_Font* font = Font(index, pixelSize);
    return font ? TTF_FontAscent(font) : pixelSize;
}

float SdlFontChain::Ascent(float fontSize) const
{
    const int size = PixelSize(fontSize);
    return static_cast<float>(Ascent(0, size)) * fontSize / static_cast<float>(size);
}

} // namespace engine
