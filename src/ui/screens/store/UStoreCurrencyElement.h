#pragma once

#include "core/Enums.h"
#include "ui/screens/store/UStoreProductCard.h"

#include <cstdint>

namespace engine
{
class GameObject;
class RectTransform;
} // namespace engine
namespace engine::ui
{
class Label;
}

// A gem pack of the currency tab: its gems, name, price and bonus. Its first purchase gives
// double, which a badge says until then; afterwards the sales mark shows the pack's bonus.
class UStoreCurrencyElement : public UStoreProductCard
{
public:
    static constexpr const char* kCount = "Text_Count";
    static constexpr const char* kFirst = "FirstPurchase/Text_First";
    static constexpr const char* kSalesMark = "SalesMark";
    static constexpr const char* kSales = "SalesMark/Text_Sales";
    static constexpr const char* kName = "Img_NameTag/Text_Title";
    static constexpr const char* kGemImage = "Outline_img";
    static constexpr const char* kBuy = "Btn_RequestPurchase";
    static constexpr const char* kPrice = "Btn_RequestPurchase/Text_Price";

    void InitReference() override;
    void Enable() override;
    // The gems' information beside the pack's picture.
    void OnClickToolTip() override;

private:
    friend class StoreComponents;

    engine::ui::Label* countText = nullptr;
    engine::ui::Label* firstPurchaseText = nullptr;
    engine::GameObject* salesMark = nullptr;
    engine::RectTransform* _currencyImageButton = nullptr;
    eLanguage _currentLanguage = eLanguage::None;
};
