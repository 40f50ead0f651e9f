#pragma once

#include "core/DateTime.h"
#include "core/Enums.h"
#include "engine/Connection.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class BlessRect;
class DayChangeRect;
class QuestRect;
class SwitchButton;
class SwitchImage;
class UAttentionButton;

// The bar along the top of the game screen: gold and gems, the quest panel, the double-speed button
// with its clock, and the shortcuts to the idle reward, the ad-removal offer, the season pass, the
// blesses, the roulette and the attendance. Its late pass keeps the store dots, the idle button,
// the one-time ad-removal offer, the clock and the roulette dot in step with the save.
class UPlayerPropertyUI : public UBaseSubUI
{
public:
    // Opens the rewarded-ad offer of a placement and runs `onReward` once the ad pays.
    using AdOffer = std::function<void(std::function<void()> onReward, const std::string& placement)>;
    // Replaces the way the bar offers an ad; unset, the ad manager shows it at once.
    static void SetAdOffer(AdOffer offer);
    // The bar of the running interface, or null.
    static UPlayerPropertyUI* Current();

    static constexpr float AcceleratorAdSeconds = 1800.0f;

    void InitReference() override;
    void Enable() override;
    void Disable() override;

    ::QuestRect* QuestRect() const { return _questRect; }
    void RefreshRouletteButton();
    void RefreshAttendanceBtn();
    // The ad-free pass was bought: its shortcut goes.
    void HideAdOffer();
    void OnUpdateAcceleratorInfo();
    void OnClickAccelerator();

protected:
    void OnRefresh() override;
    void LateUpdate() override;

private:
    void OnUpdateAccelSpeed();
    void OnRouletteAttentionStateRefresh(eAttentionType type, bool isOn);
    void OpenScreen(int row) const;
    void CheckAdRemovalOffer();
    static std::string ClockText(float seconds);

    engine::ui::Label* _goldText = nullptr;
    engine::ui::Label* _gemText = nullptr;
    double _gold = 0.0;
    std::int64_t _gem = 0;
    SwitchButton* _accelModeButton = nullptr;
    engine::GameObject* _timeViewObj = nullptr;
    engine::ui::Label* _timeModeText = nullptr;
    // The whole seconds the accelerator clock shows.
    std::int64_t _timeModeShown = -1;
    ::QuestRect* _questRect = nullptr;
    engine::GameObject* _idleGetResultButton = nullptr;
    engine::GameObject* _adButton = nullptr;
    UAttentionButton* _seasonPassBtn = nullptr;
    engine::ui::Image* _seasonPassImage = nullptr;
    BlessRect* _blessRect = nullptr;
    UAttentionButton* _rouletteBtn = nullptr;
    UAttentionButton* _attendanceBtn = nullptr;
    DayChangeRect* _dayChangeRect = nullptr;
    SwitchImage* _rouletteAttentionImage = nullptr;
    engine::ui::Label* _attendanceDaysleftText = nullptr;
    DateTime _rouletteAvailableDateTime{};
    float _shineElapsedTime = 0.0f;
    // The offer closes on its own; seen from here so its count and its closed-once flag follow.
    bool _adOfferWasOpen = false;
    bool _adOfferClosedOnce = false;
    engine::Connection _seasonPassDot, _rouletteDot, _attendanceDot, _connectedUpdate;
};
