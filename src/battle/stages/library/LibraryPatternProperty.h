#pragma once

#include "core/ClientConst.h"
#include "core/Enums.h"

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

// One shelf of the library: five lines of eight block codes and, while it is played, the HP of each
// block by block number (line * 8 + position). In the pattern being played a broken block's code
// becomes BrokenCode; the pattern list itself is never changed.
class LibraryPatternProperty
{
public:
    static constexpr int LineCount = 5;
    static constexpr int BoxCount = ClientConst::LibraryBoxCountInLine;
    static constexpr int BlockCount = LineCount * BoxCount;
    static constexpr std::int64_t BrokenCode = 255;
    using Line = std::array<std::int64_t, BoxCount>;

    LibraryPatternProperty() = default;

    // The kind of a line's code: 1 to 11 keep their value, 0 is Empty, anything else END.
    static eLibraryBlockType GetBlockType(std::int64_t code);
    // The HP a block of a code starts with.
    static std::int64_t InitialHP(std::int64_t code);
    // One entry of the pattern file at position `position` of its list; a member that is missing,
    // of the wrong type or out of range throws LibraryPatternError naming the entry and member.
    static LibraryPatternProperty FromJson(const nlohmann::json& entry, int position);

    bool IsCompleted() const { return CurrentAliveBlocksCount <= 0; }
    // The codes of line 0 (FirstLine) to 4 (FifthLine).
    Line& Codes(int line);
    const Line& Codes(int line) const;
    // Every block at its starting HP, all 40 alive.
    void ResetHP();

    std::int32_t ID = 0;
    Line FirstLine{};
    Line SecondLine{};
    Line ThirdLine{};
    Line FourthLine{};
    Line FifthLine{};
    std::int32_t CurrentAliveBlocksCount = 0;
    std::vector<std::int64_t> BlockHPDatas;
};

class LibraryPatternError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
