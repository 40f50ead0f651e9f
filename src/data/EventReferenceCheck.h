#pragma once

#include "core/ClientConst.h"
#include "core/Enums.h"
#include "data/TableDefect.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class RawTable;

// The data check's second pass for one of the event, reward, quest and tutorial tables: each method tests one
// kind of reference of a row and adds a defect naming the table, row and column when it names nothing.
// References into a table that is not loaded (no class yet, or failed with its own defects) are not tested,
// so one broken table does not drown the report.
class EventReferenceCheck
{
public:
    EventReferenceCheck(const RawTable& rows, std::vector<TableDefect>& defects);

    // Adds a defect for the row.
    void Fail(int32_t key, std::string_view column, std::string message);
    // The localisation table has the text key.
    void Text(int32_t key, std::string_view column, int64_t textKey);
    // The text key when it is not 0 (0 means "none").
    void OptionalText(int32_t key, std::string_view column, int64_t textKey);
    // `target` has a row of `targetKey`; `what` names it in the message ("character").
    void Row(int32_t key, std::string_view column, eTableName target, int64_t targetKey,
             std::string_view what);
    // A reward paid by the common grant of goods with the one amount `amount`: the kind must pay
    // something and must not need a second amount; a character reward names a character.
    void SingleAmountReward(int32_t key, std::string_view column, eAssetType type, int64_t amount);
    // A reward paid by a grant with the amounts list (element 0 the amount or item index,
    // element 1 the copies of an item).
    void Reward(int32_t key, std::string_view column, eAssetType type, std::span<const int64_t> amounts);
    // A reward kind that the paying code knows; `paid` lists them, `payer` names the code.
    void PaidKind(int32_t key, std::string_view column, eAssetType type, std::span<const eAssetType> paid,
                  std::string_view payer);

    // Whether a table is loaded and can be looked into.
    static bool IsLoaded(eTableName table);
    // The member name of a value for messages, "" for a value that is no member.
    template <typename E>
    static std::string_view MemberName(const ClientConst::EnumNameMap<E>& names, E value)
    {
        for (const auto& [name, member] : names)
        {
            if (member == value)
                return name;
        }
        return {};
    }

private:
    const RawTable& _rows;
    std::vector<TableDefect>& _defects;
};
