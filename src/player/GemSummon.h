#pragma once

#include "core/Enums.h"
#include "player/SummonResultStruct.h"

#include <cstdint>
#include <optional>
#include <vector>

class SnapshotDataProperty;

// A summon paid with gems, the same from the store's cards and from the summon result's
// summon-again buttons: the gems are taken, the items drawn with summon experience, and the season
// pass counts them.
class GemSummon
{
public:
    // None, and nothing taken, when the gems are below `cost` or the kind is not summoned.
    static std::optional<std::vector<SummonResultStruct>> Draw(SnapshotDataProperty& owner, eSummonType type,
                                                               std::int64_t cost, int count);
    // The season-pass mission a summon of the kind counts for.
    static eSeasonQuestMissionType Mission(eSummonType type);
};
