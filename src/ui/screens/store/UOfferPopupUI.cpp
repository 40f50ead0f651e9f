/*
 * Opens, draws and closes a store offer whose content comes from one product row plus template
 * settings. InitReference resolves the row and the child widgets once, and everything after it
 * reads those pointers, so it must run before Enable, OnRefresh or a click. Enable redraws the
 * parts that can change between openings, while OnRefresh sets the fixed texts by key. The exit
 * button and a purchase both leave through Disable, which returns the figure that Enable placed.
 */
#include "ui/screens/store/UOfferPopupUI.h"

#include "core/TimeManager.h"
#include "data/LocalizingManager.h"
#include "data/PurchasingTable.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerPurchasing.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/EventCountdown.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UISound.h"
#include "ui/hud/UPlayerPropertyUI.h"
#include "ui/screens/store/CharacterBrieflyInfoPopup.h"
#include "ui/screens/store/StoreOfferLink.h"
#include "ui/screens/store/StoreSupport.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kPeriodKey = 327;
} // namespace

void UOfferPopupUI::InitReference()
{
    // Comes first because the slots bind to this row and Enable, DrawTitle and OnClickPurchase all
    // read it through the pointer.
    _row = &StoreSupport::Product(_index, gameObject().name());
    _slots.Bind(transform(), *_row, gameObject().name());
    _nameText = &Require<engine::ui::Label>(kTitle);
    _explanationText = &Require<engine::ui::Label>(kExplanation);
    _warningText = &Require<engine::ui::Label>(kWarning);
    // Checked before the loop, which indexes kInfo by the same i: a template with four keys stops
    // here instead of reading past the three paths. Fewer keys are fine; two bind only Img_Info1
    // and Img_Info2.
    if (_infoKeys.size() > kInfo.size())
        throw std::runtime_error(fmt::format("screen '{}': {} info texts, the popup has {}",
                                             gameObject().name(), _infoKeys.size(), kInfo.size()));
    for (std::size_t i = 0; i < _infoKeys.size(); ++i)
        _infoTexts.push_back(&Require<engine::ui::Label>(kInfo[i]));
    // An offer without this layer leaves _periodText null, and Enable then skips the countdown.
    if (OptionalChild(kPeriodLayer))
        _periodText = &Require<engine::ui::Label>(kPeriod);
    if (_figureCharacter != 0)
        _spineParent = &Child(kSpinePivot).transform();
    _priceText = &Require<engine::ui::Label>(kPrice);
    _switchButton = &Require<SwitchButton>(kBuy);
    _switchButton->onClick.Add(engine::Delegate<void()>::Bind<&UOfferPopupUI::OnClickPurchase>(*this));
    Require<engine::ui::Button>(kExit).onClick.Add(
        engine::Delegate<void()>::Bind<&UOfferPopupUI::Disable>(*this));
    // The summary is optional too; _char stays null without it, which Disable checks for.
    if (OptionalChild(kSummary))
    {
        _char = &Require<CharacterBrieflyInfoPopup>(kSummary);
        _char->Initialize();
        Require<engine::ui::Button>(kSummaryButton).onClick.Add([this] { _char->Enable(); });
    }
    StoreOfferLink::Attach();
}

void UOfferPopupUI::Enable()
{
    Refresh();
    if (_spineParent)
        _figure.Place(_figureCharacter, *_spineParent);
    _slots.Fill(*_row, false, {});
    // Rounded down to whole days, so a result of 2.7 is shown as 2. It is computed on opening and
    // does not tick while the popup stays open.
    if (_periodText)
        _periodText->SetText(EventCountdown::Days(
            kPeriodKey,
            static_cast<std::int64_t>(std::floor(TimeManager::GetDaysOfPeriod(_row->PurchasingPeriod)))));
    DrawTitle();
    _priceText->SetText(_row->Price);
    // Only the look of the button is set here; OnClickPurchase asks the same question again before
    // it buys.
    _switchButton->SetImage(
        Player::SnapshotDataProperty().Purchasing().IsPossiblePurchasing(_row->ProductID));
    gameObject().SetActive(true);
    if (_sounds)
        UISound::Play(UISound::Open);
}

void UOfferPopupUI::Disable()
{
    _figure.Return();
    if (_char)
        _char->Disable();
    // Must precede SetActive(false): the active flag tells a real close from a call on a popup
    // already hidden, which stays silent.
    if (_sounds && gameObject().activeSelf())
        UISound::Play(UISound::Close);
    gameObject().SetActive(false);
}

void UOfferPopupUI::DrawTitle()
{
    const Data::PurchasingData& row = *_row;
    // A repeatable product ignores _titleKey: with a count of 3 the product's name is shown even
    // when a key is set. The key serves only a count of 1 or less.
    if (row.PurchasingCount > 1 || _titleKey == 0)
    {
        _nameText->SetText(StoreSupport::ProductName(row));
        return;
    }
    _nameText->SetText(LocalizingManager::GetLocalizing(_titleKey));
}

void UOfferPopupUI::OnClickPurchase()
{
    PlayerPurchasing& store = Player::SnapshotDataProperty().Purchasing();
    if (store.IsPossiblePurchasing(_row->ProductID))
    {
        std::function<void()> onGranted;
        // Other offers pass an empty function. The bar is looked up when the callback runs, not
        // captured now, since it may be gone by then.
        if (_adRemoval)
            onGranted = []
            {
                if (UPlayerPropertyUI* bar = UPlayerPropertyUI::Current())
                    bar->HideAdOffer();
            };
        store.Purchasing(_row->ProductID, std::move(onGranted));
    }
    // Through its own close, so a borrowed figure goes back.
    Disable();
}

void UOfferPopupUI::OnRefresh()
{
    _explanationText->SetText(LocalizingManager::GetLocalizing(_explanationKey));
    _warningText->SetText(LocalizingManager::GetLocalizing(_warningKey));
    for (std::size_t i = 0; i < _infoTexts.size(); ++i)
        _infoTexts[i]->SetText(LocalizingManager::GetLocalizing(_infoKeys[i]));
}

void UOfferPopupUI::OnDestroy()
{
    // Pairs with the Attach at the end of InitReference.
    StoreOfferLink::Detach();
}
