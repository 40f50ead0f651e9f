#pragma once

#include "engine/Delegate.h"
#include "ui/framework/UBaseSubUI.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::ui
{
class Button;
class Image;
} // namespace engine::ui

// One picture of a character's story gallery: its icon, unlocked (a tap shows the picture) or
// covered by a lock whose tap tells what unlocks it. The story popup decides which it is.
class UStoryElementUI : public UBaseSubUI
{
public:
    static constexpr std::string_view kLockedPath = "LockedObj";
    static constexpr std::string_view kLockButtonPath = "LockedObj/lock";
    // The hint of entry i is this key plus i.
    static constexpr std::int32_t kLockedNoticeKey = 485;

    // Binds the entry at its gallery position; a tap on it calls back with that position.
    void Initialize(engine::Delegate<void(std::int32_t)> onClicked, std::int32_t index);
    void InitReference() override;
    void Enable() override;
    void Disable() override;

    // The hint of what unlocks this entry.
    void EnableViewer();
    // Unlocked: the cover goes and the entry takes taps; locked: the reverse.
    void SetOnOff(bool isOn);
    void SetCornor(bool isOn);
    void Redraw(const std::string& sprite);

    std::int32_t Index() const { return _index; }

private:
    void OnClick();

    std::int32_t _index = -1;
    engine::Delegate<void(std::int32_t)> _onClicked;
    engine::GameObject* _lockedObj = nullptr;
    engine::ui::Image* _characterIcon = nullptr;
    engine::ui::Button* _button = nullptr;
    engine::ui::Image* _cornor = nullptr;
};
