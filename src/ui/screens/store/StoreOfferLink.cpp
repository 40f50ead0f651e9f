/*
 * Plugs one shared link object into the battle's links and turns its two calls into enabling the
 * matching offer screen. Attach and Detach change only the OfferPopup entry.
 */
#include "ui/screens/store/StoreOfferLink.h"

#include "battle/actors/ActorManager.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/framework/UIManager.h"

namespace
{
StoreOfferLink& Instance()
{
    static StoreOfferLink link;
    return link;
}

void Open(GameUI::Row row)
{
    if (!UIManager::HasInstance() || !UIManager::Instance().GameUIRoot())
        return;
    if (UBaseSubUI* offer = UIManager::Instance().GameUIRoot()->Screen(row))
        offer->Enable();
}
} // namespace

void StoreOfferLink::Attach()
{
    // The links are copied, changed and set back whole, which keeps the other entries.
    BattleLinks links = ActorManager::Links();
    links.OfferPopup = &Instance();
    ActorManager::SetLinks(links);
}

void StoreOfferLink::Detach()
{
    if (!ActorManager::HasInstance())
        return;
    BattleLinks links = ActorManager::Links();
    // A link that someone else has set since is left in place.
    if (links.OfferPopup != &Instance())
        return;
    links.OfferPopup = nullptr;
    ActorManager::SetLinks(links);
}

void StoreOfferLink::EnableDellaPopup()
{
    Open(GameUI::Row::DellaPopupUI);
}

void StoreOfferLink::EnableMerryPopup()
{
    Open(GameUI::Row::MerryPopupUI);
}
