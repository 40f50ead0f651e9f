/*
 * Tests what a table's rows refer to, such as texts, rows of other tables and reward kinds, and
 * turns a failed test into a defect in the caller's list. A failed test goes through Fail, which
 * adds the table name and line, so the tests supply just key, column and message.
 * SingleAmountReward turns away kinds that one amount cannot pay and hands the rest to Reward,
 * which uses Row for kinds that name a row. The object keeps references to the rows and the list,
 * so both must outlive it.
 */
#include "data/EventReferenceCheck.h"

#include "core/ClientConst.h"
#include "data/DataManager.h"
#include "data/LocalizingTable.h"
#include "data/RawTable.h"
#include "data/TableBase.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

EventReferenceCheck::EventReferenceCheck(const RawTable& rows, std::vector<TableDefect>& defects)
    : _rows(rows), _defects(defects)
{
}

void EventReferenceCheck::Fail(int32_t key, std::string_view column, std::string message)
{
    const auto row = _rows.Find(key);
    _defects.push_back(TableDefect{_rows.GetTableName(), row ? row->Line() : 0u, key, std::string(column),
                                   std::move(message)});
}

void EventReferenceCheck::Text(int32_t key, std::string_view column, int64_t textKey)
{
    const auto* texts = DataManager::Find<LocalizingTable>();
    if (!texts)
        return;
    // The range test must come before the cast: 4294967297 would otherwise wrap to 1 and pass
    // whenever text 1 exists. The lookup asks for the English text alone.
    if (textKey < std::numeric_limits<int32_t>::min() || textKey > std::numeric_limits<int32_t>::max() ||
        !texts->Item(static_cast<int32_t>(textKey), eLanguage::English))
        Fail(key, column, fmt::format("localisation key {} is not in the localisation table", textKey));
}

void EventReferenceCheck::OptionalText(int32_t key, std::string_view column, int64_t textKey)
{
    if (textKey != 0)
        Text(key, column, textKey);
}

void EventReferenceCheck::Row(int32_t key, std::string_view column, eTableName target, int64_t targetKey,
                              std::string_view what)
{
    const TableBase* table = DataManager::Find(target);
    if (!table)
        return;
    // Rows are looked up by 32-bit keys, so a wider target key counts as missing instead of being
    // cut down to some other row's key.
    const bool inRange =
        targetKey >= std::numeric_limits<int32_t>::min() && targetKey <= std::numeric_limits<int32_t>::max();
    if (!inRange || !table->GetDataDic().Contains(static_cast<int32_t>(targetKey)))
        Fail(key, column, fmt::format("{} {} is not in {}", what, targetKey, DataManager::NameOf(target)));
}

void EventReferenceCheck::SingleAmountReward(int32_t key, std::string_view column, eAssetType type,
                                             int64_t amount)
{
    const std::string_view name = EventReferenceCheck::MemberName(ClientConst::AssetType(), type);
    switch (type)
    {
    case eAssetType::Equipment:
    case eAssetType::Partner:
    case eAssetType::Skill:
        Fail(key, column,
             fmt::format("a {} reward needs an item index and a number of copies; this row gives one amount",
                         name));
        return;
    case eAssetType::MasteryPoint:
    case eAssetType::PlunderMaxStorage:
    case eAssetType::PlunderRewardCycle:
    case eAssetType::ManyGem:
    case eAssetType::Length:
        Fail(key, column, fmt::format("a {} reward grants nothing", name));
        return;
    default:
        break;
    }
    // For a character reward the amount stands for the character key, so 3 asks for row 3 of
    // CharacterTable. The array lives until Reward returns, which its span needs.
    const int64_t amounts[] = {amount};
    Reward(key, column, type, amounts);
}

void EventReferenceCheck::Reward(int32_t key, std::string_view column, eAssetType type,
                                 std::span<const int64_t> amounts)
{
    const std::string_view name = EventReferenceCheck::MemberName(ClientConst::AssetType(), type);
    // The cases below read element 0, so an empty list has to stop here.
    if (amounts.empty())
    {
        Fail(key, column, fmt::format("the {} reward has no amount", name));
        return;
    }
    switch (type)
    {
    case eAssetType::Character:
        Row(key, column, eTableName::CharacterTable, amounts[0], "character");
        return;
    case eAssetType::Equipment:
    case eAssetType::Partner:
    case eAssetType::Skill:
    {
        if (amounts.size() < 2)
        {
            Fail(key, column, fmt::format("the {} reward needs an item index and a number of copies", name));
            return;
        }
        const eTableName target = type == eAssetType::Equipment ? eTableName::EquipmentTable
                                  : type == eAssetType::Partner ? eTableName::PartnerTable
                                                                : eTableName::SkillTable;
        // Both tests run, so the amounts 999 and 0 give two defects when the loaded table lacks
        // row 999: one for the index, one for the copies.
        Row(key, column, target, amounts[0], fmt::format("{} item", name));
        if (amounts[1] < 1)
            Fail(key, column, fmt::format("the {} reward gives {} copies", name, amounts[1]));
        return;
    }
    default:
        // An amount of 0 passes, and so do kinds such as ManyGem, which SingleAmountReward refuses
        // before it gets here.
        if (amounts[0] < 0)
            Fail(key, column, fmt::format("the {} reward has the negative amount {}", name, amounts[0]));
        return;
    }
}

void EventReferenceCheck::PaidKind(int32_t key, std::string_view column, eAssetType type,
                                   std::span<const eAssetType> paid, std::string_view payer)
{
    if (std::find(paid.begin(), paid.end(), type) == paid.end())
        Fail(key, column,
             fmt::format("{} pays nothing for a {} reward", payer,
                         EventReferenceCheck::MemberName(ClientConst::AssetType(), type)));
}

bool EventReferenceCheck::IsLoaded(eTableName table)
{
    return DataManager::Find(table) != nullptr;
}
