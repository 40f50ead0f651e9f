#include "data/PurchasingTable.h"

#include "core/ClientConst.h"
#include "data/EventReferenceCheck.h"

#include <fmt/format.h>

namespace
{

// Rows that screens, offers and purchases name by index, with the product id the offer's opener
// tests when there is one.
struct NamedRow
{
    int64_t index;
    std::string_view productId; // empty: any id
    std::string_view usedBy;
};
constexpr NamedRow NamedRows[] = {
    {15, {}, "the auto-upgrade package"},
    {16, {}, "the auto-upgrade package"},
    {PurchasingTable::CharacterPackageRow, {}, "the character package offer"},
    {PurchasingTable::AutoBlessRow, {}, "the automatic blessing"},
    {PurchasingTable::AdPassRow, {}, "the ad pass offer"},
    {20, "3mythspackage_01", "the three-kinds package offer"},
    {21, "3mythsskillspackage_01", "the skill package offer"},
    {PurchasingTable::PlunderUpgradeRow, {}, "the plunder upgrade offer"},
    {PurchasingTable::PremiumSeasonPassRow, {}, "the premium season pass"},
    {27, "leveluppackage_01", "the level-up package offer"},
};

// Product ids that store shortcuts and offers look up, with the tab they must sit on.
struct NamedProduct
{
    std::string_view productId;
    ePurchasingType type;
};
constexpr NamedProduct NamedProducts[] = {
    {"periodic_tier1_package_01", ePurchasingType::Package},
    {"periodic_tier2_package_01", ePurchasingType::Package},
    {"periodic_tier3_package_01", ePurchasingType::Package},
    {"dailydungeonpack_01", ePurchasingType::Daily},
    {"dailydungeonpack_02", ePurchasingType::Daily},
    {"weeklylibrarypackage_01", ePurchasingType::Weekly},
    {"dailylibrarypack_01", ePurchasingType::Daily},
    {"dailylibrarypack_02", ePurchasingType::Daily},
};

} // namespace

const Data::PurchasingData* PurchasingTable::Item(int64_t index) const
{
    const auto found = _productDic.find(index);
    return found == _productDic.end() ? nullptr : &found->second;
}

const Data::PurchasingData* PurchasingTable::Item(std::string_view productId) const
{
    const auto found = _indexByProductId.find(std::string(productId));
    return found == _indexByProductId.end() ? nullptr : Item(found->second);
}

void PurchasingTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    EventReferenceCheck check(GetDataDic(), defects);
    for (const auto& [index, product] : _productDic)
    {
        const auto key = static_cast<int32_t>(index);
        check.Text(key, "NameKey", product.NameKey);
        check.Text(key, "DescriptionKey", product.DescriptionKey);
        check.OptionalText(key, "InfoKey", product.InfoKey);
        if (product.PurchasingCount > 0)
            check.Text(key, "PurchasedCountKey", product.PurchasedCountKey);
        if (product.PurchasingCount < 0)
            check.Fail(key, "PurchasingCount", "a negative purchase limit");
        // Gem packs show the sales value as a number; every other card shows it as a text.
        if (product.Type != ePurchasingType::Currency)
            check.OptionalText(key, "ValueKey", static_cast<int64_t>(product.ValueKey));
        if (product.AssetTypeList.empty())
            check.Fail(key, "Asset1", "the product grants no goods");
        for (size_t i = 0; i < product.AssetTypeList.size(); ++i)
        {
            const auto& [type, values] = product.AssetTypeList[i];
            const std::string column = fmt::format("Asset{}", i + 1);
            if (type == eAssetType::MasteryPoint || type == eAssetType::ManyGem || type == eAssetType::Length)
                check.Fail(key, column,
                           fmt::format("a {} good grants nothing",
                                       EventReferenceCheck::MemberName(ClientConst::AssetType(), type)));
            else
                check.Reward(key, column, type, values);
        }
    }
    for (const NamedRow& named : NamedRows)
    {
        const Data::PurchasingData* product = Item(named.index);
        if (!product)
            defects.push_back(TableDefect{
                _tableName, 0, std::nullopt, {}, fmt::format("no row {} for {}", named.index, named.usedBy)});
        else if (!named.productId.empty() && product->ProductID != named.productId)
            check.Fail(static_cast<int32_t>(named.index), "ProductID",
                       fmt::format("{} shows row {} but looks for the product \"{}\"", named.usedBy,
                                   named.index, named.productId));
    }
    for (const NamedProduct& named : NamedProducts)
    {
        const Data::PurchasingData* product = Item(named.productId);
        if (!product)
            defects.push_back(TableDefect{_tableName, 0, std::nullopt, "ProductID",
                                          fmt::format("no product \"{}\"", named.productId)});
        else if (product->Type != named.type)
            check.Fail(
                static_cast<int32_t>(product->Index), "Type",
                fmt::format("the product \"{}\" must be of type {}", named.productId,
                            EventReferenceCheck::MemberName(ClientConst::PurchasingType(), named.type)));
    }
}

void PurchasingTable::OnLoad()
{
    LoadData(_tableName);
    if (!RequireColumns({"Type", "ProductID", "NameKey", "InfoKey", "DescriptionKey", "PurchasedCountKey",
                         "ValueKey", "PurchasingPeriod", "PurchasingCount"}))
        return;
    ForEachRow(
        [&](const RawRow& row)
        {
            Data::PurchasingData product(row.Key(), row);
            if (!_indexByProductId.emplace(product.ProductID, product.Index).second)
                row.Fail("ProductID", fmt::format("a second product with the id \"{}\"", product.ProductID));
            _productDic.emplace(product.Index, std::move(product));
        });
}
