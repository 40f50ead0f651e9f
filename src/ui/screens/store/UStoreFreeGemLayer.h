#pragma once

#include "engine/Connection.h"
#include "engine/Vector2.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Label;
}
class SwitchButton;

// The free gems of the daily tab: once a day 200 gems for a tap, then three times a day 500 gems
// for a rewarded ad, at least a minute apart. The wait is the save's UTC time, so it goes on
// while the store is closed and across a restart; the day change gives everything back.
class UStoreFreeGemLayer : public UBaseSubUI
{
public:
    static constexpr std::int32_t FREE_GEM_COUNT = 200;
    static constexpr std::int32_t AD_GEM_COUNT = 500;
    static constexpr std::int32_t kAdsPerDay = 3;
    static constexpr double AD_GEM_TERM_SECONDS = 60.0;
    static constexpr const char* kPlacement = "AD_Shop_FreeDia";

    static constexpr const char* kName = "TitleTag/Text_Name";
    static constexpr const char* kButton = "Btn_Purchasing";
    static constexpr const char* kButtonText = "Btn_Purchasing/Text_Button";
    static constexpr const char* kAdIcon = "Btn_Purchasing/AD_Icon";
    static constexpr const char* kLeftCount = "LeftCount/Text_Count";

    void InitReference() override;
    // Draws the offer.
    void Enable() override;
    void Disable() override;
    void OnClickPurchase();
    // The wait countdown in the button's label, for the remaining seconds.
    void UpdateButtonTimer(double remaining);
    // No ad wait is running.
    static bool IsValidDate();
    // Something can be taken now: the day's gift, or an ad reward (one left and no wait running).
    static bool IsTakeable();

protected:
    void OnRefresh() override;
    void LateUpdate() override;

private:
    friend class StoreComponents;
    void Grant(std::int32_t amount, bool free);
    // Seconds left of the ad wait; 0 or less when none runs.
    static double RemainingWait();

    engine::ui::Label* _nameText = nullptr;
    engine::ui::Label* _buttonText = nullptr;
    engine::ui::Label* _leftCountText = nullptr;
    SwitchButton* _switchButton = nullptr;
    engine::GameObject* _adIcon = nullptr;
    // A wait is counting down in the button's label.
    bool _waiting = false;
    engine::Connection _dot;
    // Template fields: the label's place and size in the ad form, and its size in the free form.
    engine::Vector2 buttonTextPos{40.0f, 0.0f};
    engine::Vector2 adTextSize{420.0f, 100.0f};
    engine::Vector2 freeTextSize{330.0f, 100.0f};
};
