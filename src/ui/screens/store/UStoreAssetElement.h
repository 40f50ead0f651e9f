#pragma once

#include "ui/framework/UBaseSubUI.h"
#include "ui/screens/store/StoreGoodsSlots.h"

#include <cstdint>

namespace Data
{
struct PurchasingData;
}
namespace engine::ui
{
class Label;
}
class SwitchButton;

// A card of the daily or weekly tab: one product with its goods, name, sales mark, purchases left
// and price. A card whose purchases are used up stays, with its buy button off.
class UStoreAssetElement : public UBaseSubUI
{
public:
    static constexpr const char* kSales = "SalesMark/Text_Sales";
    static constexpr const char* kName = "TitleTag/Text_Name";
    static constexpr const char* kBuy = "Btn_Purchasing";
    static constexpr const char* kPrice = "Btn_Purchasing/Text_Price";
    static constexpr const char* kLeftCount = "LeftCount/Text_Count";

    void InitReference() override;
    void Enable(const StoreGoodsSlots::OpenTooltip& open);
    void Enable() override;
    void Disable() override;

    std::int64_t Index() const { return _index; }
    const Data::PurchasingData& Data() const { return *_row; }
    void OnClickPurchase();
    void OnClickToolTip();

private:
    friend class StoreComponents;
    void Draw();

    std::int64_t _index = 0;
    const Data::PurchasingData* _row = nullptr;
    StoreGoodsSlots _slots;
    StoreGoodsSlots::OpenTooltip _openTooltip;
    engine::ui::Label* _differenceValueText = nullptr;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Label* _leftCountText = nullptr;
    engine::ui::Label* _priceText = nullptr;
    SwitchButton* _switchButton = nullptr;
};
