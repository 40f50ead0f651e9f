/*
 * Runs the roulette screen: works out what the spin button offers, starts the wheel and follows it
 * through its events. A click reaches StartSpinIfAllowed() directly or through the ad gate, and
 * the wheel's start event then stamps the time from which the next wait is counted. The spin count
 * and that time live in the player data, so each redraw derives the button from them. LateUpdate()
 * writes the countdown and redraws when it ends. A prize won out of sight is queued as a callback
 * for a later redraw.
 */
#include "ui/screens/content/roulette/URouletteUI.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/RewardedAdGate.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/UISound.h"
#include "ui/screens/content/ContentSupport.h"
#include "ui/screens/content/roulette/USpinWheelUI.h"

#include <chrono>
#include <cmath>

namespace
{
constexpr std::int32_t kCountKey = 318;
constexpr std::int32_t kCloseKey = 361;
constexpr std::int32_t kSpinKey = 362;
constexpr std::int32_t kMinutesKey = 363;
constexpr std::int32_t kSecondsKey = 498;
constexpr auto kWait = std::chrono::minutes{5};
// The spin label's lower-left offset; it moves right to make room for the ad mark.
constexpr engine::Vector2 kLabelOffset{-8.35f, 12.7f};
constexpr engine::Vector2 kAdLabelOffset{120.0f, 12.7f};
// The spider climbs and comes down once every 400 degrees of the wheel, 200 at most.
constexpr float kSpiderCycle = 400.0f;
constexpr float kSpiderClimb = 200.0f;
} // namespace

void URouletteUI::InitReference()
{
    _spinwheelUI = &Require<USpinWheelUI>(kWheelPath);
    // The wheel gets access to the queue before it can be spun; it uses it when it stops while not
    // shown.
    _spinwheelUI->Initialize([this](std::function<void()> action) { ReserveResultShow(std::move(action)); });
    _activeButton = &Require<SwitchButton>(kSpinButtonPath);
    _activeButtonText = &Require<engine::ui::Label>(kSpinTextPath);
    _adIconObj = &Child(kAdIconPath);
    _BtnImg = &Require<engine::ui::Image>(kSpinButtonPath);
    _reaminedCountText = &Require<engine::ui::Label>(kCountPath);
    _closeBtn = &Require<engine::ui::Button>(kClosePath);
    _closeButtonText = &Require<engine::ui::Label>(kCloseTextPath);
    _spiderRect = &static_cast<engine::RectTransform&>(Child(kSpiderPath).transform());
    _webRect = &static_cast<engine::RectTransform&>(Child(kWebPath).transform());
    _activeButton->onClick.Add(engine::Delegate<void()>::Bind<&URouletteUI::OnClickedSpinButton>(*this));
    _wheelEvents.push_back(_spinwheelUI->OnWheelStartedSpinCallback.Connect([this] { OnSpinStarted(); }));
    _wheelEvents.push_back(_spinwheelUI->OnWheelCompletedSpinCallback.Connect([this] { RedrawButton(); }));
    _wheelEvents.push_back(
        _spinwheelUI->OnWheelSpinningEvents.Connect([this](float rotation) { MoveSpider(rotation); }));
    // The rest values are read before a spin can move anything. Later positions are offsets from
    // these, so the spider and its web do not drift from spin to spin.
    _spiderOriginPostion = _spiderRect->anchoredPosition();
    _webOriginSizeDelta = _webRect->sizeDelta();
    _closeBtn->onClick.Add(engine::Delegate<void()>::Bind<&URouletteUI::Disable>(*this));
    gameObject().SetActive(false);
}

void URouletteUI::OnRefresh()
{
    // Kept as members because LateUpdate() may need them on every frame of the countdown.
    _remainedMinutesString = LocalizingManager::GetLocalizing(kMinutesKey);
    _remainedSecondsString = LocalizingManager::GetLocalizing(kSecondsKey);
    _closeButtonText->SetText(LocalizingManager::GetLocalizing(kCloseKey));
}

