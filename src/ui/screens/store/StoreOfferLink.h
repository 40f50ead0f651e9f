#pragma once

#include "battle/actors/OfferPopupLink.h"

// Opens the hero-pack offers when the battle's rivals who bring those heroes fall. The offer
// popups attach it when they are bound and take it away with them.
class StoreOfferLink final : public OfferPopupLink
{
public:
    static void Attach();
    static void Detach();

    void EnableDellaPopup() override;
    void EnableMerryPopup() override;
};
