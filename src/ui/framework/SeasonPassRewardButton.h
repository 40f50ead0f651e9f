#pragma once

#include "core/Enums.h"
#include "engine/ui/Button.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class SwitchImage;

// One reward cell of the season pass: its item and count, and whether it is taken, ready or locked.
class SeasonPassRewardButton : public engine::ui::Button
{
public:
    void Initialize(std::function<void()> onClickReward);
    void SetInfo(eAssetType type, std::int64_t count);
    void SetInfo(const std::string& icon, std::int64_t count);
    void SetState(eSeasonPassRewardState rewardState);

private:
    SwitchImage* _thisSwitchImage = nullptr;
    engine::GameObject* _takedPannel = nullptr;
    engine::GameObject* _lockImg = nullptr;
    engine::GameObject* _lightImg = nullptr;
    engine::ui::Image* _itemImg = nullptr;
    engine::ui::Label* _countText = nullptr;
};
