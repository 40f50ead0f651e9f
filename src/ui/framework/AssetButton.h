#pragma once

#include "core/Enums.h"
#include "engine/ui/Button.h"

#include <cstdint>

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui

// A reward icon with its count and two received masks.
class AssetButton : public engine::ui::Button
{
public:
    void Initialize();
    void Enable(std::int64_t rewardIndex, std::int64_t rewardCount);
    void Disable();
    void SetReceived(bool received);
    void SetReceived2(bool received);

private:
    engine::ui::Image* _assetIcon = nullptr;
    engine::ui::Label* _countText = nullptr;
    engine::GameObject* _receivedMask = nullptr;
    engine::GameObject* _receivedMask2 = nullptr;
};
