/*
 * Loads the relic rows and answers questions about them, some from the table alone and some
 * against the current save. OnLoad stores each row by index, files a pointer to it under its kind
 * and, when the row names a skill, creates that skill. Ownership and equipment are not cached:
 * each query reads ProgressSaveView again, where owned relics are keyed by index as text and
 * equipped ones sit in an array with one slot per kind. The drawable view starts from all rows and
 * takes out the owned ones.
 */
#include "data/RelicTable.h"

#include "core/ClientConst.h"
#include "core/Culture.h"
#include "data/ProgressSaveView.h"
#include "data/RelicDataComparer.h"
#include "data/RelicEnhanceTable.h"
#include "data/RelicIndexesContainer.h"
#include "data/SkillTable.h"
#include "data/loader/DataManager.h"
#include "data/loader/PackagedPath.h"
#include "data/loader/ReferenceCheck.h"
#include "engine/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace
{

constexpr bool IsRelicType(std::int64_t type)
{
    return type >= 1 && type < static_cast<std::int64_t>(eRelicType::End);
}

} // namespace

const Data::RelicData* RelicTable::Item(std::int64_t index) const
{
    const auto found = _relicDic.find(index);
    return found == _relicDic.end() ? nullptr : &found->second;
}

const RelicTable::TypeArray* RelicTable::Item(eRelicType type) const
{
    const auto found = _relicDatasByType_Dic.find(type);
    return found == _relicDatasByType_Dic.end() ? nullptr : &found->second;
}

const std::string* RelicTable::GetRelicDisabledIconPath(eRelicType type) const
{
    const auto found = _relicIcons.find(type);
    return found == _relicIcons.end() ? nullptr : &found->second.disabled;
}

const std::string* RelicTable::GetRelicEnabledTagIconPath(eRelicType type) const
{
    const auto found = _relicIcons.find(type);
    return found == _relicIcons.end() ? nullptr : &found->second.enabledTag;
}

bool RelicTable::IsEquippedRelic(std::int64_t index) const
{
    const auto& slots = ProgressSaveView::Current().SelectRelicArray();
    return std::find(slots.begin(), slots.end(), index) != slots.end();
}

std::int64_t RelicTable::GetEquippedIndexByType(eRelicType type) const
{
    return GetEquippedIndexByType(static_cast<int>(type));
}

std::int64_t RelicTable::GetEquippedIndexByType(int type) const
{
    // The guard protects the subtraction below: kind 1 reads slot 0 and kind 7 reads slot 6, while
    // kind 0 would wrap round to a huge array position.
    if (!IsRelicType(type))
        return -1;
    return ProgressSaveView::Current().SelectRelicArray()[static_cast<size_t>(type - 1)];
}

bool RelicTable::RelicExists_In_Inventory(std::int64_t index) const
{
    return ProgressSaveView::Current().RelicLevelDictionary().contains(std::to_string(index));
}

bool RelicTable::RelicExists_In_Inventory(std::int64_t index, std::int64_t& level) const
{
    const auto& levels = ProgressSaveView::Current().RelicLevelDictionary();
    const auto found = levels.find(std::to_string(index));
    // Written on both paths, so the caller's old value does not survive: an unowned relic gives -1
    // and false.
    level = found == levels.end() ? -1 : found->second;
    return found != levels.end();
}

bool RelicTable::RelicExist_But_Not_Equipped(std::int64_t index) const
{
    if (!RelicExists_In_Inventory(index))
        return false;
    const Data::RelicData* row = Item(index);
    // An owned index without a row has no kind to look up and counts as not equipped.
    return !row || GetEquippedIndexByType(row->Type) != index;
}

bool RelicTable::RelicExist_But_Not_Equipped(eRelicType type, std::int64_t index) const
{
    // A kind outside 1 to 7 gives -1 as its equipped relic, so an owned relic with a positive
    // index then counts as not equipped.
    return RelicExists_In_Inventory(index) && GetEquippedIndexByType(type) != index;
}

