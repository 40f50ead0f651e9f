/*
 * Turns a kind of goods and its list of numbers into the amount text, icon and tooltip flag that
 * store cards show. Of starts with the general icon of the kind, and the cases then replace it
 * where a specific item has its own. What each number means depends on the kind, so the switch
 * decides which position holds the count.
 */
#include "ui/screens/store/StoreGoods.h"

#include "core/ClientConst.h"
#include "core/NetFormat.h"
#include "data/CharacterTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "ui/results/GradeTileGrid.h"
#include "ui/results/ResultAssets.h"

namespace
{
constexpr std::int32_t kCoinUnitKey = 9548;
constexpr std::int64_t kMinutesPerHour = 60;

// A short list reads as 0 instead of running past its end, so a count that is absent shows as
// "x0".
std::int64_t At(const std::vector<std::int64_t>& values, std::size_t i)
{
    return i < values.size() ? values[i] : 0;
}
} // namespace

std::string StoreGoods::CoinText(std::int64_t minutes)
{
    // Integer division drops the rest: 90 minutes give 1 hour and 59 give 0, while 90,000 give
    // "1,500".
    return NetFormat::Composite("{0:#,0}{1}",
                                {minutes / kMinutesPerHour, LocalizingManager::GetLocalizing(kCoinUnitKey)});
}

std::string StoreGoods::Times(std::int64_t count)
{
    return NetFormat::Composite("x{0:#,0}", {count});
}

StoreGoods::Look StoreGoods::Of(eAssetType type, const std::vector<std::int64_t>& values, bool plunderBlank)
{
    Look look;
    look.tooltip = ClientConst::AssetData().contains(type);
    look.icon = ResultAssets::AssetIcon(type);
    switch (type)
    {
    case eAssetType::Coin:
        look.amount = CoinText(At(values, 0));
        break;
    case eAssetType::Character:
        // If the table or row is missing, the amount stays empty and the general icon set above
        // remains.
        if (const auto* table = DataManager::Find<CharacterTable>())
            if (const auto* row = table->Item(At(values, 0)))
            {
                look.amount = LocalizingManager::GetLocalizing(row->NameKey);
                look.icon = ResultAssets::Sprite(row->IconPath);
            }
        break;
    // For equipment, partners and skills the first number picks the item and the second is the
    // count: {12, 3} shows item 12 with "x3".
    case eAssetType::Equipment:
        look.amount = Times(At(values, 1));
        look.icon = GradeTileGrid::Lookup(eSummonType::Equip, At(values, 0)).icon;
        break;
    case eAssetType::Partner:
        look.amount = Times(At(values, 1));
        look.icon = GradeTileGrid::Lookup(eSummonType::Partner, At(values, 0)).icon;
        break;
    case eAssetType::Skill:
        look.amount = Times(At(values, 1));
        look.icon = GradeTileGrid::Lookup(eSummonType::Skill, At(values, 0)).icon;
        break;
    case eAssetType::PlunderMaxStorage:
    case eAssetType::PlunderRewardCycle:
        look.amount = plunderBlank ? std::string() : Times(At(values, 0));
        break;
    default:
        look.amount = Times(At(values, 0));
        break;
    }
    return look;
}
