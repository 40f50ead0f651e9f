/*
 * The shared half of a goods card: BindCard looks up the product row and finds the labels and
 * buttons once, and DrawCard fills them from that row and the player's purchases. A subclass gives
 * its child paths to BindCard and calls DrawCard from its own Draw, which Enable runs before the
 * card is shown. BindCard has to come before a draw or a tap, since both read _row without a
 * check.
 */
#include "ui/screens/store/UStoreGoodsCard.h"

#include "data/LocalizingManager.h"
#include "data/PurchasingData.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerPurchasing.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SwitchButton.h"
#include "ui/hud/UTooltipUI.h"
#include "ui/screens/store/StoreSupport.h"

// Keeps the tooltip opener, so a later plain Enable redraws the slots with the same one.
void UStoreGoodsCard::Enable(const StoreGoodsSlots::OpenTooltip& open)
{
    _openTooltip = open;
    Enable();
}

void UStoreGoodsCard::Enable()
{
    Draw();
    gameObject().SetActive(true);
}

void UStoreGoodsCard::OnClickToolTip()
{
    if (_row->InfoKey == 0)
        return;
    if (UTooltipUI* tooltip = StoreSupport::Tooltip())
        tooltip->EnableTooltip_AutoPos(_row->InfoKey, false, false,
                                       static_cast<engine::RectTransform&>(transform()), TooltipTitle());
}

void UStoreGoodsCard::BindCard(const Paths& paths)
{
    _row = &StoreSupport::Product(_index, gameObject().name());
    _slots.Bind(transform(), *_row, gameObject().name());
    _differenceValueText = &Require<engine::ui::Label>(paths.sales);
    _nameText = &Require<engine::ui::Label>(paths.name);
    _countText = &Require<engine::ui::Label>(paths.count);
    _priceText = &Require<engine::ui::Label>(paths.price);
    _switchButton = &Require<SwitchButton>(paths.buy);
    _switchButton->onClick.Add([this] { OnClickPurchase(); });
    Require<engine::ui::Button>("").onClick.Add([this] { OnClickToolTip(); });
}

void UStoreGoodsCard::DrawCard(bool plunderBlank)
{
    const Data::PurchasingData& row = *_row;
    _slots.Fill(row, plunderBlank, _openTooltip);
    // A sales key of 0 hides the whole mark, the label's parent included.
    const auto salesKey = static_cast<std::int32_t>(row.ValueKey);
    if (engine::Transform* mark = _differenceValueText->transform().parent())
        mark->gameObject().SetActive(salesKey != 0);
    if (salesKey != 0)
        _differenceValueText->SetText(LocalizingManager::GetLocalizing(salesKey));
    _nameText->SetText(StoreSupport::ProductName(row));
    // A PurchasingCount of 0 is treated as no limit, and the badge is hidden. With a limit of 3
    // and 1 bought, the text gets 2 and 3.
    const bool limited = row.PurchasingCount > 0;
    if (engine::Transform* badge = _countText->transform().parent())
        badge->gameObject().SetActive(limited);
    if (limited)
        _countText->SetText(LocalizingManager::GetLocalizing(
            row.PurchasedCountKey, row.PurchasingCount - StoreSupport::Bought(row), row.PurchasingCount));
    _priceText->SetText(row.Price);
    // Used up, the card keeps its place with its button off (it still takes a tap, which buys nothing).
    _switchButton->SetImage(Player::SnapshotDataProperty().Purchasing().IsPossiblePurchasing(row.ProductID));
}
