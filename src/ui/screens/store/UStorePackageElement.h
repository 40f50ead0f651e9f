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

// A card of the package tab: one product of the store table with its goods, name, description,
// sales mark, sale period, purchases left and price; its buy button asks the payment provider.
// The whole card opens the product's information, when it has some.
class UStorePackageElement : public UBaseSubUI
{
public:
    static constexpr const char* kSales = "SalesMark/Text (TMP)";
    static constexpr const char* kDescription = "Image_TextBalloon/Text_Description";
    static constexpr const char* kName = "Image_Title/Text_Title";
    static constexpr const char* kBuy = "Btn_Purchasing";
    static constexpr const char* kPrice = "Btn_Purchasing/Text_Price";
    static constexpr const char* kPeriod = "PeriodLayer/Text_Period";
    static constexpr const char* kCount = "Image_PurchasedCount/Text_PurchasedCount";

    void InitReference() override;
    // Draws the card and shows it; `open` opens a goods tooltip of the tab.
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
    // What a purchase does besides its goods, once they are granted.
    static void OnGranted(std::int64_t index);

    std::int64_t _index = 0;
    const Data::PurchasingData* _row = nullptr;
    StoreGoodsSlots _slots;
    StoreGoodsSlots::OpenTooltip _openTooltip;
    engine::ui::Label* _differenceValueText = nullptr;
    engine::ui::Label* _descriptionText = nullptr;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Label* _periodText = nullptr;
    engine::ui::Label* _purchasedCountText = nullptr;
    engine::ui::Label* _priceText = nullptr;
    SwitchButton* _switchButton = nullptr;
};
