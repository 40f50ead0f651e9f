#pragma once

#include "core/Enums.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// One slot of the roulette wheel: the prize's icon and amount, and the mark of the slot won last.
class USpinElement : public UBaseSubUI
{
public:
    static constexpr const char* kIconPath = "rewardIcon";
    static constexpr const char* kValuePath = "rewardIcon/Text";
    static constexpr const char* kCompletedPath = "completed";

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    // Binds the slot to its roulette table row.
    void Initialize(std::int64_t index, eAssetType rewardType, std::int64_t value, float chances);
    void OnCompleted();
    void OnReset();

    std::int64_t Index() const { return _index; }
    eAssetType Type() const { return _type; }
    std::int64_t Value() const { return _value; }
    float Probability() const { return _probability; }

private:
    engine::ui::Image* _icon = nullptr;
    engine::ui::Label* _valueText = nullptr;
    engine::GameObject* _completed = nullptr;
    std::int64_t _index = 0;
    eAssetType _type = eAssetType::Coin;
    std::int64_t _value = 0;
    float _probability = 0.0f;
};
