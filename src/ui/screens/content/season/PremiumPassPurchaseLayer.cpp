/*
 * Fills and runs the overlay that sells the premium pass. InitReference finds the widgets, wires
 * the two buttons and leaves the overlay hidden; it has to run before the other methods, which use
 * the stored pointers unchecked. Enable writes the texts, sets the buy button from the player's
 * ownership and shows the overlay. A tap on buy passes the product to the player's purchasing
 * object, and its callback closes the overlay. The store row is looked up anew at each use, so no
 * table pointer is kept between calls.
 */
#include "ui/screens/content/season/PremiumPassPurchaseLayer.h"

#include "data/LocalizingManager.h"
#include "data/PurchasingData.h"
#include "data/PurchasingTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerPurchasing.h"
#include "player/PlayerSeasonPass.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UISound.h"

namespace
{
constexpr std::int32_t kTitleKey = 9020;
constexpr std::int32_t kDescriptionKey = 274;
// The benefits: the premium rewards, the weekly quests and the experience the pass brings at once
// (the locked rows' "Premium pass required" is no benefit).
constexpr std::int32_t kInfoKeys[] = {275, 276, 9021};
// Fallback caption for the buy button: with a store row present the button shows the row's price
// instead.
constexpr std::int32_t kBuyKey = 281;

// Gives null when the purchasing table is not available, so callers test the result before reading
// a field.
const Data::PurchasingData* PremiumPass()
{
    const auto* table = DataManager::Find<PurchasingTable>();
    return table != nullptr ? table->Item(PremiumPassPurchaseLayer::kPremiumPassRow) : nullptr;
}
} // namespace

void PremiumPassPurchaseLayer::InitReference()
{
    _titleText = &Require<engine::ui::Label>("BG/Title/Text_Title");
    _descriptionText = &Require<engine::ui::Label>("BG/Text_Description");
    _salesPointText = &Require<engine::ui::Label>("Img_SalesPoint/Text");
    _info1Text = &Require<engine::ui::Label>("Img_Info1/Text");
    _info2Text = &Require<engine::ui::Label>("Img_Info2/Text");
    _info3Text = &Require<engine::ui::Label>("Img_Info3/Text");
    _purchaseButton = &Require<SwitchButton>(kBuyPath);
    _purchaseText = &Require<engine::ui::Label>(std::string(kBuyPath) + "/Text");
    _purchaseButton->onClick.Add(
        engine::Delegate<void()>::Bind<&PremiumPassPurchaseLayer::OnClickPurchase>(*this));
    Require<engine::ui::Button>("Btn_Exit")
        .onClick.Add(engine::Delegate<void()>::Bind<&PremiumPassPurchaseLayer::Disable>(*this));
    gameObject().SetActive(false);
}

void PremiumPassPurchaseLayer::Enable()
{
    // Texts and button state are set while the object is still hidden, so the overlay does not
    // appear with the contents of its last opening.
    Refresh();
    const bool owned = Player::Data().IsPremiumPass();
    _purchaseButton->SetImage(!owned);
    _purchaseButton->SetInteractable(!owned);
    gameObject().SetActive(true);
}

void PremiumPassPurchaseLayer::Disable()
{
    gameObject().SetActive(false);
}

void PremiumPassPurchaseLayer::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _descriptionText->SetText(LocalizingManager::GetLocalizing(kDescriptionKey));
    const Data::PurchasingData* row = PremiumPass();
    // The row's ValueKey is used here as the text key of the sales line; without a row the line is
    // left blank.
    _salesPointText->SetText(row != nullptr
                                 ? LocalizingManager::GetLocalizing(static_cast<std::int32_t>(row->ValueKey))
                                 : std::string{});
    _info1Text->SetText(LocalizingManager::GetLocalizing(kInfoKeys[0]));
    _info2Text->SetText(LocalizingManager::GetLocalizing(kInfoKeys[1]));
    // The experience amount is passed in as a text argument from PlayerSeasonPass, so a changed
    // constant needs no second edit here.
    _info3Text->SetText(LocalizingManager::GetLocalizing(kInfoKeys[2], PlayerSeasonPass::PremiumPassExp));
    _purchaseText->SetText(row != nullptr ? row->Price : LocalizingManager::GetLocalizing(kBuyKey));
}

void PremiumPassPurchaseLayer::OnClickPurchase()
{
    const Data::PurchasingData* row = PremiumPass();
    // Ownership is tested again because the button was set when the overlay opened, and the pass
    // may have been granted since.
    if (row == nullptr || Player::Data().IsPremiumPass())
        return;
    PlayerPurchasing& purchasing = Player::SnapshotDataProperty().Purchasing();
    if (!purchasing.IsPossiblePurchasing(row->ProductID))
        return;
    // The pass comes only with a confirmed payment; a cancelled one leaves everything as it was.
    purchasing.Purchasing(row->ProductID, [this] { Disable(); });
}
