#pragma once

#include "core/DateTime.h"
#include "engine/Connection.h"
#include "engine/Vector2.h"
#include "ui/framework/UBaseSubUI.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine
{
class RectTransform;
}
namespace engine::ui
{
class Button;
class Image;
class Label;
} // namespace engine::ui
class SwitchButton;
class USpinWheelUI;

// The daily roulette: five spins a day, the first free, the others behind a rewarded ad (free
// with the ad pass), each five minutes after the start of the one before; the wheel, the spin
// button with its countdown, and a spider that climbs its thread while the wheel turns.
class URouletteUI : public UBaseSubUI
{
public:
    static constexpr std::int64_t kSpinsADay = 5;
    static constexpr const char* kPlacement = "AD_Roullette";
    static constexpr const char* kWheelPath = "Spin Wheel";
    static constexpr const char* kSpinButtonPath = "Btn_Active";
    static constexpr const char* kSpinTextPath = "Btn_Active/Text";
    static constexpr const char* kAdIconPath = "Btn_Active/Img_Ad";
    static constexpr const char* kCountPath = "RemainedCountText";
    static constexpr const char* kClosePath = "Btn_Close";
    static constexpr const char* kCloseTextPath = "Btn_Close/Text";
    static constexpr const char* kSpiderPath = "SpiderRect/spider";
    static constexpr const char* kWebPath = "SpiderRect/SpiderWeb";

    // What the spin button offers.
    enum class eButtonState
    {
        NoneLeft,
        Waiting,
        Free,
        Ad,
    };

    // A spin is left today and the wait after the last one is over.
    static bool IsSpinDue();

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void LateUpdate() override;
    // Queues the showing of a prize won while the screen was closed.
    void ReserveResultShow(std::function<void()> action);
    void Redraw();

    eButtonState ButtonState() const { return _state; }
    USpinWheelUI& Wheel() const { return *_spinwheelUI; }

protected:
    void OnRefresh() override;

private:
    void OnClickedSpinButton();
    void StartSpinIfAllowed();
    void OnSpinStarted();
    void RedrawText();
    void RedrawButton();
    void RedrawSlots();
    void RedrawSpider();
    void MoveSpider(float rotation);
    void SetRemainedTimeText(TimeSpan remainder);

    USpinWheelUI* _spinwheelUI = nullptr;
    SwitchButton* _activeButton = nullptr;
    engine::ui::Label* _activeButtonText = nullptr;
    engine::GameObject* _adIconObj = nullptr;
    engine::ui::Image* _BtnImg = nullptr;
    engine::ui::Label* _reaminedCountText = nullptr;
    engine::ui::Button* _closeBtn = nullptr;
    engine::ui::Label* _closeButtonText = nullptr;
    engine::RectTransform* _spiderRect = nullptr;
    engine::RectTransform* _webRect = nullptr;
    engine::Vector2 _spiderOriginPostion;
    engine::Vector2 _webOriginSizeDelta;
    std::deque<std::function<void()>> ReservedResultShow;
    int _prevMinute = -1;
    DateTime _rouletteAvailableDateTime{};
    std::string _remainedMinutesString;
    std::string _remainedSecondsString;
    eButtonState _state = eButtonState::NoneLeft;
    std::vector<engine::Connection> _wheelEvents;

    friend class ContentComponents;
    // The face of the spin button when the next spin needs an ad (template field).
    std::string _BtnSprite;
};