bool RelicTable::TargetTypeRelicExist_In_Inventory(eRelicType type) const
{
    for (const auto& [key, level] : ProgressSaveView::Current().RelicLevelDictionary())
    {
        (void)level;
        const auto index = Culture::ParseLong(key);
        const Data::RelicData* row = index ? Item(*index) : nullptr;
        if (row && row->Type == type)
            return true;
    }
    return false;
}

// The returned reference is to a member that each call clears and refills, so a caller holding it
// from earlier sees the lists change. The entries point into _relicDic.
const ::DrawableRelicDatasConfiguration& RelicTable::DrawableRelicDatasConfiguration()
{
    ::DrawableRelicDatasConfiguration& drawable = _drawableDatas;
    drawable.DrawableDatas.clear();
    for (const auto& [index, row] : _relicDic)
    {
        (void)index;
        drawable.DrawableDatas.push_back(&row);
    }
    const RelicDataComparer comparer;
    const auto before = [&](const Data::RelicData* a, const Data::RelicData* b)
    { return comparer.Compare(*a, *b) < 0; };
    bool anyOwned = false;
    // End remains the answer only when the save owns no relic of this table. It is larger than the
    // real kinds, so anyOwned lets the first owned relic replace it; owned kinds 2, 5 and 3 end
    // with 5.
    eRelicType highest = eRelicType::End;
    for (const auto& [key, level] : ProgressSaveView::Current().RelicLevelDictionary())
    {
        (void)level;
        const auto index = Culture::ParseLong(key);
        const Data::RelicData* row = index ? Item(*index) : nullptr;
        if (!row)
        {
            engine::Log::Warning("the save owns relic \"{}\", which is not in the relic table; it is skipped",
                                 key);
            continue;
        }
        auto& list = drawable.DrawableDatas;
        // Removing rows leaves the list sorted, so bisection keeps working through the loop.
        // lower_bound gives only the place where the row would stand, so the entry there must
        // still be compared before it is erased.
        const auto at = std::lower_bound(list.begin(), list.end(), row, before);
        if (at != list.end() && comparer.Equals(**at, *row))
            list.erase(at);
        if (!anyOwned || row->Type > highest)
            highest = row->Type;
        anyOwned = true;
    }
    drawable.HighestType_Among_Holdings = highest;
    drawable.DrawableDatasByType.clear();
    for (const Data::RelicData* row : drawable.DrawableDatas)
        drawable.DrawableDatasByType[row->Type].push_back(row);
    return drawable;
}

void RelicTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"Index", "Type", "NameKey", "InfoKey", "SkillKey", "IconPath", "Coefficient",
                         "DisableIconPath", "EnabledTagIconPath"}))
        return;
    eRelicType previousType = eRelicType::End;
    // Null while the rows of a broken kind block are skipped (its first bad row was reported).
    TypeArray* current = nullptr;
    size_t slot = 0;
    std::int64_t previousIndex = 0;
    // Spares the first row the order check, as it has no predecessor. After that equal indexes
    // fail too, so 4, 5, 5 is refused at its third row.
    bool first = true;
    ForEachRow(
        [&](const RawRow& row)
        {
            Data::RelicData data(row);
            // The drawable view finds owned relics by bisection.
            if (!first && data.Index <= previousIndex)
                row.Fail("Index", fmt::format("relic rows must be in ascending index order; {} follows {}",
                                              data.Index, previousIndex));
            first = false;
            previousIndex = data.Index;
            // These two relics get their skills by class name after the row loop, so a skill key
            // here would ask for a second skill for the same relic.
            if ((data.Index == RelicIndexesContainer::InvincibleRelic ||
                 data.Index == RelicIndexesContainer::RandomMysticRelic) &&
                data.HasTableSkill())
                row.Fail("SkillKey",
                         fmt::format("relic {} has a skill of its own and takes no skill key", data.Index));
            if (data.Type != previousType)
            {
                previousType = data.Type;
                slot = 0;
                // An existing kind's array is left untouched, so a kind that returns after another
                // one, as in 1, 2, 1, leaves current null and its rows are skipped.
                const auto [it, added] = _relicDatasByType_Dic.emplace(data.Type, TypeArray{});
                current = added ? &it->second : nullptr;
                if (!added)
                    row.Fail("Type", fmt::format("the rows of relic kind {} must form one block",
                                                 static_cast<int>(data.Type)));
                // Read only when the kind changes, so the icon cells of the other rows in a block
                // have no effect.
                _relicIcons[data.Type] = {PackagedPath::Read(row, "DisableIconPath"),
                                          PackagedPath::Read(row, "EnabledTagIconPath")};
            }
            if (!current)
                return;
            if (slot >= RelicsPerType)
            {
                current = nullptr;
                row.Fail("Type", fmt::format("relic kind {} has more than {} relics",
                                             static_cast<int>(data.Type), RelicsPerType));
            }
            const std::int64_t index = data.Index;
            // From here on only stored may be used, because data has been moved from. The kind
            // array keeps the address of stored, so the dictionary must not relocate its rows
            // afterwards.
            const Data::RelicData& stored = _relicDic.emplace(index, std::move(data)).first->second;
            (*current)[slot++] = &stored;
            if (stored.HasTableSkill())
                CloneSkillInstanceFromSkillTable(row, stored);
        });
    // The coefficient of the mystic relic is its cooldown.
    CreateCustomSkillInstance(RelicIndexesContainer::RandomMysticRelic, RandomMysticSkillClass,
                              ContentBasedSkillParameter(true));
    // Both named skills are made after the row loop because they look up their relic with Item,
    // which finds nothing until the rows are stored.
    CreateCustomSkillInstance(RelicIndexesContainer::InvincibleRelic, InvincibleSkillClass,
                              ContentBasedSkillParameter());
}

