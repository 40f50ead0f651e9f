#pragma once

#include "core/Enums.h"
#include "engine/Event.h"
#include "player/PlayerData.h"

#include <cstdint>
#include <map>

namespace Data
{
class CollectionData;
}

// The collection and its stat bonuses: every collection level raises one stat, in percent or by a
// flat amount as its row says. The stat formulas read the two sums.
class PlayerEncyclopedia : public PlayerData
{
public:
    explicit PlayerEncyclopedia(SnapshotDataProperty& owner);

    // Replays every saved collection level into the sums (from scratch, so a second call changes
    // nothing), then recomputes the combat power. The collection screen calls it when it is set up.
    void Initialize();
    // Stores the collection's level (replacing the old one or adding it), raises
    // OnCollectionLevelChanged and recomputes the combat power. The level may lie several levels
    // above the old one: the sum follows by the difference between the two.
    void SetLevel(const Data::CollectionData& data, std::int64_t level, bool IsCollectionAlreadyExist);

    // Summed percent bonus of each stat from the collection levels.
    std::map<eStatusType, double> PercentPlus_ValueContainer;
    // Summed flat bonus of each stat from the collection levels.
    std::map<eStatusType, double> Add_ValueContainer;
    // (collection, whether it had a level before); the module's own handler runs first.
    engine::Event<std::int64_t, bool> OnCollectionLevelChanged;

private:
    void OnCollectionLevelChangedMethod(std::int64_t index, bool existed);

    // The level whose bonus is in the sums, by collection.
    std::map<std::int64_t, std::int64_t> _appliedLevels;
};
