/*
 * Adds a description and a sale period to the shared goods card and runs the purchase. Draw lets
 * DrawCard fill the common part first, then writes its own labels. A tap on the buy button asks
 * the purchase store, and OnGranted runs from the callback handed over with that request, setting
 * off the extras of certain rows.
 */
#include "ui/screens/store/UStorePackageElement.h"

#include "battle/stages/StageManager.h"
#include "core/TimeManager.h"
#include "data/LocalizingManager.h"
#include "data/PurchasingTable.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerPurchasing.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/EventCountdown.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/store/StoreSupport.h"

#include <cmath>

namespace
{
constexpr std::int32_t kPeriodKey = 327;
// Compared with the row's Index, not its ProductID.
constexpr std::int64_t kAutoWeaponRow = 15;
constexpr std::int64_t kAutoGrowthRow = 16;
constexpr std::int64_t kThreeMythsRow = 20;
} // namespace

void UStorePackageElement::InitReference()
{
    BindCard({kSales, kName, kCount, kPrice, kBuy});
    _descriptionText = &Require<engine::ui::Label>(kDescription);
    // A card without a PeriodLayer leaves the label null, and Draw then skips the period.
    if (OptionalChild("PeriodLayer"))
        _periodText = &Require<engine::ui::Label>(kPeriod);
}

void UStorePackageElement::Draw()
{
    const Data::PurchasingData& row = *_row;
    DrawCard(true);
    _descriptionText->SetText(LocalizingManager::GetLocalizing(row.DescriptionKey));
    // Whole days: a fraction of a day reads as noise on a card.
    if (_periodText)
        _periodText->SetText(EventCountdown::Days(
            kPeriodKey,
            static_cast<std::int64_t>(std::floor(TimeManager::GetDaysOfPeriod(row.PurchasingPeriod)))));
}

void UStorePackageElement::OnClickPurchase()
{
    const Data::PurchasingData& row = *_row;
    PlayerPurchasing& store = Player::SnapshotDataProperty().Purchasing();
    if (!store.IsPossiblePurchasing(row.ProductID))
        return;
    // The callback keeps the index by value and OnGranted is static, so neither needs the card to
    // be alive when the purchase completes.
    store.Purchasing(row.ProductID, [index = row.Index] { OnGranted(index); });
}

void UStorePackageElement::OnGranted(std::int64_t index)
{
    if (index == PurchasingTable::CharacterPackageRow && StageManager::HasInstance())
        StageManager::Instance()._dellaPopup = true;
    if ((index == kAutoWeaponRow || index == kAutoGrowthRow || index == kThreeMythsRow) &&
        UIManager::HasInstance())
        for (const eAttentionType dot :
             {eAttentionType::WeaponAuto, eAttentionType::ArmorAuto, eAttentionType::PartnerAuto})
            UIManager::Instance().RaiseAttention(dot, true);
}

int UStorePackageElement::TooltipTitle() const
{
    return _row->NameKey;
}
