#pragma once

#include "core/DateTime.h"
#include "core/Enums.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class RawRow;

namespace Data
{

// One store product: its texts, sale period and limit, and the goods it grants.
struct PurchasingData
{
    // A kind of goods and its values: the amount first; for equipment, partners and skills the
    // item index and then the copies; for a character the character index.
    using Goods = std::pair<eAssetType, std::vector<int64_t>>;

    PurchasingData(int64_t index, const RawRow& row);

    int64_t Index;
    ePurchasingType Type;
    std::string ProductID;
    int32_t NameKey;
    int32_t InfoKey;
    int32_t DescriptionKey;
    int32_t PurchasedCountKey;
    // The sales mark: a localisation key, or for gem packs a number shown in a text.
    float ValueKey;
    // The end of the sale; the minimum date when the cell holds no date.
    DateTime PurchasingPeriod;
    // Purchases allowed per product; 0 means no limit.
    int32_t PurchasingCount;
    // The price the store asks, as its card and the payment dialog show it ("$4.99").
    std::string Price;
    // From the columns "Asset1", "Asset2", ... up to the first that is missing or empty.
    std::vector<Goods> AssetTypeList;
};

} // namespace Data
