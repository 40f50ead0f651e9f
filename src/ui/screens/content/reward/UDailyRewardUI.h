#pragma once

#include "core/Enums.h"
#include "engine/Connection.h"
#include "engine/Vector3.h"
#include "ui/framework/UBaseSubUI.h"

#include <vector>

namespace engine::ui
{
class Button;
class Image;
} // namespace engine::ui

// The reward box that crosses the battle screen for 40 s of flowing game time; a tap opens its
// popup. The daily reward module decides when one comes and what it holds.
class UDailyRewardUI : public UBaseSubUI
{
public:
    static constexpr const char* kBoxPath = "RewardImage";
    static constexpr float kDurationTime = 40.0f;

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void LateUpdate() override;

    void OnSpawned(eDailyBuff type);
    void OnRemoved();
    void OnClickDaily();
    bool IsActiveAdvertisement() const { return _isActiveAdvertisement; }
    float ElapsedTime() const { return _elapsedTime; }

private:
    // The path's shapes: x runs from the start to the end, y bobs around the starting height.
    static float XCurve(float t);
    static float YCurve(float t);
    void RecomputeTarget();

    eDailyBuff _dailyBuff = eDailyBuff::End;
    engine::ui::Button* _rewardButton = nullptr;
    engine::ui::Image* _skeletonGraphic = nullptr;
    float _elapsedTime = kDurationTime;
    bool _isActiveAdvertisement = false;
    engine::Vector3 _initPos{};
    engine::Vector3 _targetPos{};
    engine::Vector3 _currentPos{};
    std::vector<engine::Connection> _moduleEvents;
};
