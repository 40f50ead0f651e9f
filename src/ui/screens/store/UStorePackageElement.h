#pragma once

#include "ui/screens/store/UStoreGoodsCard.h"

#include <cstdint>

// A card of the package tab: one product of the store table with its goods, name, description,
// sales mark, sale period, purchases left and price; its buy button asks the payment provider.
// The whole card opens the product's information, when it has some.
class UStorePackageElement : public UStoreGoodsCard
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
    // Buys through the payment provider; the goods come with what the product does besides.
    void OnClickPurchase() override;

private:
    friend class StoreComponents;
    void Draw() override;
    int TooltipTitle() const override;
    // What a purchase does besides its goods, once they are granted.
    static void OnGranted(std::int64_t index);

    engine::ui::Label* _descriptionText = nullptr;
    engine::ui::Label* _periodText = nullptr;
};
