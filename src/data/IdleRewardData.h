#pragma once

#include "core/Enums.h"

class RawRow;

namespace Data
{

// What a minute of idle time earns at the stages that name this row.
struct IdleRewardData
{
    explicit IdleRewardData(const RawRow& row);

    // Gold per minute; also the unit of every Coin reward granted at such a stage.
    double GoldReward;
    // The grade of the equipment that idle time draws.
    eGradeType EquipReward;
    // Trait points per minute.
    double TraitReward;
};

} // namespace Data
