/*
 * Loads the treasure rows into one owning map and builds lookups beside it: by index text and by
 * kind, both pointing into that map, and the kinds' icon paths. OnLoad goes through the rows once,
 * checks how they are grouped, and binds skill objects to treasures, from the skill table or by
 * class name. CheckReferences tests the filled maps against fixed indexes and other tables. The
 * equip and ownership queries read only the current save, where a slot is the kind minus one and 0
 * means empty.
 */
#include "data/TreasureTable.h"

#include "data/ProgressSaveView.h"
#include "data/RelicEnhanceTable.h"
#include "data/SkillTable.h"
#include "data/TreasureIndexesContainer.h"
#include "data/loader/DataManager.h"
#include "data/loader/PackagedPath.h"
#include "data/loader/ReferenceCheck.h"

#include <algorithm>
#include <fmt/format.h>

namespace
{

// Slots are 0-based while kinds start at 1, so kind 6 is slot 5 and slot 6 is refused.
constexpr bool IsSlot(int slot)
{
    return slot >= 0 && slot < TreasureTable::SlotCount;
}

// Treasures that must exist without a skill key: their skills are made by class name.
constexpr std::array<std::int64_t, 3> NamedSkillTreasures{TreasureIndexesContainer::ThrowWeaponTreasure,
                                                          TreasureIndexesContainer::CurseTreasure,
                                                          TreasureIndexesContainer::SuicideBomber};

} // namespace

const Data::TreasureData* TreasureTable::Item(std::int64_t index) const
{
    const auto found = _treausreDic.find(index);
    return found == _treausreDic.end() ? nullptr : &found->second;
}

const Data::TreasureData* TreasureTable::Item(std::string_view index) const
{
    const auto found = _treausreDicStringKey.find(std::string(index));
    return found == _treausreDicStringKey.end() ? nullptr : found->second;
}

const TreasureTable::TypeArray* TreasureTable::Item(eTreasureType type) const
{
    const auto found = _treasureDatasByTypeDic.find(type);
    return found == _treasureDatasByTypeDic.end() ? nullptr : &found->second;
}

const std::string* TreasureTable::GetTreasureEnabledTagIconPath(eTreasureType type) const
{
    const auto found = _treasureEnabledTagIcons.find(type);
    return found == _treasureEnabledTagIcons.end() ? nullptr : &found->second;
}

// Looks through all slots whatever the treasure's kind. An index of 0 matches when a slot is
// empty, so the answer is about a treasure only for a nonzero index.
bool TreasureTable::IsEquippedCertainTreasure(std::int64_t treasureIndex) const
{
    const auto& slots = ProgressSaveView::Current().SelectTreasureArray();
    return std::find(slots.begin(), slots.end(), treasureIndex) != slots.end();
}

bool TreasureTable::IsEquippedCertainTreasure(eTreasureType type, std::int64_t treasureIndex) const
{
    return IsEquippedCertainTreasure(static_cast<int>(type) - 1, treasureIndex);
}

bool TreasureTable::IsEquippedCertainTreasure(int typeInt, std::int64_t treasureIndex) const
{
    // The slot is tested first because GetEquippedIndexByType gives 0 for a slot that does not
    // exist: slot 6 compared with treasure 0 would otherwise count as equipped.
    return IsSlot(typeInt) && GetEquippedIndexByType(typeInt) == treasureIndex;
}

bool TreasureTable::IsEquippedAnyTreasure(int typeInt) const
{
    // Needs no range test of its own, since a slot out of range reads as 0, the same as an empty
    // one.
    return GetEquippedIndexByType(typeInt) != 0;
}

bool TreasureTable::IsEquippedAnyTreasure(eTreasureType type) const
{
    return IsEquippedAnyTreasure(static_cast<int>(type) - 1);
}

std::int64_t TreasureTable::GetEquippedIndexByType(int typeInt) const
{
    // The range test must come before the subscript: a kind of 0 arrives here as slot -1, which
    // the cast to size_t would turn into a huge offset.
    return IsSlot(typeInt) ? ProgressSaveView::Current().SelectTreasureArray()[static_cast<size_t>(typeInt)]
                           : 0;
}

