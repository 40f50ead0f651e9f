#pragma once

#include "core/Enums.h"
#include "engine/Color.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>

namespace Data
{
class PlunderLevelData;
}
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class SwitchImage;

// One plunder level in the level-reward list: its number, its reward, and whether it is reached,
// the next one or a later one.
class UPlunderLevelRewardElementUI : public UBaseSubUI
{
public:
    enum class eState
    {
        Reached = 0,
        Next = 1,
        Later = 2,
    };

    static constexpr const char* kFieldBG = "FieldBG";
    static constexpr const char* kLevelImage = "levelImage";
    static constexpr const char* kRewardImage = "RewardImage";
    static constexpr const char* kCheckIcon = "RewardImage/CheckIcon";
    static constexpr const char* kLine = "Line";

    // Binds the tile to the level of `row`.
    void Initialize(const Data::PlunderLevelData& row);
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    // The state at the current plunder level.
    void Redraw();
    // A building's own picture without an amount, or the reward's asset with "x" and the amount.
    void SetLevelUpRewardSprite(ePlunderRewardType type, std::int64_t amount);

    std::int64_t Level() const { return _levelDataIndex; }
    eState State() const { return _state; }

    engine::Color CompletedColor{168.0f / 255.0f, 156.0f / 255.0f, 132.0f / 255.0f, 1.0f};
    engine::Color ProgressingColor{134.0f / 255.0f, 104.0f / 255.0f, 152.0f / 255.0f, 1.0f};
    engine::Color ExpectedColor{192.0f / 255.0f, 189.0f / 255.0f, 159.0f / 255.0f, 1.0f};

private:
    void Show(eState state);

    std::int64_t _levelDataIndex = -1;
    eState _state = eState::Later;
    SwitchImage* _fieldBG = nullptr;
    SwitchImage* _levelImage = nullptr;
    engine::ui::Label* _levelText = nullptr;
    engine::ui::Image* _rewardImage = nullptr;
    engine::ui::Label* _amountText = nullptr;
    engine::GameObject* _checkIcon = nullptr;
    engine::ui::Image* _line = nullptr;
};
