#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <cstdint>

namespace engine::ui
{
class Label;
}
class SwitchButton;

// Over the season pass: what the premium pass opens and its buy button. The pass is bought
// through the store's payment provider; only a confirmed payment grants it.
class PremiumPassPurchaseLayer : public UBaseSubUI
{
public:
    static constexpr std::int64_t kPremiumPassRow = 26;
    static constexpr const char* kBuyPath = "Btn_Purchasing";

    void InitReference() override;
    void Enable() override;
    void Disable() override;

protected:
    void OnRefresh() override;

private:
    void OnClickPurchase();

    engine::ui::Label* _titleText = nullptr;
    engine::ui::Label* _descriptionText = nullptr;
    engine::ui::Label* _salesPointText = nullptr;
    engine::ui::Label* _info1Text = nullptr;
    engine::ui::Label* _info2Text = nullptr;
    engine::ui::Label* _info3Text = nullptr;
    SwitchButton* _purchaseButton = nullptr;
    engine::ui::Label* _purchaseText = nullptr;
};
