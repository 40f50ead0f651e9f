/*
 * Holds item indexes to the range of the cached number texts and draws an index from a grade's
 * list. Text tests the range before it asks for the cached text, so LongToString is not called
 * with an index outside it.
 */
#include "data/ItemIndex.h"

#include "core/ClientConst.h"
#include "data/loader/RawRow.h"

#include <fmt/format.h>
#include <stdexcept>

int64_t ItemIndex::Read(const RawRow& row)
{
    const int64_t index = row.Key();
    if (!ClientConst::HasLongToString(index))
        row.Fail("Index",
                 fmt::format("item index {} is outside 1 to {}", index, ClientConst::NumberCacheSize));
    return index;
}

std::string ItemIndex::Text(int64_t index, const RawRow& row)
{
    if (!ClientConst::HasLongToString(index))
        row.Fail("Index", fmt::format("index {} lies outside 1 to {}", index, ClientConst::NumberCacheSize));
    return ClientConst::LongToString(index);
}

int64_t ItemIndex::Draw(const engine::OrderedMap<eGradeType, std::vector<int64_t>>& grades, eGradeType grade,
                        engine::Random& random)
{
    const auto found = grades.find(grade);
    if (found == grades.end() || found->second.empty())
        throw std::out_of_range(fmt::format("no item of grade {} to draw", static_cast<int32_t>(grade)));
    const std::vector<int64_t>& indexes = found->second;
    // The size itself is no valid position, so the draw relies on Range leaving out its upper
    // bound: three indexes give positions 0 to 2.
    return indexes[static_cast<size_t>(random.Range(0, static_cast<int>(indexes.size())))];
}
