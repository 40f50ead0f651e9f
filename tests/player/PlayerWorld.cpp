/*
 * Builds the list of data tables that the hub fixture loads. HubWorld hands it to PlayerWorld,
 * whose constructor loads the tables through DataManager before it sets up the player.
 */
#include "PlayerWorld.h"

#include "data/BlessTable.h"
#include "data/CharacterTable.h"
#include "data/CollectionTable.h"
#include "data/DrawSummonTable.h"
#include "data/EquipmentTable.h"
#include "data/IdleRewardTable.h"
#include "data/MasteryTable.h"
#include "data/PartnerTable.h"
#include "data/RelicEnhanceTable.h"
#include "data/RelicTable.h"
#include "data/SkillTable.h"
#include "data/StageTable.h"
#include "data/StatusTable.h"
#include "data/TraitSynergyTable.h"
#include "data/TraitTable.h"
#include "data/TreasureTable.h"

namespace player_test
{

const TableRegistry& HubTables()
{
    // Filled by the lambda on the first call and shared from then on, so each HubWorld loads from
    // the same list and the returned reference outlives the single test.
    static const TableRegistry registry = []
    {
        TableRegistry tables;
        tables.Add<CharacterTable>();
        tables.Add<StageTable>();
        tables.Add<StatusTable>();
        tables.Add<SkillTable>();
        tables.Add<DrawSummonTable>();
        tables.Add<PartnerTable>();
        tables.Add<EquipmentTable>();
        tables.Add<RelicTable>();
        tables.Add<RelicEnhanceTable>();
        tables.Add<IdleRewardTable>();
        tables.Add<BlessTable>();
        tables.Add<TreasureTable>();
        tables.Add<TraitTable>();
        tables.Add<TraitSynergyTable>();
        tables.Add<MasteryTable>();
        tables.Add<CollectionTable>();
        return tables;
    }();
    return registry;
}

} // namespace player_test
