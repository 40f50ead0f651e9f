/*
 * Runs the picture and clip checks on shipped assets, whole and damaged, and compares the problem
 * text they return. Both tests hand a table of cases to one helper, which writes each case to a
 * temporary folder and calls the check on it.
 */
#include "engine/MediaCheck.h"

#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace
{

std::string ReadShipped(const char* relative)
{
    std::ifstream in(std::filesystem::path(IDLERPG_SOURCE_ASSETS) / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Case
{
    const char* name;
    std::string bytes;   // empty: no file
    const char* problem; // "" when the file is good
};

// Writes each case's bytes (none: no file) and checks the problem `check` finds.
template <size_t N>
void ExpectProblems(const Case (&cases)[N], const char* extension,
                    std::string (*check)(const std::filesystem::path&))
{
    const testing_support::TempDir dir("idlerpg-media-check");
    for (const Case& c : cases)
    {
        const std::filesystem::path file = dir.Path() / (std::string(c.name) + extension);
        if (!c.bytes.empty())
            dir.Write(file.filename(), c.bytes);
        const std::string problem = check(file);
        // Every text contains the empty string, so a good file needs an exact comparison instead
        // of a search.
        if (std::string(c.problem).empty())
            EXPECT_EQ(problem, "") << c.name;
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
    }
}

TEST(MediaCheck, APictureIsAPngThatDecodesInFull)
{
    const std::string png = ReadShipped("Sprite/UI/RedDot.png");
    // An unopened asset reads as empty, which the table would take for "no file"; stop here
    // instead.
    ASSERT_GT(png.size(), 64u);
    // A PNG starts with an 8-byte signature and a 25-byte IHDR chunk, 33 bytes in all. The width
    // follows the signature, the chunk length and the chunk type, so its top byte is at 8 + 4 + 4
    // = 16.
    std::string hugeHeader = png.substr(0, 33);
    hugeHeader[16] = '\x7f'; // width 0x7f00.... in the IHDR
    std::string flipped = png;
    // XOR with a nonzero value always changes the byte, while the file keeps its length.
    flipped[png.size() / 2] = static_cast<char>(flipped[png.size() / 2] ^ 0x55);
    const Case cases[] = {
        {"good", png, ""},
        {"missing", "", "no such file"},
        {"text", "just some text, no picture", "no PNG signature"},
        {"signature only", png.substr(0, 8), "no IHDR chunk first"},
        {"huge", hugeHeader, "has a picture size of"},
        {"truncated", png.substr(0, png.size() / 2), "does not decode as PNG"},
        {"corrupted", flipped, "does not decode as PNG"},
    };
    ExpectProblems(cases, ".png", &engine::MediaCheck::ImageProblem);
}

TEST(MediaCheck, AClipIsOggVorbisThatDecodesToItsEnd)
{
    const std::string ogg = ReadShipped("Sound/UI/Button_Tap.ogg");
    ASSERT_GT(ogg.size(), 256u);
    const Case cases[] = {
        {"good", ogg, ""},
        {"missing", "", "no such file"},
        {"picture", ReadShipped("Sprite/UI/RedDot.png"), "is not an Ogg Vorbis clip"},
        {"headers only", ogg.substr(0, 120), "is not an Ogg Vorbis clip"},
    };
    // A real clip cut after 120 bytes must get the same answer as a picture: a true beginning is
    // not enough.
    ExpectProblems(cases, ".ogg", &engine::MediaCheck::ClipProblem);
}

} // namespace
