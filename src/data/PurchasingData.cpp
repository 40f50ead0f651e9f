/*
 * Builds one purchasable product from a table row, including its purchase period and the goods it
 * grants. The goods come from a run of numbered columns whose length may differ between rows, so
 * they are gathered by a helper that reads until the run ends.
 */
#include "data/PurchasingData.h"

#include "core/ClientConst.h"
#include "core/Culture.h"
#include "data/loader/RawRow.h"

#include <fmt/format.h>

namespace Data
{

namespace
{

// A cell that does not parse as a date, such as a blank one, becomes DateTimeMinValue and is not
// reported.
DateTime OptionalDate(const RawRow& row, std::string_view column)
{
    return Culture::ParseDateTime(row.GetText(column)).value_or(DateTimeMinValue);
}

std::vector<PurchasingData::Goods> ReadGoods(const RawRow& row)
{
    std::vector<PurchasingData::Goods> goods;
    // Reads Asset1, Asset2 and so on until a column is absent or its cell empty. A gap ends the
    // list: with Asset2 empty, a filled Asset3 is not read.
    for (int n = 1;; ++n)
    {
        const std::string column = fmt::format("Asset{}", n);
        const auto cell = row.FindCell(column);
        if (!cell || cell->empty())
            return goods;
        const auto parts = RawRow::SplitList(*cell);
        const auto type = ClientConst::AssetType().find(parts[0]);
        if (type == ClientConst::AssetType().end())
            row.Fail(column, fmt::format("\"{}\" is not a member name of its enumeration", parts[0]));
        std::vector<int64_t> amounts;
        // Item 0 is the asset type name and the rest are amounts, so a name followed by 10 and 20
        // yields that type with amounts {10, 20}; a name alone yields no amounts.
        for (size_t i = 1; i < parts.size(); ++i)
        {
            const auto amount = Culture::ParseInt(parts[i]);
            if (!amount)
                row.Fail(column, fmt::format("list item \"{}\" is not a 32-bit integer", parts[i]));
            amounts.push_back(*amount);
        }
        goods.emplace_back(type->second, std::move(amounts));
    }
}

} // namespace

PurchasingData::PurchasingData(int64_t index, const RawRow& row)
    : Index(index), Type(row.GetEnum(ClientConst::PurchasingType(), "Type")),
      ProductID(row.GetText("ProductID")), NameKey(row.GetInt("NameKey")), InfoKey(row.GetInt("InfoKey")),
      DescriptionKey(row.GetInt("DescriptionKey")), PurchasedCountKey(row.GetInt("PurchasedCountKey")),
      ValueKey(row.GetFloat("ValueKey")), PurchasingPeriod(OptionalDate(row, "PurchasingPeriod")),
      PurchasingCount(row.GetInt("PurchasingCount")), Price(row.GetText("Price")),
      AssetTypeList(ReadGoods(row))
{
}

} // namespace Data
