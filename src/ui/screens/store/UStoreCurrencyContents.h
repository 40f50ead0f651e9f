#pragma once

#include "engine/Connection.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <vector>

class UStoreCurrencyElement;

// The store's Currency tab: one gem pack per child; while open it follows every purchase.
class UStoreCurrencyContents : public UBaseSubUI
{
public:
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void OnChangedPurchasing(std::int64_t index);

    const std::vector<UStoreCurrencyElement*>& Packs() const { return _element; }

private:
    std::vector<UStoreCurrencyElement*> _element;
    engine::Connection _purchases;
};