void RelicTable::CloneSkillInstanceFromSkillTable(const RawRow& row, const Data::RelicData& relic)
{
    _relicWithSkills.AddFromSkillTable(row, relic, relic.SkillKey);
}

void RelicTable::CreateCustomSkillInstance(std::int64_t index, std::string_view className,
                                           ContentBasedSkillParameter parameter)
{
    // There is no row at hand to fail on, so a defect comes back as a value and is added to the
    // table's own list.
    if (auto defect = _relicWithSkills.AddNamed(_tableName, index, Item(index), className, parameter))
        AddDefect(std::move(*defect));
}

void RelicTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    for (std::int64_t type = 1; IsRelicType(type); ++type)
    {
        const TypeArray* relics = Item(static_cast<eRelicType>(type));
        if (!relics || !relics->back())
            check.FailTable("Type", fmt::format("relic kind {} needs {} relics", type, RelicsPerType));
    }
    for (const std::int64_t index : RelicIndexesContainer::AllNamedIndexes)
    {
        if (!Item(index))
            check.FailTable("Index",
                            fmt::format("relic {}, which the game names, is not in the table", index));
    }
    // The kinds' names that the relic screens show.
    for (const auto& [kind, key] : ClientConst::RelicToLocalizingKey())
    {
        const TypeArray* relics = Item(kind);
        // A kind has no row of its own, so its name is checked on behalf of the first relic of
        // that kind.
        if (relics && (*relics)[0])
            check.Text((*relics)[0]->Index, "Type", key);
    }
    // The mystic relic casts the player's learned Mystic skills.
    const SkillTable* skills = DataManager::Find<SkillTable>();
    // Without a skill table to look in, this check is skipped instead of failing.
    if (skills && !skills->Item(eGradeType::Mystic))
        check.Fail(RelicIndexesContainer::RandomMysticRelic, "Index",
                   "the mystic relic casts Mystic skills, and the skill table has none");
    for (const auto& [index, relic] : _relicDic)
    {
        if (!IsRelicType(static_cast<std::int64_t>(relic.Type)))
            check.Fail(index, "Type", "the relic kind must be 1 to 7");
        check.Text(index, "NameKey", relic.NameKey);
        check.Text(index, "InfoKey", relic.InfoKey);
        check.Formula(index, "Coefficient", 1, RelicEnhanceTable::Relic_Array_Row_Length,
                      relic.GetCoefficientFormula());
    }
}
