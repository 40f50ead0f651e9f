/*
 * Fills the store catalogue and answers look-ups by row index or by product id. OnLoad puts each
 * row into _productDic and its id into _indexByProductId, so a look-up by id takes two steps: from
 * the id to the index, then from the index to the row. CheckReferences works on the filled maps:
 * it first tests the rows one by one, then tests that the rows and products in the two constant
 * lists are there. What it finds goes into the caller's defect list.
 */
#include "data/PurchasingTable.h"

#include "core/ClientConst.h"
#include "data/loader/ReferenceCheck.h"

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
// An empty id asks only that the row exists; otherwise the row must also carry that id. Row 15
// passes with any product, while row 20 passes only with "3mythspackage_01".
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
// These are found by id, so a product may move to another row, but its type is fixed:
// "dailydungeonpack_01" has to stay Daily.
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
    // The pointer returned refers to the entry inside _productDic, so the table keeps ownership
    // and the caller must not outlive it.
    const auto found = _productDic.find(index);
    return found == _productDic.end() ? nullptr : &found->second;
}

const Data::PurchasingData* PurchasingTable::Item(std::string_view productId) const
{
    // The map is keyed by std::string with the default hash, which does not accept a string_view,
    // so the id is copied for the look-up.
    const auto found = _indexByProductId.find(std::string(productId));
    return found == _indexByProductId.end() ? nullptr : Item(found->second);
}

void PurchasingTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects);
    for (const auto& [index, product] : _productDic)
    {
        check.Text(index, "NameKey", product.NameKey);
        check.Text(index, "DescriptionKey", product.DescriptionKey);
        check.Text(index, "InfoKey", product.InfoKey, ReferenceCheck::eZeroKey::MeansNone);
        // The purchased-count text is required only for a limited product; with a limit of 0 its
        // key is not looked at.
        if (product.PurchasingCount > 0)
            check.Text(index, "PurchasedCountKey", product.PurchasedCountKey);
        if (product.PurchasingCount < 0)
            check.Fail(index, "PurchasingCount", "a negative purchase limit");
        if (product.Price.empty())
            check.Fail(index, "Price", "a product without a price");
        // Gem packs show the sales value as a number; every other card shows it as a text.
        if (product.Type != ePurchasingType::Currency)
            check.Text(index, "ValueKey", static_cast<int64_t>(product.ValueKey),
                       ReferenceCheck::eZeroKey::MeansNone);
        if (product.AssetTypeList.empty())
            check.Fail(index, "Asset1", "the product grants no goods");
        // AssetTypeList is filled from "Asset1" without gaps, so position i belongs to column i +
        // 1: the third good is reported under "Asset3".
        for (size_t i = 0; i < product.AssetTypeList.size(); ++i)
        {
            const auto& [type, values] = product.AssetTypeList[i];
            const std::string column = fmt::format("Asset{}", i + 1);
            // These kinds are rejected here and never reach Reward, which gets the kind together
            // with its values.
            if (type == eAssetType::MasteryPoint || type == eAssetType::ManyGem || type == eAssetType::Length)
                check.Fail(index, column,
                           fmt::format("a {} good grants nothing",
                                       ReferenceCheck::MemberName(ClientConst::AssetType(), type)));
            else
                check.Reward(index, column, type, values);
        }
    }
    for (const NamedRow& named : NamedRows)
    {
        // A missing row has no key to report under, so the defect is filed for the whole table.
        // The id is compared only once the row is known to exist.
        const Data::PurchasingData* product = Item(named.index);
        if (!product)
            check.FailTable({}, fmt::format("no row {} for {}", named.index, named.usedBy));
        else if (!named.productId.empty() && product->ProductID != named.productId)
            check.Fail(named.index, "ProductID",
                       fmt::format("{} shows row {} but looks for the product \"{}\"", named.usedBy,
                                   named.index, named.productId));
    }
    for (const NamedProduct& named : NamedProducts)
    {
        // The type is read only from a product that was found, and a wrong type is reported under
        // that product's own row.
        const Data::PurchasingData* product = Item(named.productId);
        if (!product)
            check.FailTable("ProductID", fmt::format("no product \"{}\"", named.productId));
        else if (product->Type != named.type)
            check.Fail(product->Index, "Type",
                       fmt::format("the product \"{}\" must be of type {}", named.productId,
                                   ReferenceCheck::MemberName(ClientConst::PurchasingType(), named.type)));
    }
}

void PurchasingTable::OnLoad()
{
    LoadData(_tableName);
    // Without the required columns no row is read, so the maps get no entries.
    if (!RequireColumns({"Type", "ProductID", "NameKey", "InfoKey", "DescriptionKey", "PurchasedCountKey",
                         "ValueKey", "PurchasingPeriod", "PurchasingCount", "Price"}))
        return;
    ForEachRow(
        [&](const RawRow& row)
        {
            Data::PurchasingData product(row.Key(), row);
            // emplace keeps the first entry, so an id that occurs twice stays bound to its first
            // row. This has to come before the move below, which takes the product's strings away.
            if (!_indexByProductId.emplace(product.ProductID, product.Index).second)
                row.Fail("ProductID", fmt::format("a second product with the id \"{}\"", product.ProductID));
            _productDic.emplace(product.Index, std::move(product));
        });
}
