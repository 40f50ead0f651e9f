#pragma once

// The store's offer popups that the battle opens; registered by the store screens. Without it
// no offer shows and the battle goes on.
class OfferPopupLink
{
public:
    virtual ~OfferPopupLink() = default;

    // The first and second character-package offers (the rivals who bring those heroes fall).
    virtual void EnableDellaPopup() = 0;
    virtual void EnableMerryPopup() = 0;
};