bool TreasureTable::TreasureExists_In_Inventory(std::int64_t index) const
{
    // The save keys its levels by decimal text, so treasure 9 is looked up as "9". Being in the
    // dictionary is what counts as owned, whatever level is stored.
    return ProgressSaveView::Current().TreasureLevelDictionary().contains(std::to_string(index));
}

bool TreasureTable::TreasureExists_In_Inventory_TryGetLevel(std::int64_t index, std::int64_t& level) const
{
    return TreasureExists_In_Inventory_TryGetLevel(std::to_string(index), level);
}

bool TreasureTable::TreasureExists_In_Inventory_TryGetLevel(std::string_view indexToString,
                                                            std::int64_t& level) const
{
    const auto& levels = ProgressSaveView::Current().TreasureLevelDictionary();
    const auto found = levels.find(std::string(indexToString));
    // The level is overwritten on both paths, so a caller's earlier value does not survive a miss.
    level = found == levels.end() ? -1 : found->second;
    return found != levels.end();
}

void TreasureTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"Index", "Type", "NameKey", "InfoKey", "EffectOwnKey", "SkillKey", "IconPath",
                         "Coefficient", "EffectOwn", "EnhancedCostBronze", "EnhancedCostSilver",
                         "EnhancedCostGold", "EnabledTagIconPath"}))
        return;
    eTreasureType previousType = eTreasureType::End;
    // Null while the rows of a broken kind block are skipped (its first bad row was reported).
    TypeArray* current = nullptr;
    size_t slot = 0;
    ForEachRow(
        [&](const RawRow& row)
        {
            Data::TreasureData data(row);
            // These treasures get their skill after the loop, so a skill key here would give one
            // treasure two skills. Fail leaves the callback, so nothing of the row has been stored
            // when it is refused.
            if (std::find(NamedSkillTreasures.begin(), NamedSkillTreasures.end(), data.Index) !=
                    NamedSkillTreasures.end() &&
                data.HasTableSkill())
                row.Fail("SkillKey", fmt::format("treasure {} has a skill of its own and takes no skill key",
                                                 data.Index));
            if (_treausreDicStringKey.contains(data.IndexToString))
                row.Fail("Index", fmt::format("treasure {} is already in the table", data.Index));
            // A change of kind opens a block. With kinds in the order 1, 1, 2, 1 the fourth row
            // finds kind 1 already present, so current becomes null and the row fails; further
            // rows of kind 1 directly after it are dropped without another report.
            if (data.Type != previousType)
            {
                previousType = data.Type;
                slot = 0;
                const auto [it, added] = _treasureDatasByTypeDic.emplace(data.Type, TypeArray{});
                current = added ? &it->second : nullptr;
                if (!added)
                    row.Fail("Type", fmt::format("the rows of treasure kind {} must form one block",
                                                 static_cast<int>(data.Type)));
                _treasureEnabledTagIcons[data.Type] = PackagedPath::Read(row, "EnabledTagIconPath");
            }
            if (!current)
                return;
            // Slots run from 0 to 3, so a fifth row fails here. Clearing current first makes a
            // sixth row of the block leave quietly at the test above.
            if (slot >= TreasuresPerType)
            {
                current = nullptr;
                row.Fail("Type", fmt::format("treasure kind {} has more than {} treasures",
                                             static_cast<int>(data.Type), TreasuresPerType));
            }
            // The lookups and the skill binding need the address of the row inside the map, not of
            // the local data, which is moved from here. The map must therefore keep its elements
            // in place as later rows are added.
            const Data::TreasureData& stored = _treausreDic.emplace(row.Key(), std::move(data)).first->second;
            _treausreDicStringKey.emplace(stored.IndexToString, &stored);
            (*current)[slot++] = &stored;
            if (stored.HasTableSkill())
                CloneSkillInstanceFromSkillTable(row, stored);
        });
    for (const std::int64_t index : NamedSkillTreasures)
    {
        if (!Item(index))
            AddDefect(
                TableDefect{_tableName, 0, std::nullopt, "Index",
                            fmt::format("treasure {} is missing; its skill is made by class name", index)});
    }
    // The coefficient of the curse treasure is its cooldown.
    CreateCustomSkillInstacne(TreasureIndexesContainer::CurseTreasure, CurseSkillClass,
                              ContentBasedSkillParameter(true));
    CreateCustomSkillInstacne(TreasureIndexesContainer::SuicideBomber, SuicideBomberSkillClass,
                              ContentBasedSkillParameter(true, SuicideBomberCooltime));
    CreateCustomSkillInstacne(TreasureIndexesContainer::ThrowWeaponTreasure, ThrowWeaponSkillClass,
                              ContentBasedSkillParameter(true, ThrowWeaponCooltime));
}

