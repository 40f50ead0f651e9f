#pragma once

#include "ui/screens/store/UStoreGoodsCard.h"

// A card of the daily or weekly tab: one product with its goods, name, sales mark, purchases left
// and price.
class UStoreAssetElement : public UStoreGoodsCard
{
public:
    static constexpr const char* kSales = "SalesMark/Text_Sales";
    static constexpr const char* kName = "TitleTag/Text_Name";
    static constexpr const char* kBuy = "Btn_Purchasing";
    static constexpr const char* kPrice = "Btn_Purchasing/Text_Price";
    static constexpr const char* kLeftCount = "LeftCount/Text_Count";

    void InitReference() override;

private:
    friend class StoreComponents;
    void Draw() override;
};
