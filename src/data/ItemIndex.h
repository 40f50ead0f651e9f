#pragma once

#include "core/Enums.h"
#include "engine/OrderedMap.h"
#include "engine/Random.h"

#include <cstdint>
#include <string>
#include <vector>

class RawRow;

// Helpers shared by the summonable item tables (equipment, partners, skills): item indexes lie in
// 1 to 200, the range of the cached index texts the save keys use; grade lists are drawn from. The
// attendance and roulette rows, which the save keys by those texts too, read them here.
class ItemIndex
{
public:
    // The row key as an item index; outside 1 to 200 the row fails.
    static int64_t Read(const RawRow& row);
    // The cached index text of a row's index; outside 1 to 200 the row fails.
    static std::string Text(int64_t index, const RawRow& row);
    // A uniformly drawn entry of the grade's list; a grade without a list throws std::out_of_range.
    static int64_t Draw(const engine::OrderedMap<eGradeType, std::vector<int64_t>>& grades, eGradeType grade,
                        engine::Random& random);
};
