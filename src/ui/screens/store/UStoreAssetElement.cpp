#include "ui/screens/store/UStoreAssetElement.h"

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
#include "ui/framework/SwitchButton.h"
#include "ui/hud/UTooltipUI.h"
#include "ui/screens/store/StoreSupport.h"

void UStoreAssetElement::InitReference()
{
    _row = &StoreSupport::Product(_index, gameObject().name());
    _slots.Bind(transform(), *_row, gameObject().name());
    _differenceValueText = &Require<engine::ui::Label>(kSales);
    _nameText = &Require<engine::ui::Label>(kName);
    _leftCountText = &Require<engine::ui::Label>(kLeftCount);
    _priceText = &Require<engine::ui::Label>(kPrice);
    _switchButton = &Require<SwitchButton>(kBuy);
    _switchButton->onClick.Add(engine::Delegate<void()>::Bind<&UStoreAssetElement::OnClickPurchase>(*this));
    Require<engine::ui::Button>("").onClick.Add(
        engine::Delegate<void()>::Bind<&UStoreAssetElement::OnClickToolTip>(*this));
}

void UStoreAssetElement::Enable(const StoreGoodsSlots::OpenTooltip& open)
{
    _openTooltip = open;
    Enable();
}

void UStoreAssetElement::Enable()
{
    Draw();
    gameObject().SetActive(true);
}

void UStoreAssetElement::Disable()
{
    gameObject().SetActive(false);
}

void UStoreAssetElement::Draw()
{
    const Data::PurchasingData& row = *_row;
    _slots.Fill(row, false, _openTooltip);
    const auto salesKey = static_cast<std::int32_t>(row.ValueKey);
    if (engine::Transform* mark = _differenceValueText->transform().parent())
        mark->gameObject().SetActive(salesKey != 0);
    if (salesKey != 0)
        _differenceValueText->SetText(LocalizingManager::GetLocalizing(salesKey));
    // Used up, the card keeps its place with its button off (it still takes a tap, which buys nothing).
    _switchButton->SetImage(Player::SnapshotDataProperty().Purchasing().IsPossiblePurchasing(row.ProductID));
    _nameText->SetText(StoreSupport::ProductName(row));
    const bool limited = row.PurchasingCount > 0;
    if (engine::Transform* badge = _leftCountText->transform().parent())
        badge->gameObject().SetActive(limited);
    if (limited)
    {
        _leftCountText->SetText(LocalizingManager::GetLocalizing(
            row.PurchasedCountKey, row.PurchasingCount - StoreSupport::Bought(row), row.PurchasingCount));
    }
    _priceText->SetText(row.Price);
}

void UStoreAssetElement::OnClickPurchase()
{
    PlayerPurchasing& store = Player::SnapshotDataProperty().Purchasing();
    if (store.IsPossiblePurchasing(_row->ProductID))
        store.Purchasing(_row->ProductID);
}

void UStoreAssetElement::OnClickToolTip()
{
    if (_row->InfoKey == 0)
        return;
    if (UTooltipUI* tooltip = StoreSupport::Tooltip())
        tooltip->EnableTooltip_AutoPos(_row->InfoKey, false, false,
                                       static_cast<engine::RectTransform&>(transform()));
}
