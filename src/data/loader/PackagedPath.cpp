/*
 * Checks and transforms resource paths purely as text, without touching the file system. Read
 * passes a cell through Problem and fails the row with the reason it returns. ReplacePng and Hash
 * do no such check.
 */
#include "data/loader/PackagedPath.h"

#include "data/loader/RawRow.h"

#include <algorithm>
#include <fmt/format.h>

std::string PackagedPath::Problem(std::string_view path)
{
    if (path.empty())
        return "empty resource path";
    for (const char c : path)
    {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return fmt::format("resource path \"{}\" contains a control character", path);
        if (c == '\\')
            return fmt::format("resource path \"{}\" contains '\\'; use '/' separators", path);
    }
    if (path.front() == '/' || (path.size() > 1 && path[1] == ':'))
        return fmt::format("resource path \"{}\" is absolute; paths are relative to the assets folder", path);
    size_t start = 0;
    // The limit is inclusive so that a trailing slash is noticed: for "a/" the second pass starts
    // at 2, the path's size, and finds an empty segment.
    while (start <= path.size())
    {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty())
            return fmt::format("resource path \"{}\" has an empty segment", path);
        if (segment == "." || segment == "..")
            return fmt::format("resource path \"{}\" contains \"{}\"; paths stay inside the assets folder",
                               path, segment);
        start = end + 1;
    }
    return {};
}

std::string PackagedPath::Read(const RawRow& row, std::string_view column)
{
    const std::string_view cell = row.GetText(column);
    if (std::string problem = Problem(cell); !problem.empty())
        row.Fail(column, std::move(problem));
    return std::string(cell);
}

std::string PackagedPath::ReplacePng(std::string_view path, std::string_view replacement)
{
    constexpr std::string_view png = ".png";
    std::string result;
    size_t start = 0;
    while (true)
    {
        const size_t found = path.find(png, start);
        if (found == std::string_view::npos)
        {
            result += path.substr(start);
            return result;
        }
        // The search goes on behind the match in the source, so a replacement that itself contains
        // ".png" is not replaced again. Matches count anywhere: "a.png" with "_g.png" gives
        // "a_g.png".
        result += path.substr(start, found - start);
        result += replacement;
        start = found + png.size();
    }
}

int32_t PackagedPath::Hash(std::string_view path)
{
    uint32_t hash = 2166136261u;
    for (const char c : path)
    {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // Unsigned arithmetic wraps by definition; the result is then reinterpreted, so keys can be
    // negative.
    return static_cast<int32_t>(hash);
}