void TreasureTable::CloneSkillInstanceFromSkillTable(const RawRow& row, const Data::TreasureData& treasure)
{
    _treasureWithSkills.AddFromSkillTable(row, treasure, treasure.SkillKey);
}

void TreasureTable::CreateCustomSkillInstacne(std::int64_t index, std::string_view className,
                                              ContentBasedSkillParameter parameter)
{
    // Item gives null here when the treasure is missing from the table. A defect returned by
    // AddNamed is recorded and loading goes on.
    if (auto defect = _treasureWithSkills.AddNamed(_tableName, index, Item(index), className, parameter))
        AddDefect(std::move(*defect));
}

void TreasureTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    for (int type = 1; type <= SlotCount; ++type)
    {
        const TypeArray* treasures = Item(static_cast<eTreasureType>(type));
        // Arrays fill from slot 0 without gaps, so the last slot alone tells whether a kind is
        // complete: three rows leave slot 3 null.
        if (!treasures || !treasures->back())
            check.FailTable("Type",
                            fmt::format("treasure kind {} needs {} treasures", type, TreasuresPerType));
    }
    for (const std::int64_t index : TreasureIndexesContainer::AllNamedIndexes)
    {
        if (!Item(index))
            check.FailTable("Index",
                            fmt::format("treasure {}, which the game names, is not in the table", index));
    }
    // The curse treasure casts the skill table's curse.
    const SkillTable* skills = DataManager::Find<SkillTable>();
    if (skills && !skills->Item(SkillTable::WitchCurseSkillIndex))
        check.Fail(TreasureIndexesContainer::CurseTreasure, "Index",
                   fmt::format("the curse treasure casts skill {}, which is not in the skill table",
                               SkillTable::WitchCurseSkillIndex));
    // The giant skeleton that the bone treasure brings is a partner-table row.
    const TableBase* partners = DataManager::Find(eTableName::PartnerTable);
    if (partners && !partners->GetDataDic().Contains(TreasureIndexesContainer::GiantSkeletonSpawnIndex))
        check.Fail(TreasureIndexesContainer::StageGiantSkeletonSpawn, "Index",
                   fmt::format("the giant skeleton, partner {}, is not in the partner table",
                               TreasureIndexesContainer::GiantSkeletonSpawnIndex));
    const std::int64_t highest = static_cast<std::int64_t>(RelicEnhanceTable::Relic_Array_Row_Length);
    for (const auto& [key, treasure] : _treausreDic)
    {
        // Rows are stored under the row key, while the text lookup uses the row's own index text,
        // so the two lookups agree only if key and index are the same.
        if (treasure.Index != key)
            check.Fail(key, "Index", fmt::format("the index {} differs from the row key", treasure.Index));
        const int type = static_cast<int>(treasure.Type);
        if (type < 1 || type > SlotCount)
            check.Fail(key, "Type", "the treasure kind must be 1 to 6");
        check.Text(key, "NameKey", treasure.NameKey);
        check.Text(key, "InfoKey", treasure.InfoKey);
        check.Text(key, "EffectOwnKey", treasure.EffectOwnKey);
        check.Formula(key, "Coefficient", 1, highest, treasure.GetCoefficientFormula());
        check.Formula(key, "EffectOwn", 1, highest, treasure.GetEffectOwnFormula());
        for (int i = 0; i < static_cast<int>(treasure.EnhanceCostFormulas().size()); ++i)
        {
            const std::string_view column = Data::TreasureData::EnhanceCostFormulaString(i, treasure.Type);
            // An empty name means that this cost has no column for the kind, so there is no cell
            // to check.
            if (column.empty())
                continue;
            const auto& formula = treasure.EnhanceCostFormulas()[static_cast<size_t>(i)];
            check.Formula(key, column, 1, highest, formula);
        }
    }
}
