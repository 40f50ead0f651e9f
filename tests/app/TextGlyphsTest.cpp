#include "data/loader/RawTable.h"
#include "data/loader/TableDefect.h"
#include "engine/sdl/SdlFontChain.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace
{

// Every text the game ships, in each of its five languages, draws from the font chain without a
// missing glyph: no boxes in any language.
TEST(TextGlyphs, EveryLocalisedTextHasAGlyphForEachCharacter)
{
    engine::SdlFontChain fonts;
    std::string error;
    ASSERT_TRUE(fonts.Open(error)) << error;

    std::ifstream in(std::filesystem::path(IDLERPG_SOURCE_ASSETS) / "Database/LocalizingTable",
                     std::ios::binary);
    RawTable table;
    std::vector<TableDefect> defects;
    table.Parse({std::istreambuf_iterator<char>(in), {}}, "LocalizingTable", defects);
    ASSERT_TRUE(defects.empty());
    ASSERT_GT(table.RowCount(), 100u);

    std::vector<engine::SdlFontChain::PlacedGlyph> glyphs;
    int texts = 0;
    for (const char* language : {"KR", "EN", "JP", "CN1", "CN2"})
        for (std::size_t i = 0; i < table.RowCount(); ++i)
        {
            const RawRow row = table.GetRow(i);
            std::string text(row.GetText(language));
            // The loader writes commas inside quotes as "P!0"; they are commas on screen.
            for (std::size_t at; (at = text.find("P!0")) != std::string::npos;)
                text.replace(at, 3, ",");
            fonts.Layout(text, 20, glyphs);
            ++texts;
            for (char32_t c : fonts.missingGlyphs())
                ADD_FAILURE() << fmt::format("{} of row {} has no glyph for U+{:04X}: {}", language,
                                             row.GetInt("Index"), static_cast<std::uint32_t>(c), text);
            fonts.ClearMissingGlyphs();
        }
    EXPECT_GT(texts, 500);
    for (char32_t symbol : {U'▲', U'▼', U'∞', U'▶'})
        EXPECT_TRUE(fonts.HasGlyph(symbol));
}

} // namespace
