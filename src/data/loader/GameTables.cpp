/*
 * Hands every table class of the game to a TableRegistry, one Add call per class, so that code
 * working with the registry need not name the tables itself. Each class is passed as a template
 * argument rather than as an object, which is why its header has to be included here. The includes
 * and the Add calls form two lists that must match: a new table needs an entry in both. The
 * includes are sorted by name, while the calls keep related tables side by side.
 */
#include "data/loader/TableRegistry.h"

// One line per table class of the game; the load order itself is DataManager's.
#include "data/AttendanceTable.h"
#include "data/BlessTable.h"
#include "data/CharacterSkillTable.h"
#include "data/CharacterTable.h"
#include "data/CollectionTable.h"
#include "data/ContentsTable.h"
#include "data/CouponTable.h"
#include "data/DailyQuestTable.h"
#include "data/DialogueTable.h"
#include "data/DrawSummonTable.h"
#include "data/DungeonTable.h"
#include "data/EffectTable.h"
#include "data/EquipmentTable.h"
#include "data/GuideTable.h"
#include "data/IdleRewardTable.h"
#include "data/LocalizingTable.h"
#include "data/MasteryTable.h"
#include "data/MonsterTable.h"
#include "data/OpeningTable.h"
#include "data/PartnerTable.h"
#include "data/PlunderLevelTable.h"
#include "data/PlunderQuestTable.h"
#include "data/PlunderTable.h"
#include "data/PurchasingTable.h"
#include "data/QuestTable.h"
#include "data/RelicEnhanceTable.h"
#include "data/RelicTable.h"
#include "data/ResearchTable.h"
#include "data/RouletteTable.h"
#include "data/SeasonQuestTable.h"
#include "data/SeasonRewardTable.h"
#include "data/SeasonTable.h"
#include "data/SkillTable.h"
#include "data/SoundTable.h"
#include "data/StageTable.h"
#include "data/StatusTable.h"
#include "data/StoryTable.h"
#include "data/TraitSynergyTable.h"
#include "data/TraitTable.h"
#include "data/TreasureTable.h"
#include "data/UIMaskTable.h"

// Works only on the registry passed in and keeps no state of its own, so the result depends on
// what that registry already holds. It neither reads nor checks table data.
void TableRegistry::AddGameTables(TableRegistry& registry)
{
    // A class left out of this list still compiles, so a forgotten line gives no build error here.
    // Adding or removing a table changes one line and leaves the others as they are.
    registry.Add<CharacterTable>();
    registry.Add<MonsterTable>();
    registry.Add<StageTable>();
    registry.Add<StatusTable>();
    registry.Add<SoundTable>();
    registry.Add<EffectTable>();
    registry.Add<LocalizingTable>();
    registry.Add<SkillTable>();
    registry.Add<DrawSummonTable>();
    registry.Add<PartnerTable>();
    registry.Add<EquipmentTable>();
    registry.Add<ContentsTable>();
    registry.Add<CharacterSkillTable>();
    registry.Add<StoryTable>();
    registry.Add<DungeonTable>();
    registry.Add<TraitTable>();
    registry.Add<TraitSynergyTable>();
    registry.Add<RelicTable>();
    registry.Add<RelicEnhanceTable>();
    registry.Add<MasteryTable>();
    registry.Add<CollectionTable>();
    registry.Add<TreasureTable>();
    registry.Add<ResearchTable>();
    registry.Add<PlunderTable>();
    registry.Add<PlunderLevelTable>();
    registry.Add<PlunderQuestTable>();
    registry.Add<AttendanceTable>();
    registry.Add<BlessTable>();
    registry.Add<CouponTable>();
    registry.Add<DailyQuestTable>();
    registry.Add<IdleRewardTable>();
    registry.Add<PurchasingTable>();
    registry.Add<RouletteTable>();
    registry.Add<SeasonTable>();
    registry.Add<SeasonQuestTable>();
    registry.Add<SeasonRewardTable>();
    registry.Add<QuestTable>();
    registry.Add<DialogueTable>();
    registry.Add<GuideTable>();
    registry.Add<UIMaskTable>();
    registry.Add<OpeningTable>();
}
