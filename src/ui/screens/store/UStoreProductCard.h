#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <cstdint>

namespace Data
{
struct PurchasingData;
}
namespace engine::ui
{
class Label;
}

// A card of the store that sells one product of the store table, chosen by the template's "Index":
// its name, sales mark and price, and the buy that asks the payment provider.
class UStoreProductCard : public UBaseSubUI
{
public:
    void Disable() override;

    std::int64_t Index() const { return _index; }
    const Data::PurchasingData& Data() const { return *_row; }
    // Buys the product, while it can still be bought.
    virtual void OnClickPurchase();
    virtual void OnClickToolTip() = 0;

protected:
    std::int64_t _index = 0;
    const Data::PurchasingData* _row = nullptr;
    engine::ui::Label* _differenceValueText = nullptr;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Label* _priceText = nullptr;
};
