/*
 * Gives the store's screens common access to product rows, purchase counts, shared overlays and
 * the delayed save. Product throws on a missing row, while the overlay getters return null and
 * leave the check to the caller. ProductName builds on Bought to show what is left of a limit.
 */
#include "ui/screens/store/StoreSupport.h"

#include "data/LocalizingManager.h"
#include "data/PurchasingTable.h"
#include "data/loader/DataManager.h"
#include "player/NetworkLink.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UTooltipUI.h"
#include "ui/results/UResultUI.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
// Null covers both a missing UIManager and a missing root.
UBaseSubUI* Screen(GameUI::Row row)
{
    if (!UIManager::HasInstance() || !UIManager::Instance().GameUIRoot())
        return nullptr;
    return UIManager::Instance().GameUIRoot()->Screen(row);
}
} // namespace

const Data::PurchasingData& StoreSupport::Product(std::int64_t index, const std::string& where)
{
    const auto* table = DataManager::Find<PurchasingTable>();
    const Data::PurchasingData* row = table ? table->Item(index) : nullptr;
    if (row == nullptr)
        throw std::runtime_error(fmt::format("screen '{}': the store has no product row {}", where, index));
    return *row;
}

std::int64_t StoreSupport::Bought(const Data::PurchasingData& row)
{
    const auto& state = Player::Data().PurchasingState();
    const auto bought = state.find(row.ProductID);
    // A product without an entry in the save counts as never bought.
    return bought == state.end() ? 0 : bought->second;
}

std::string StoreSupport::ProductName(const Data::PurchasingData& row)
{
    // Products with a count of 0 or 1 use their name without any numbers.
    if (row.PurchasingCount <= 1)
        return LocalizingManager::GetLocalizing(row.NameKey);
    // The order matters: what is left comes first, then the limit. With a limit of 5 and 2 bought,
    // the name receives 3 and 5.
    return LocalizingManager::GetLocalizing(row.NameKey, row.PurchasingCount - Bought(row),
                                            static_cast<std::int64_t>(row.PurchasingCount));
}

UResultUI* StoreSupport::Result()
{
    return dynamic_cast<UResultUI*>(Screen(GameUI::Row::Result));
}

UTooltipUI* StoreSupport::Tooltip()
{
    return dynamic_cast<UTooltipUI*>(Screen(GameUI::Row::Tooltip));
}

void StoreSupport::Commit()
{
    // Without a network link nothing is scheduled.
    if (NetworkLink* network = Player::SnapshotDataProperty().Context().Network)
        network->CommitPlayerData(kCommitDelay);
}
