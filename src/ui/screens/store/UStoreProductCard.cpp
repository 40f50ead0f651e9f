/*
 * Closes a product card and starts its purchase; a click reaches the store only if the purchasing
 * service says the row's ProductID can be bought.
 */
#include "ui/screens/store/UStoreProductCard.h"

#include "data/PurchasingData.h"
#include "engine/GameObject.h"
#include "player/Player.h"
#include "player/PlayerPurchasing.h"
#include "player/SnapshotDataProperty.h"

void UStoreProductCard::Disable()
{
    gameObject().SetActive(false);
}

void UStoreProductCard::OnClickPurchase()
{
    PlayerPurchasing& store = Player::SnapshotDataProperty().Purchasing();
    if (store.IsPossiblePurchasing(_row->ProductID))
        store.Purchasing(_row->ProductID);
}
