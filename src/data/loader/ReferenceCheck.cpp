/*
 * Checks the values of loaded tables against each other and collects the findings as defects
 * instead of throwing, so one run can report many. The public checks test a row's value and end in
 * Fail, or in FailTable when no row is involved. Other tables are reached through DataManager, and
 * a check is skipped when the table it needs is not there. Reward checks build on Row, and text
 * checks on TextProblem. The set of passed formulas is shared by all instances.
 */
#include "data/loader/ReferenceCheck.h"

#include "data/LocalizingTable.h"
#include "data/loader/DataManager.h"
#include "data/loader/TableBase.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>
#include <limits>
#include <unordered_set>

namespace
{

// Created on first use and kept until the program ends, so a formula remembered by one check is
// known to later ones. Nothing here locks it, so it must not be used from several threads at once.
std::unordered_set<std::string>& PassedFormulas()
{
    static std::unordered_set<std::string> passed;
    return passed;
}

bool IsInt32(int64_t value)
{
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

} // namespace

ReferenceCheck::ReferenceCheck(const TableBase& table, std::vector<TableDefect>& defects, eWording wording)
    : _table(table), _defects(defects), _wording(wording)
{
}

void ReferenceCheck::Fail(int64_t row, std::string_view column, std::string message)
{
    // Row keys are 32-bit in the tables; the wider parameter is narrowed here, so callers must
    // pass a key that fits.
    const auto key = static_cast<int32_t>(row);
    TableDefect defect{_table.GetTableName(), 0, key, std::string(column), std::move(message)};
    if (_wording == eWording::WithLine)
    {
        // The line is found through the raw row of that key; if there is none, it stays 0.
        if (const auto found = _table.GetDataDic().Find(key))
            defect.line = found->Line();
    }
    _defects.push_back(std::move(defect));
}

void ReferenceCheck::FailTable(std::string_view column, std::string message)
{
    _defects.push_back(
        TableDefect{_table.GetTableName(), 0, std::nullopt, std::string(column), std::move(message)});
}

void ReferenceCheck::Text(int64_t row, std::string_view column, int64_t key, eZeroKey zero)
{
    // Zero is skipped only when the caller says that it means no text; otherwise it is looked up
    // like any other key.
    if (key == 0 && zero == eZeroKey::MeansNone)
        return;
    if (std::string problem = TextProblem(key); !problem.empty())
        Fail(row, column, std::move(problem));
}

void ReferenceCheck::Texts(int64_t row, std::string_view column, std::span<const int32_t> keys, eZeroKey zero)
{
    for (const int32_t key : keys)
        Text(row, column, key, zero);
}

void ReferenceCheck::ConstantText(std::string_view constant, int64_t key)
{
    // A constant belongs to no row, so the defect carries its name in place of a column and has no
    // key.
    if (std::string problem = TextProblem(key); !problem.empty())
        FailTable("ClientConst::" + std::string(constant), std::move(problem));
}

void ReferenceCheck::Row(int64_t row, std::string_view column, eTableName target, int64_t key,
                         std::string_view what)
{
    const TableBase* table = DataManager::Find(target);
    // The range test comes before the cast: 4294967297 would narrow to 1 and could match an
    // existing row.
    if (table && (!IsInt32(key) || !table->GetDataDic().Contains(static_cast<int32_t>(key))))
        Fail(row, column, fmt::format("{} {} does not exist", what, key));
}

void ReferenceCheck::Formula(int64_t row, std::string_view column, int64_t first, int64_t last,
                             const std::function<void(int64_t)>& compute)
{
    // Both ends are included, and nothing is computed when first is greater than last.
    for (int64_t level = first; level <= last; ++level)
    {
        try
        {
            compute(level);
        }
        catch (const std::exception& e)
        {
            // The first failing level ends the check, so a broken formula gives one defect and not
            // one per level. Failure is signalled by an exception derived from std::exception; a
            // returned value is not looked at.
            Fail(row, column, fmt::format("the formula fails at level {}: {}", level, e.what()));
            return;
        }
    }
}

std::string ReferenceCheck::PassedKey(std::string_view type, const std::string& formula, int64_t first,
                                      int64_t last)
{
    // The level range is part of the key, so a formula that passed for levels 1 to 10 still has to
    // be tested for 1 to 100. The formula comes last, as its text may itself contain a bar.
    return fmt::format("{}|{}|{}|{}", type, first, last, formula);
}

bool ReferenceCheck::PassedBefore(const std::string& key)
{
    return PassedFormulas().contains(key);
}

void ReferenceCheck::RememberPassed(std::string key)
{
    PassedFormulas().insert(std::move(key));
}

void ReferenceCheck::Numbered(int64_t row, std::string_view column, int64_t& expected, std::string_view rule)
{
    if (row != expected)
        Fail(row, column, fmt::format("{}; expected {}", rule, expected));
    // The count advances by one even after a mismatch and is not reset to the row found. Starting
    // from 1, rows 1, 2, 4, 5 give two defects: 4 where 3 was expected, and 5 where 4 was.
    ++expected;
}

// For rows with room for just one number. Kinds that need two numbers or grant nothing are refused
// here with a fitting message; the others go to Reward as a list of one.
void ReferenceCheck::SingleAmountReward(int64_t row, std::string_view column, eAssetType type, int64_t amount)
{
    const std::string_view name = MemberName(ClientConst::AssetType(), type);
    switch (type)
    {
    case eAssetType::Equipment:
    case eAssetType::Partner:
    case eAssetType::Skill:
        Fail(row, column,
             fmt::format("a {} reward needs an item index and a number of copies; this row gives one amount",
                         name));
        return;
    // Reward has no case for these kinds and would accept any amount that is not negative, so they
    // must be caught before the call.
    case eAssetType::MasteryPoint:
    case eAssetType::PlunderMaxStorage:
    case eAssetType::PlunderRewardCycle:
    case eAssetType::ManyGem:
    case eAssetType::Length:
        Fail(row, column, fmt::format("a {} reward grants nothing", name));
        return;
    default:
        break;
    }
    const int64_t amounts[] = {amount};
    Reward(row, column, type, amounts);
}

void ReferenceCheck::Reward(int64_t row, std::string_view column, eAssetType type,
                            std::span<const int64_t> amounts)
{
    const std::string_view name = MemberName(ClientConst::AssetType(), type);
    if (amounts.empty())
    {
        Fail(row, column, fmt::format("the {} reward has no amount", name));
        return;
    }
    switch (type)
    {
    case eAssetType::Character:
        // For a character the first number is a key of CharacterTable, not a quantity.
        Row(row, column, eTableName::CharacterTable, amounts[0], "character");
        return;
    case eAssetType::Equipment:
    case eAssetType::Partner:
    case eAssetType::Skill:
    {
        // Both numbers are read below, so the size has to be tested first.
        if (amounts.size() < 2)
        {
            Fail(row, column, fmt::format("the {} reward needs an item index and a number of copies", name));
            return;
        }
        const eTableName target = type == eAssetType::Equipment ? eTableName::EquipmentTable
                                  : type == eAssetType::Partner ? eTableName::PartnerTable
                                                                : eTableName::SkillTable;
        Row(row, column, target, amounts[0], fmt::format("{} item", name));
        // The item and the count are checked independently, so one reward can give two defects.
        // {12, 3} means 3 copies of item 12; 0 copies is refused.
        if (amounts[1] < 1)
            Fail(row, column, fmt::format("the {} reward gives {} copies", name, amounts[1]));
        return;
    }
    default:
        // Zero passes here, unlike a copy count. Amounts after the first are not looked at.
        if (amounts[0] < 0)
            Fail(row, column, fmt::format("the {} reward has the negative amount {}", name, amounts[0]));
        return;
    }
}

void ReferenceCheck::PaidKind(int64_t row, std::string_view column, eAssetType type,
                              std::span<const eAssetType> paid, std::string_view payer)
{
    // With an empty list of paid kinds, every type is reported.
    if (std::find(paid.begin(), paid.end(), type) == paid.end())
        Fail(row, column,
             fmt::format("{} pays nothing for a {} reward", payer,
                         MemberName(ClientConst::AssetType(), type)));
}

// Returns the reason a key cannot be used, or an empty string when there is none or no text table
// is available.
std::string ReferenceCheck::TextProblem(int64_t key) const
{
    const LocalizingTable* texts = DataManager::Find<LocalizingTable>();
    if (!texts)
        return {};
    // English serves as the test of whether the key exists at all, so an unknown key gets one
    // plain message instead of a complaint about a language. The range test also makes the casts
    // below keep the key's value.
    if (!IsInt32(key) || !texts->Item(static_cast<int32_t>(key), eLanguage::English))
        return _wording == eWording::KeyOnly ? fmt::format("localisation key {} does not exist", key)
                                             : fmt::format("localisation key {} has no text", key);
    constexpr eLanguage languages[] = {eLanguage::Korean, eLanguage::English, eLanguage::Japan,
                                       eLanguage::China1, eLanguage::China2};
    for (const eLanguage language : languages)
    {
        const std::string* text = texts->Item(static_cast<int32_t>(key), language);
        // An empty text counts as missing. Only the first language that lacks a text is named, in
        // the order of the list above.
        if (!text || text->empty())
            return fmt::format("localisation key {} has no text in language {}", key,
                               static_cast<int32_t>(language));
    }
    return {};
}
