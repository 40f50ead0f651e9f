/*
 * Stores the collections once and serves them through several lookups: by index, by index text, by
 * kind, and by stat for those the save holds. The last three keep pointers into the index map, so
 * its rows must keep their addresses while the table is in use. OnLoad fills the first three; the
 * stat lists stay empty until RefreshDataState reads the save or AddDataToOwnedList is called, so
 * the table has to be loaded before either.
 */
#include "data/CollectionTable.h"

#include "data/ProgressSaveView.h"
#include "data/loader/ReferenceCheck.h"
#include "engine/Log.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>

const Data::CollectionData* CollectionTable::Item(std::int64_t index) const
{
    const auto found = _collectionDataDic.find(index);
    return found == _collectionDataDic.end() ? nullptr : &found->second;
}

const Data::CollectionData* CollectionTable::Item(std::string_view index) const
{
    const auto found = _collectionDataDicStringKey.find(std::string(index));
    return found == _collectionDataDicStringKey.end() ? nullptr : found->second;
}

const std::vector<const Data::CollectionData*>* CollectionTable::Item(eEncyclopedia_CollectionType type) const
{
    const auto found = _collectionDataByType.find(type);
    return found == _collectionDataByType.end() ? nullptr : &found->second;
}

// Null when no owned collection raises this stat, which is also the answer before the save has
// been read.
const std::vector<const Data::CollectionData*>* CollectionTable::GetOwnedDatas(eStatusType type) const
{
    const auto found = _OwnedDatasByStatusType.find(type);
    return found == _OwnedDatasByStatusType.end() ? nullptr : &found->second;
}

// Only adds: a collection that has left the save stays in its list. Calling it again is harmless,
// as rows already listed are not added twice. The level is ignored, so a save entry counts as
// owned whatever its level.
void CollectionTable::RefreshDataState()
{
    for (const auto& [key, level] : ProgressSaveView::Current().EncyclopediaLevelDictionary())
    {
        (void)level;
        const Data::CollectionData* row = Item(std::string_view(key));
        if (!row)
        {
            engine::Log::Warning(
                "the save holds collection \"{}\", which is not in the collection table; it is "
                "skipped",
                key);
            continue;
        }
        AddDataToOwnedList(*row);
    }
}

// Compares addresses, not contents, so the argument must be the row stored in this table; a copy
// would be taken for a new collection and leave a pointer to that copy in the list.
void CollectionTable::AddDataToOwnedList(const Data::CollectionData& data)
{
    auto& owned = _OwnedDatasByStatusType[data.StatusType];
    if (std::find(owned.begin(), owned.end(), &data) == owned.end())
        owned.push_back(&data);
}

void CollectionTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"Index", "Name", "NameKey", "InfoKey", "Method", "Type", "TypeIndex",
                         "StatusMasterTarget", "Value"}))
        return;
    std::vector<const Data::CollectionData*> gathered;
    // The first row of the block being gathered, where a broken block is reported.
    std::optional<RawRow> blockStart;
    // Files the gathered rows under their kind. A kind that already has a list is not extended:
    // with blocks Equipment, Skill, Equipment, the third is reported at its first row and left out
    // of the list by kind, though its rows can still be found by index. The kind is read before
    // the vector is moved, and the clear makes the moved-from vector empty for certain.
    auto closeBlock = [&]()
    {
        if (gathered.empty())
            return;
        const eEncyclopedia_CollectionType kind = gathered.front()->Type;
        if (!_collectionDataByType.emplace(kind, std::move(gathered)).second)
            AddDefect(TableDefect{
                _tableName, blockStart->Line(), blockStart->Key(), "Type",
                fmt::format("the collections of kind {} must form one block", static_cast<int>(kind))});
        gathered.clear();
    };
    ForEachRow(
        [&](const RawRow& row)
        {
            Data::CollectionData data(row);
            // Tested before any list is touched, so a repeated index neither closes the current
            // block nor joins it.
            if (_collectionDataDic.contains(data.Index))
                row.Fail("Index", fmt::format("collection {} is already in the table", data.Index));
            // A change of kind ends the block. This must happen before blockStart is replaced,
            // because closeBlock reports the start of the old block.
            if (!gathered.empty() && gathered.front()->Type != data.Type)
                closeBlock();
            if (gathered.empty())
                blockStart = row;
            // Copied out first, so the map key does not depend on the object that is moved in the
            // same call.
            const std::int64_t index = data.Index;
            const Data::CollectionData& stored =
                _collectionDataDic.emplace(index, std::move(data)).first->second;
            // Points at the row inside the map, not at the local data, which is moved from and
            // ends with this call.
            _collectionDataDicStringKey.emplace(stored.IndexToString, &stored);
            gathered.push_back(&stored);
        });
    // No later row closes the last block, so without this call its kind would have no list. With
    // no rows gathered it does nothing.
    closeBlock();
}

void CollectionTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    struct Kind
    {
        eEncyclopedia_CollectionType type;
        eTableName table;
        std::string_view member;
    };
    // Ties each kind to the table its member indexes refer to, and to the word used in reports.
    static constexpr Kind Kinds[] = {
        {eEncyclopedia_CollectionType::Equipment, eTableName::EquipmentTable, "equipment"},
        {eEncyclopedia_CollectionType::Skill, eTableName::SkillTable, "skill"},
        {eEncyclopedia_CollectionType::Partner, eTableName::PartnerTable, "partner"},
    };
    int previousKind = 0;
    for (const auto& [index, collection] : _collectionDataDic)
    {
        const int kind = static_cast<int>(collection.Type);
        // OnLoad accepts whole blocks in whatever order; the order of the kinds is enforced here.
        if (kind < previousKind)
            check.Fail(index, "Type", "collections come in the order Equipment, Skill, Partner");
        // Keeps the highest kind so far, so a misplaced row does not lower the bar. For kinds 3,
        // 1, 2 both the 1 and the 2 are reported; with just the previous row remembered, the 2
        // would pass.
        previousKind = std::max(previousKind, kind);
        check.Text(index, "NameKey", collection.NameKey);
        check.Text(index, "InfoKey", collection.InfoKey);
        // The computed bonus is thrown away: the check is about whether the formula can be
        // evaluated at these levels, not about its size.
        check.Formula(index, "Value", 1, CheckedLevels,
                      [&](std::int64_t level) { collection.GetCoefficient(level); });
        if (collection.TypeIndexes.empty())
            check.Fail(index, "TypeIndex", "a collection needs at least one member");
        const Kind* members = nullptr;
        for (const Kind& candidate : Kinds)
        {
            if (candidate.type == collection.Type)
                members = &candidate;
        }
        // Without a kind there is no table to look the members up in, so the rest of this row is
        // skipped.
        if (!members)
        {
            check.Fail(index, "Type", "the kind must be Equipment, Skill or Partner");
            continue;
        }
        for (const std::int64_t member : collection.TypeIndexes)
            check.Row(index, "TypeIndex", members->table, member, members->member);
    }
}