void URouletteUI::Enable()
{
    Refresh();
    Redraw();
    gameObject().SetActive(true);
    UISound::Play(UISound::Open);
}

void URouletteUI::Disable()
{
    // The wheel goes on turning on the UI manager; its prize is granted when it stops.
    if (gameObject().activeSelf())
        UISound::Play(UISound::Close);
    gameObject().SetActive(false);
}

void URouletteUI::ReserveResultShow(std::function<void()> action)
{
    ReservedResultShow.push_back(std::move(action));
}

void URouletteUI::Redraw()
{
    RedrawText();
    RedrawButton();
    RedrawSlots();
    RedrawSpider();
}

void URouletteUI::RedrawText()
{
    _reaminedCountText->SetText(ContentSupport::ReplaceFirstParameter(
        LocalizingManager::GetLocalizing(kCountKey),
        std::to_string(Player::Data().DailyRouletteSpinRemainedCount())));
}

void URouletteUI::RedrawButton()
{
    const SnapshotData& data = Player::Data();
    const bool idle = _spinwheelUI->IsIdle();
    const std::int64_t left = data.DailyRouletteSpinRemainedCount();
    auto& label = static_cast<engine::RectTransform&>(_activeButtonText->transform());
    _activeButtonText->gameObject().SetActive(true);
    // Tested first: with no spin left the wait does not matter, and closing is allowed as soon as
    // the wheel rests.
    if (left <= 0)
    {
        _state = eButtonState::NoneLeft;
        _activeButton->SetInteractable(false);
        _activeButton->SetImage(false);
        _activeButtonText->SetText(LocalizingManager::GetLocalizing(kSpinKey));
        _adIconObj->SetActive(false);
        _closeBtn->SetInteractable(idle);
        return;
    }
    // The wait is tested before the free spin, so a full count does not lift it. After a spin at
    // 23:58 the button waits until 00:03, even if the count has gone back to 5 by then.
    _rouletteAvailableDateTime = data.RouletteLastReceivedDate() + kWait;
    if (Player::SnapshotDataProperty().UtcNow() < _rouletteAvailableDateTime)
    {
        _state = eButtonState::Waiting;
        _activeButton->SetInteractable(false);
        _activeButton->SetImage(false);
        label.SetOffsetMin(kLabelOffset);
        _adIconObj->SetActive(false);
        // The countdown writes the label from the next frame; the minutes are written afresh.
        _prevMinute = -1;
        return;
    }
    // Without the pass only a full count is free: 5 left gives Free, 4 left gives Ad.
    const bool free = data.IsAdvertisementPass() || left == kSpinsADay;
    _state = free ? eButtonState::Free : eButtonState::Ad;
    _activeButton->SetInteractable(idle);
    if (free)
        _activeButton->SetImage(idle);
    else
        _BtnImg->SetSprite(_BtnSprite);
    label.SetOffsetMin(free ? kLabelOffset : kAdLabelOffset);
    _activeButtonText->SetText(LocalizingManager::GetLocalizing(kSpinKey));
    _adIconObj->SetActive(!free);
    _closeBtn->SetInteractable(idle);
}

void URouletteUI::RedrawSlots()
{
    // One queued prize is shown per redraw, and the wheel is not reset on that path: the callback
    // reads the wheel's selected slot, which OnReset() would put back to 0. The entry leaves the
    // queue before it runs, so a redraw made from inside it cannot show it twice.
    if (!ReservedResultShow.empty())
    {
        std::function<void()> show = std::move(ReservedResultShow.front());
        ReservedResultShow.pop_front();
        show();
        return;
    }
    // A turning wheel is left alone, as OnReset() clears the flags that keep it turning.
    if (_spinwheelUI->IsIdle())
        _spinwheelUI->OnReset();
}

