/*
 * Gathers the gem packs among its children and redraws them on opening and after a purchase. The
 * purchase signal is held only between Enable and Disable, so a closed tab does no redrawing.
 */
#include "ui/screens/store/UStoreCurrencyContents.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/PlayerPurchasing.h"
#include "player/SnapshotDataProperty.h"
#include "ui/screens/store/UStoreCurrencyElement.h"

#include <algorithm>

void UStoreCurrencyContents::InitReference()
{
    // Only direct children are looked at, and those without the pack component are skipped, so
    // decorations may sit among the packs.
    for (int i = 0; i < transform().childCount(); ++i)
        if (auto* pack = transform().GetChild(i).gameObject().GetComponent<UStoreCurrencyElement>())
        {
            pack->Initialize();
            _element.push_back(pack);
        }
}

void UStoreCurrencyContents::Enable()
{
    // Held once: a new connection replaces the one of an earlier opening.
    _purchases = Player::SnapshotDataProperty().Purchasing().OnChangedPurchasing.Connect(
        engine::Delegate<void(std::int64_t)>::Bind<&UStoreCurrencyContents::OnChangedPurchasing>(*this));
    for (UStoreCurrencyElement* pack : _element)
        pack->Enable();
    gameObject().SetActive(true);
}

void UStoreCurrencyContents::Disable()
{
    // Disconnected before hiding, because a pack's Enable also activates its object and should not
    // run for a closed tab.
    _purchases.Disconnect();
    gameObject().SetActive(false);
}

void UStoreCurrencyContents::OnChangedPurchasing(std::int64_t index)
{
    // Matches on each pack's Index(). Purchases from other tabs find no pack and change nothing; a
    // match redraws that pack alone, which swaps its first-purchase badge for the sales mark.
    const auto found = std::ranges::find(_element, index, &UStoreCurrencyElement::Index);
    if (found != _element.end())
        (*found)->Enable();
}
