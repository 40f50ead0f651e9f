#pragma once

#include "ui/screens/store/StoreGoodsSlots.h"
#include "ui/screens/store/UStoreProductCard.h"

class SwitchButton;

// A card of the package, daily or weekly tab: its product's goods in slots, its name, sales mark,
// purchases left and price. A card whose purchases are used up stays, with its buy button off; a
// tap on the card opens the product's information, when it has some.
class UStoreGoodsCard : public UStoreProductCard
{
public:
    // Draws the card and shows it; `open` opens a goods tooltip of the tab.
    void Enable(const StoreGoodsSlots::OpenTooltip& open);
    void Enable() override;
    void OnClickToolTip() override;

protected:
    // Where a card keeps its labels and its buy button.
    struct Paths
    {
        const char* sales;
        const char* name;
        const char* count;
        const char* price;
        const char* buy;
    };

    // Binds the product, its goods slots, the labels and the buttons.
    void BindCard(const Paths& paths);
    // Draws what every goods card shows; `plunderBlank` as the slots take it.
    void DrawCard(bool plunderBlank);
    virtual void Draw() = 0;
    // The title the information shows over its text; -1 for none.
    virtual int TooltipTitle() const { return -1; }

    StoreGoodsSlots _slots;
    StoreGoodsSlots::OpenTooltip _openTooltip;
    engine::ui::Label* _countText = nullptr;
    SwitchButton* _switchButton = nullptr;
};