void URouletteUI::RedrawSpider()
{
    _spiderRect->SetAnchoredPosition(_spiderOriginPostion);
    _webRect->SetSizeDelta(_webOriginSizeDelta);
}

void URouletteUI::MoveSpider(float rotation)
{
    // The floor brings a negative rotation into 0..400. At -100 it gives w = 300 and so p = 200 -
    // |300 - 200| = 100; at -200 the climb reaches its full 200. The web shortens by the same p as
    // the spider rises.
    const float w =
        std::clamp(rotation - std::floor(rotation / kSpiderCycle) * kSpiderCycle, 0.0f, kSpiderCycle);
    const float p = kSpiderClimb - std::abs(w - kSpiderClimb);
    _spiderRect->SetAnchoredPosition({_spiderOriginPostion.x, _spiderOriginPostion.y + p});
    _webRect->SetSizeDelta({_webOriginSizeDelta.x, _webOriginSizeDelta.y - p});
}

void URouletteUI::OnClickedSpinButton()
{
    if (!_spinwheelUI->IsIdle())
        return;
    // The mark's visibility decides the way taken: RedrawButton() shows it only in the Ad state.
    if (_adIconObj->activeSelf())
    {
        // The ad may pay later: the spin is checked again then.
        RewardedAdGate::Grant(kPlacement, [this] { StartSpinIfAllowed(); });
        return;
    }
    StartSpinIfAllowed();
}

bool URouletteUI::IsSpinDue()
{
    const SnapshotData& data = Player::Data();
    // The limit itself counts as due: after a spin at 12:00:00 the next is allowed from 12:05:00.
    return data.DailyRouletteSpinRemainedCount() > 0 &&
           Player::SnapshotDataProperty().UtcNow() >= data.RouletteLastReceivedDate() + kWait;
}

void URouletteUI::StartSpinIfAllowed()
{
    // StartSpin() takes a spin without checking, so both conditions are tested here, right before
    // the call.
    if (!_spinwheelUI->IsIdle() || !IsSpinDue())
        return;
    _spinwheelUI->StartSpin();
}

void URouletteUI::OnSpinStarted()
{
    // Runs inside StartSpin(), after the count went down and before the prize is committed, so the
    // date joins the same write. It is set before RedrawButton(), which needs it to enter the
    // Waiting state.
    Player::Data().SetRouletteLastReceivedDate(Player::SnapshotDataProperty().UtcNow());
    RedrawText();
    RedrawButton();
    RedrawSpider();
}

void URouletteUI::LateUpdate()
{
    // An interactable button has no countdown. Otherwise this goes on each frame, and the Redraw()
    // after the wait makes the button interactable again once the wheel is idle.
    if (_activeButton->interactable())
        return;
    const std::int64_t left = Player::Data().DailyRouletteSpinRemainedCount();
    const TimeSpan remainder = _rouletteAvailableDateTime - Player::SnapshotDataProperty().UtcNow();
    // With no spin left nothing counts down, whatever wait the last spin began.
    if (remainder > TimeSpan::zero() && left > 0)
        SetRemainedTimeText(remainder);
    else if (remainder <= TimeSpan::zero() && left > 0)
        Redraw();
}

void URouletteUI::SetRemainedTimeText(TimeSpan remainder)
{
    // The cast drops the fraction: 4 min 59 s shows 4 minutes, and 1 min 40 s shows 1. Below a
    // full minute the seconds take over. The label is rewritten only when the minute changes.
    const auto minutes =
        static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(remainder).count());
    if (minutes > 0)
    {
        if (minutes != _prevMinute)
        {
            _prevMinute = minutes;
            _activeButtonText->SetText(
                ContentSupport::ReplaceFirstParameter(_remainedMinutesString, std::to_string(minutes)));
        }
        return;
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(remainder).count();
    _activeButtonText->SetText(
        ContentSupport::ReplaceFirstParameter(_remainedSecondsString, std::to_string(seconds)));
}
