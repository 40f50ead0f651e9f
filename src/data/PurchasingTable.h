#pragma once

#include "core/Enums.h"
#include "data/PurchasingData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

// The store catalogue, by row index and by product id.
class PurchasingTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::PurchasingTable;

    // Rows whose purchase does more than grant goods, and the offers shown by row.
    static constexpr int64_t CharacterPackageRow = 17;
    static constexpr int64_t AutoBlessRow = 18;
    static constexpr int64_t AdPassRow = 19;
    static constexpr int64_t PlunderUpgradeRow = 22;
    static constexpr int64_t PremiumSeasonPassRow = 26;

    PurchasingTable() = default;

    // The row, or null when absent.
    const Data::PurchasingData* Item(int64_t index) const;
    const Data::PurchasingData* Item(std::string_view productId) const;
    // Every row in file order.
    const engine::OrderedMap<int64_t, Data::PurchasingData>& GetDictionary() const { return _productDic; }

    // Texts and goods exist, and every row and product id that the game names is there.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<int64_t, Data::PurchasingData> _productDic;
    std::unordered_map<std::string, int64_t> _indexByProductId;
};
