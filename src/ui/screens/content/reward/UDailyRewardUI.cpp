/*
 * Moves a reward box from its starting place to minus half the canvas width and opens the ad popup
 * when it is tapped. The daily reward module drives it: its spawn event restarts the run, and
 * LateUpdate() then moves the box until the time is up or a tap comes. Both endings call the
 * module's Remove(), and the hiding is left to the module's remove event.
 */
#include "ui/screens/content/reward/UDailyRewardUI.h"

#include "core/TimeManager.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "player/Player.h"
#include "player/PlayerDailyReward.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/content/ContentSupport.h"
#include "ui/screens/content/reward/UDailyRewardADUI.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
PlayerDailyReward& Module()
{
    return Player::SnapshotDataProperty().DailyReward();
}

// The box skins, by what the box holds.
const char* SkinOf(eDailyBuff type)
{
    switch (type)
    {
    case eDailyBuff::CooltimeBuff:
        return "Icons/AssetIcons/RewardBox3";
    case eDailyBuff::Gem:
        return "Icons/AssetIcons/RewardBox2";
    case eDailyBuff::Coin:
        return "Icons/AssetIcons/RewardBox1";
    default:
        return nullptr;
    }
}
} // namespace

float UDailyRewardUI::XCurve(float t)
{
    return t;
}

float UDailyRewardUI::YCurve(float t)
{
    // Six pi over the run makes three full waves, about 13.3 s each. The factor stays between 0.92
    // and 1.08: at t = 1/12 the sine is 1, so a height of 500 becomes 540. It scales the height,
    // so a box starting at y = 0 would not bob.
    return 1.0f + 0.08f * std::sin(t * 6.0f * std::numbers::pi_v<float>);
}

void UDailyRewardUI::InitReference()
{
    _rewardButton = &Require<engine::ui::Button>(kBoxPath);
    _rewardButton->onClick.Add(engine::Delegate<void()>::Bind<&UDailyRewardUI::OnClickDaily>(*this));
    _skeletonGraphic = &Require<engine::ui::Image>(kBoxPath);
    _initPos = _skeletonGraphic->transform().localPosition();
    RecomputeTarget();
    if (ContentSupport::HasPlayer())
    {
        PlayerDailyReward& module = Module();
        _moduleEvents.push_back(module.OnSpawnedReward.Connect(
            engine::Event<eDailyBuff>::Handler::Bind<&UDailyRewardUI::OnSpawned>(*this)));
        _moduleEvents.push_back(
            module.OnRemoveReward.Connect(engine::Event<>::Handler::Bind<&UDailyRewardUI::OnRemoved>(*this)));
    }
    // Hidden until the first spawn. _elapsedTime starts at kDurationTime, so LateUpdate() has no
    // run to advance before then either.
    _rewardButton->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

void UDailyRewardUI::RecomputeTarget()
{
    // The canvas width replaces the screen's own when there is a canvas: 1080 puts the target at x
    // = -540.
    float width = static_cast<engine::RectTransform&>(transform()).rect().width;
    if (UIManager::HasInstance())
        if (engine::ui::Canvas* canvas = UIManager::Instance().Canvas())
            width = static_cast<engine::RectTransform&>(canvas->transform()).rect().width;
    _targetPos = {-width / 2.0f, _initPos.y, _initPos.z};
}

void UDailyRewardUI::Enable()
{
    gameObject().SetActive(true);
}

void UDailyRewardUI::Disable()
{
    gameObject().SetActive(false);
}

void UDailyRewardUI::OnSpawned(eDailyBuff type)
{
    _elapsedTime = 0.0f;
    _dailyBuff = type;
    RecomputeTarget();
    _skeletonGraphic->transform().SetLocalPosition(_initPos);
    // A kind without a skin keeps the sprite it had.
    if (const char* skin = SkinOf(type))
        _skeletonGraphic->SetSprite(skin);
    _rewardButton->gameObject().SetActive(true);
    Enable();
}

void UDailyRewardUI::OnRemoved()
{
    _rewardButton->gameObject().SetActive(false);
    Disable();
}

void UDailyRewardUI::LateUpdate()
{
    if (_elapsedTime >= kDurationTime)
        return;
    const float t = _elapsedTime / kDurationTime;
    const float c = std::clamp(XCurve(t), 0.0f, 1.0f);
    _currentPos = {_initPos.x + (_targetPos.x - _initPos.x) * c, _initPos.y + (_targetPos.y - _initPos.y) * c,
                   _initPos.z + (_targetPos.z - _initPos.z) * c};
    _currentPos.y = YCurve(t) * _currentPos.y;
    _skeletonGraphic->transform().SetLocalPosition(_currentPos);
    // The clock advances after the move, and only while game time flows; unscaled time keeps the
    // run's length independent of the time scale. Once it passes 40 s the early return above stops
    // further calls, so Remove() is called once a run.
    if (!TimeManager::HasInstance() || TimeManager::Instance().IsActiveTimeFlow)
        _elapsedTime += engine::Time::unscaledDeltaTime();
    if (_elapsedTime >= kDurationTime && !_isActiveAdvertisement)
        Module().Remove();
}

void UDailyRewardUI::OnClickDaily()
{
    if (!_rewardButton->gameObject().activeInHierarchy())
        return;
    // Stays set until the popup closes; meanwhile LateUpdate() does not call Remove() at the end
    // of a run.
    _isActiveAdvertisement = true;
    // Copied before Remove(), so the popup gets the tapped box's kind whatever the module's
    // handlers do.
    const eDailyBuff type = _dailyBuff;
    Module().Remove();
    auto* popup = UIManager::HasInstance() && UIManager::Instance().GameUIRoot()
                      ? dynamic_cast<UDailyRewardADUI*>(
                            UIManager::Instance().GameUIRoot()->Screen(GameUI::Row::DailyRewardADUI))
                      : nullptr;
    if (popup == nullptr)
    {
        // No popup will call back, so the flag is cleared here.
        _isActiveAdvertisement = false;
        return;
    }
    popup->ViewPopup(type,
                     [self = engine::Ref<UDailyRewardUI>(this)]
                     {
                         if (self)
                             self->_isActiveAdvertisement = false;
                     });
}
