#pragma once

#include "core/ClientConst.h"
#include "core/Enums.h"
#include "data/loader/FormulaCalculator.h"
#include "data/loader/TableDefect.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class TableBase;

// The data check's second pass for one table: each check tests one reference or rule of a row and
// records a defect naming the table, the row and the column when it fails. A look-up into a table
// that is not loaded (no class yet, or failed with defects of its own) is skipped, so that one
// broken table does not drown the report.
class ReferenceCheck
{
public:
    // How the defects read. The battle tables name a row by its key alone and a missing text
    // "does not exist"; the other tables add the row's line in the file and say the key "has no
    // text". Reports and their tests rely on both.
    enum class eWording
    {
        KeyOnly,
        WithLine,
    };
    // Whether a localisation key of 0 is checked like any other or stands for "no text".
    enum class eZeroKey
    {
        Checked,
        MeansNone,
    };

    ReferenceCheck(const TableBase& table, std::vector<TableDefect>& defects,
                   eWording wording = eWording::WithLine);

    // A defect of one row.
    void Fail(int64_t row, std::string_view column, std::string message);
    // A defect of the table as a whole, not of one row.
    void FailTable(std::string_view column, std::string message);

    // A localisation key, or each key of a list, with a text in each of the five languages.
    void Text(int64_t row, std::string_view column, int64_t key, eZeroKey zero = eZeroKey::Checked);
    void Texts(int64_t row, std::string_view column, std::span<const int32_t> keys,
               eZeroKey zero = eZeroKey::Checked);
    // A localisation key that a client constant names (`constant` names it in the report).
    void ConstantText(std::string_view constant, int64_t key);
    // A row `key` of the table `target`; `what` names it in the message ("monster").
    void Row(int64_t row, std::string_view column, eTableName target, int64_t key, std::string_view what);
    // A formula that computes at every level of [first, last]: `compute` evaluates it at one level
    // and throws when it cannot. The first failure is recorded.
    void Formula(int64_t row, std::string_view column, int64_t first, int64_t last,
                 const std::function<void(int64_t)>& compute);
    // The same for a row's calculator, evaluated on a copy so that the row's cache is left as the
    // game last used it. Its result depends on the text, the type and the levels only, so a formula
    // that many rows share is computed once; only a formula that passed is remembered, so every row
    // of a failing one still gets its defect.
    template <std::derived_from<FormulaCalculator> Calculator>
    void Formula(int64_t row, std::string_view column, int64_t first, int64_t last,
                 const Calculator& formula);
    // One row of a table numbered 1, 2, 3, ... in key order: `expected` is the number due and moves
    // on; a row out of step fails with "`rule`; expected N".
    void Numbered(int64_t row, std::string_view column, int64_t& expected, std::string_view rule);

    // Rewards of the event, reward and quest tables.
    // A reward paid by the common grant of goods with the one amount `amount`: the kind must pay
    // something and must not need a second amount; a character reward names a character.
    void SingleAmountReward(int64_t row, std::string_view column, eAssetType type, int64_t amount);
    // A reward paid by a grant with the amounts list (element 0 the amount or item index, element 1
    // the copies of an item).
    void Reward(int64_t row, std::string_view column, eAssetType type, std::span<const int64_t> amounts);
    // A reward kind that the paying code knows; `paid` lists them, `payer` names the code.
    void PaidKind(int64_t row, std::string_view column, eAssetType type, std::span<const eAssetType> paid,
                  std::string_view payer);

    // The member name of a value for messages, "" for a value that is no member.
    template <typename E>
    static std::string_view MemberName(const ClientConst::EnumNameMap<E>& names, E value);

private:
    // Formulas of a calculator type that computed at every level of a range, by PassedKey.
    static std::string PassedKey(std::string_view type, const std::string& formula, int64_t first,
                                 int64_t last);
    static bool PassedBefore(const std::string& key);
    static void RememberPassed(std::string key);

    // What is wrong with a localisation key; empty when it has its five texts (or no table is loaded).
    std::string TextProblem(int64_t key) const;

    const TableBase& _table;
    std::vector<TableDefect>& _defects;
    eWording _wording;
};

template <std::derived_from<FormulaCalculator> Calculator>
void ReferenceCheck::Formula(int64_t row, std::string_view column, int64_t first, int64_t last,
                             const Calculator& formula)
{
    std::string key = PassedKey(typeid(Calculator).name(), formula.GetFormula(), first, last);
    if (PassedBefore(key))
        return;
    const std::size_t defects = _defects.size();
    const Calculator probe(formula.GetFormula());
    Formula(row, column, first, last, [&](int64_t level) { (void)probe.GetValue(level); });
    if (_defects.size() == defects)
        RememberPassed(std::move(key));
}

template <typename E>
std::string_view ReferenceCheck::MemberName(const ClientConst::EnumNameMap<E>& names, E value)
{
    for (const auto& [name, member] : names)
    {
        if (member == value)
            return name;
    }
    return {};
}
