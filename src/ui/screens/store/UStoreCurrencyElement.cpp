/*
 * Draws one gem pack from its purchasing row and answers clicks on its buy button and picture.
 * InitReference rejects a bad row at once, so Enable can read the row without further checks.
 * Enable is both the opening and the redraw: the tab calls it again after a purchase, and it must
 * stay safe to repeat. Name and gem count are redrawn only when the language changes, the rest on
 * each call.
 */
#include "ui/screens/store/UStoreCurrencyElement.h"

#include "core/ClientConst.h"
#include "data/LocalizingManager.h"
#include "data/PurchasingTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerPurchasing.h"
#include "player/SnapshotDataProperty.h"
#include "ui/hud/UTooltipUI.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/store/StoreSupport.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kFirstPurchaseKey = 533;
constexpr std::int32_t kBonusKey = 534;
} // namespace

void UStoreCurrencyElement::InitReference()
{
    const auto* table = DataManager::Find<PurchasingTable>();
    _row = table ? table->Item(_index) : nullptr;
    // The asset list must have an entry because Enable takes its front() for the gem count. A
    // missing table, row or asset all end in the same error.
    if (_row == nullptr || _row->AssetTypeList.empty())
        throw std::runtime_error(
            fmt::format("screen '{}': the store has no gem pack in row {}", gameObject().name(), _index));
    countText = &Require<engine::ui::Label>(kCount);
    firstPurchaseText = &Require<engine::ui::Label>(kFirst);
    salesMark = &Child(kSalesMark);
    _differenceValueText = &Require<engine::ui::Label>(kSales);
    _nameText = &Require<engine::ui::Label>(kName);
    _priceText = &Require<engine::ui::Label>(kPrice);
    // Null when the picture's transform is not a RectTransform; the tooltip, which is placed by
    // it, then does not open.
    _currencyImageButton = dynamic_cast<engine::RectTransform*>(&Child(kGemImage).transform());
    Require<engine::ui::Button>(kBuy).onClick.Add([this] { OnClickPurchase(); });
    Require<engine::ui::Button>(kGemImage).onClick.Add([this] { OnClickToolTip(); });
}

void UStoreCurrencyElement::Enable()
{
    const Data::PurchasingData& row = *_row;
    // _currentLanguage starts as None, so the first opening in a real language always draws these
    // two texts. Later calls skip them until the player switches language.
    if (const eLanguage language = LocalizingManager::GetCurrentLanguage(); language != _currentLanguage)
    {
        _currentLanguage = language;
        _nameText->SetText(LocalizingManager::GetLocalizing(row.NameKey));
        // The count is the first amount of the first asset: amounts starting with 500 give "x500",
        // and an empty amount list gives "x0".
        countText->SetText(fmt::format(
            "x{}", row.AssetTypeList.front().second.empty() ? 0 : row.AssetTypeList.front().second.front()));
    }
    _differenceValueText->SetText(LocalizingManager::GetLocalizing(kBonusKey, row.ValueKey));
    const bool first = Player::SnapshotDataProperty().Purchasing().IsFirstPurchasing(row.ProductID);
    // The badge is the label's parent, so hiding it takes the frame away together with the text.
    if (engine::Transform* badge = firstPurchaseText->transform().parent())
        badge->gameObject().SetActive(first);
    firstPurchaseText->SetText(LocalizingManager::GetLocalizing(kFirstPurchaseKey));
    // The badge and the sales mark never show together. With a ValueKey of 0.5 the mark is hidden
    // before the first purchase and shown after it; with 0 it stays hidden in both cases.
    salesMark->SetActive(!first && row.ValueKey != 0.0f);
    _priceText->SetText(row.Price);
    gameObject().SetActive(true);
}

void UStoreCurrencyElement::OnClickToolTip()
{
    const auto& assets = ClientConst::AssetData();
    const auto gem = assets.find(eAssetType::Gem);
    UTooltipUI* tooltip = StoreSupport::Tooltip();
    // Without gem data, a tooltip or an anchor the click does nothing. The find result is tested
    // here, before it is read below.
    if (gem == assets.end() || tooltip == nullptr || _currencyImageButton == nullptr)
        return;
    tooltip->EnableTooltipWithTitleAndImage_AutoPos(ResultAssets::Sprite(gem->second.IconPath),
                                                    gem->second.NameKey, gem->second.DescribeKey, false,
                                                    false, *_currencyImageButton);
}
