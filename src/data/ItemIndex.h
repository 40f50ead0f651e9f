#pragma once

#include "core/Enums.h"
#include "engine/OrderedMap.h"
#include "engine/Random.h"

#include <cstdint>
#include <vector>

class RawRow;

// Helpers shared by the summonable item tables (equipment, partners, skills): item indexes lie in
// 1 to 200, the range of the cached index texts the save keys use; grade lists are drawn from.
class ItemIndex
{
public:
    // The row key as an item index; outside 1 to 200 the row fails.
    static int64_t Read(const RawRow& row);
    // A uniformly drawn entry of the grade's list; a grade without a list throws std::out_of_range.
    static int64_t Draw(const engine::OrderedMap<eGradeType, std::vector<int64_t>>& grades, eGradeType grade,
                        engine::Random& random);
};
