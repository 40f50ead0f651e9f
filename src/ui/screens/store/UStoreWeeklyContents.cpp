/*
 * Runs the tab's cards from opening to closing: InitReference gathers them, Enable subscribes to
 * purchases and shows them, and Disable closes the tooltip and ends the subscription.
 * InitReference has to come first, since Enable walks the list it fills.
 */
#include "ui/screens/store/UStoreWeeklyContents.h"

#include "engine/GameObject.h"
#include "player/Player.h"
#include "player/PlayerPurchasing.h"
#include "player/SnapshotDataProperty.h"
#include "ui/screens/store/UStoreAssetElement.h"

#include <algorithm>

void UStoreWeeklyContents::InitReference()
{
    _weeklyElement = gameObject().GetComponentsInChildren<UStoreAssetElement>(true);
    for (UStoreAssetElement* card : _weeklyElement)
        card->Initialize();
}

void UStoreWeeklyContents::Enable()
{
    Refresh();
    // Held once: a new connection replaces the one of an earlier opening.
    _purchases = Player::SnapshotDataProperty().Purchasing().OnChangedPurchasing.Connect(
        engine::Delegate<void(std::int64_t)>::Bind<&UStoreWeeklyContents::OnChangedPurchasing>(*this));
    const auto open = [this](eAssetType type, engine::RectTransform& anchor) { _tooltip.Open(type, anchor); };
    for (UStoreAssetElement* card : _weeklyElement)
        card->Enable(open);
    gameObject().SetActive(true);
}

void UStoreWeeklyContents::Disable()
{
    _tooltip.Close();
    _purchases.Disconnect();
    gameObject().SetActive(false);
}

void UStoreWeeklyContents::OnChangedPurchasing(std::int64_t index)
{
    // An index that no card here carries changes nothing. If two cards share one, the first alone
    // is enabled again, and without a new tooltip callback.
    const auto found = std::ranges::find(_weeklyElement, index, &UStoreAssetElement::Index);
    if (found != _weeklyElement.end())
        (*found)->Enable();
}
