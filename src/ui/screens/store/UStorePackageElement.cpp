#include "ui/screens/store/UStorePackageElement.h"

#include "battle/stages/StageManager.h"
#include "core/TimeManager.h"
#include "data/LocalizingManager.h"
#include "data/PurchasingTable.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerPurchasing.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/EventCountdown.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UTooltipUI.h"
#include "ui/screens/store/StoreSupport.h"

#include <cmath>

namespace
{
constexpr std::int32_t kPeriodKey = 327;
constexpr std::int64_t kAutoWeaponRow = 15;
constexpr std::int64_t kAutoGrowthRow = 16;
constexpr std::int64_t kThreeMythsRow = 20;
} // namespace

void UStorePackageElement::InitReference()
{
    _row = &StoreSupport::Product(_index, gameObject().name());
    _slots.Bind(transform(), *_row, gameObject().name());
    _differenceValueText = &Require<engine::ui::Label>(kSales);
    _descriptionText = &Require<engine::ui::Label>(kDescription);
    _nameText = &Require<engine::ui::Label>(kName);
    _purchasedCountText = &Require<engine::ui::Label>(kCount);
    _priceText = &Require<engine::ui::Label>(kPrice);
    if (OptionalChild("PeriodLayer"))
        _periodText = &Require<engine::ui::Label>(kPeriod);
    _switchButton = &Require<SwitchButton>(kBuy);
    _switchButton->onClick.Add(engine::Delegate<void()>::Bind<&UStorePackageElement::OnClickPurchase>(*this));
    Require<engine::ui::Button>("").onClick.Add(
        engine::Delegate<void()>::Bind<&UStorePackageElement::OnClickToolTip>(*this));
}

void UStorePackageElement::Enable(const StoreGoodsSlots::OpenTooltip& open)
{
    _openTooltip = open;
    Enable();
}

void UStorePackageElement::Enable()
{
    Draw();
    gameObject().SetActive(true);
}

void UStorePackageElement::Disable()
{
    gameObject().SetActive(false);
}

void UStorePackageElement::Draw()
{
    const Data::PurchasingData& row = *_row;
    PlayerPurchasing& store = Player::SnapshotDataProperty().Purchasing();
    _slots.Fill(row, true, _openTooltip);
    const auto salesKey = static_cast<std::int32_t>(row.ValueKey);
    if (engine::Transform* mark = _differenceValueText->transform().parent())
        mark->gameObject().SetActive(salesKey != 0);
    if (salesKey != 0)
        _differenceValueText->SetText(LocalizingManager::GetLocalizing(salesKey));
    _descriptionText->SetText(LocalizingManager::GetLocalizing(row.DescriptionKey));
    _nameText->SetText(StoreSupport::ProductName(row));
    // Whole days: a fraction of a day reads as noise on a card.
    if (_periodText)
        _periodText->SetText(EventCountdown::Days(
            kPeriodKey,
            static_cast<std::int64_t>(std::floor(TimeManager::GetDaysOfPeriod(row.PurchasingPeriod)))));
    const bool limited = row.PurchasingCount > 0;
    if (engine::Transform* badge = _purchasedCountText->transform().parent())
        badge->gameObject().SetActive(limited);
    if (limited)
    {
        _purchasedCountText->SetText(LocalizingManager::GetLocalizing(
            row.PurchasedCountKey, row.PurchasingCount - StoreSupport::Bought(row), row.PurchasingCount));
    }
    _priceText->SetText(row.Price);
    _switchButton->SetImage(store.IsPossiblePurchasing(row.ProductID));
}

void UStorePackageElement::OnClickPurchase()
{
    const Data::PurchasingData& row = *_row;
    PlayerPurchasing& store = Player::SnapshotDataProperty().Purchasing();
    if (!store.IsPossiblePurchasing(row.ProductID))
        return;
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

void UStorePackageElement::OnClickToolTip()
{
    if (_row->InfoKey == 0)
        return;
    if (UTooltipUI* tooltip = StoreSupport::Tooltip())
        tooltip->EnableTooltip_AutoPos(_row->InfoKey, false, false,
                                       static_cast<engine::RectTransform&>(transform()), _row->NameKey);
}
