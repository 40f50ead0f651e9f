#pragma once

#include "core/Enums.h"
#include "ui/framework/UBaseSubUI.h"

#include <functional>
#include <string>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// The popup a tap on the floating reward box opens: what the box holds, and the rewarded ad that
// pays it out (at once with the ad pass) through the reward result.
class UDailyRewardADUI : public UBaseSubUI
{
public:
    static constexpr const char* kPlayPath = "Panel/Btn_Play";
    static constexpr const char* kCancelPath = "Panel/Btn_Cancel";

    void InitReference() override;
    void Enable() override {}
    // The back key's close: a cancel, only while the popup shows.
    void Disable() override { OnClickCancel(); }

    void ViewPopup(eDailyBuff type, std::function<void()> onClose);
    void OnClickAdvertise();
    void OnClickCancel();
    static std::string GetAdEventNameByBuff(eDailyBuff type);
    static double GetRewardAmount(eDailyBuff type);

protected:
    void OnRefresh() override;

private:
    void Close();

    eDailyBuff _dailyBuff = eDailyBuff::End;
    std::function<void()> OnClose;
    std::string coolTimeSprite = "Sprite/UI/Bless_Cooltime";
    engine::ui::Label* titleText = nullptr;
    engine::ui::Label* descText = nullptr;
    engine::ui::Label* rewardValueText = nullptr;
    engine::ui::Label* playButtonText = nullptr;
    engine::ui::Label* cancelButtonText = nullptr;
    engine::ui::Image* iconImage = nullptr;
};
