/*
 * Turns one JSON entry into a checked shelf and derives the starting HP of its blocks from their
 * codes. Loading fills only the ID and codes; ResetHP must follow before the shelf is played,
 * since until then the HP list is empty and the alive count is 0.
 */
#include "battle/stages/library/LibraryPatternProperty.h"

#include <string>
#include <utility>

namespace
{

// Same order as the cases of Codes(), so one index picks both the JSON member and its array.
constexpr const char* kLineNames[LibraryPatternProperty::LineCount] = {"FirstLine", "SecondLine", "ThirdLine",
                                                                       "FourthLine", "FifthLine"};
constexpr std::int64_t kHighestCode = 11;

} // namespace

eLibraryBlockType LibraryPatternProperty::GetBlockType(std::int64_t code)
{
    if (code >= 0 && code <= kHighestCode)
        return static_cast<eLibraryBlockType>(code);
    return eLibraryBlockType::END;
}

// Empty falls to the default as well, so a block of code 0 has 1 HP and must be broken like the
// others.
std::int64_t LibraryPatternProperty::InitialHP(std::int64_t code)
{
    switch (GetBlockType(code))
    {
    case eLibraryBlockType::AdvancedClassBook:
        return 3;
    case eLibraryBlockType::MiddleClassBook:
        return 2;
    default:
        return 1;
    }
}

LibraryPatternProperty LibraryPatternProperty::FromJson(const nlohmann::json& entry, int position)
{
    const std::string where = "library pattern " + std::to_string(position);
    if (!entry.is_object())
        throw LibraryPatternError(where + ": not an object");
    LibraryPatternProperty pattern;
    const auto id = entry.find("ID");
    // The type is tested before get, because json throws its own exception for a string, which a
    // handler of LibraryPatternError would miss.
    if (id == entry.end() || !id->is_number_integer())
        throw LibraryPatternError(where + ": \"ID\" missing or not an integer");
    // Keeping ID equal to position lets a saved ID index the pattern list directly.
    if (id->get<std::int64_t>() != position)
        throw LibraryPatternError(where + ": \"ID\" is " + std::to_string(id->get<std::int64_t>()) +
                                  ", not its position in the list");
    pattern.ID = position;
    for (int line = 0; line < LineCount; ++line)
    {
        const auto member = entry.find(kLineNames[line]);
        if (member == entry.end() || !member->is_array() || member->size() != BoxCount)
            throw LibraryPatternError(where + ": \"" + kLineNames[line] + "\" is not an array of " +
                                      std::to_string(BoxCount) + " codes");
        Line& codes = pattern.Codes(line);
        for (int p = 0; p < BoxCount; ++p)
        {
            const nlohmann::json& code = (*member)[static_cast<std::size_t>(p)];
            if (!code.is_number_integer() || code.get<std::int64_t>() < 0 ||
                code.get<std::int64_t>() > kHighestCode)
                throw LibraryPatternError(where + ": \"" + kLineNames[line] + "\"[" + std::to_string(p) +
                                          "] is not a block code 0 to " + std::to_string(kHighestCode));
            codes[static_cast<std::size_t>(p)] = code.get<std::int64_t>();
        }
    }
    return pattern;
}

LibraryPatternProperty::Line& LibraryPatternProperty::Codes(int line)
{
    // The cast is legal because this overload runs only on a non-const object.
    return const_cast<Line&>(std::as_const(*this).Codes(line));
}

const LibraryPatternProperty::Line& LibraryPatternProperty::Codes(int line) const
{
    // Lines outside 0 to 3 all give FifthLine, so callers must keep the range themselves.
    switch (line)
    {
    case 0:
        return FirstLine;
    case 1:
        return SecondLine;
    case 2:
        return ThirdLine;
    case 3:
        return FourthLine;
    default:
        return FifthLine;
    }
}

// Needs the original codes: a BrokenCode maps to END and would come back with 1 HP. As each code
// gives at least 1 HP, the alive count is the full BlockCount.
void LibraryPatternProperty::ResetHP()
{
    BlockHPDatas.clear();
    BlockHPDatas.reserve(BlockCount);
    for (int line = 0; line < LineCount; ++line)
        for (const std::int64_t code : Codes(line))
            BlockHPDatas.push_back(InitialHP(code));
    CurrentAliveBlocksCount = BlockCount;
}
