#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <string>

// The buttons a tutorial guide introduces, as the game UI holds them, and the hint line shown when
// a locked one is pressed. The HUD implements it.
class GuideButtonLink
{
public:
    virtual ~GuideButtonLink() = default;

    // A locked button and the pointer-down hook added to it; empty when no button was there.
    struct Locked
    {
        engine::Ref<engine::Component> Button;
        engine::Ref<engine::Component> Trigger;
        explicit operator bool() const { return Button.Get() != nullptr; }
    };

    // Finds the button at the path under the game UI root, tints it disabled, makes it not
    // interactable and adds a pointer-down hook that runs `onPressedDown`.
    virtual Locked LockButton(const std::string& path, std::function<void()> onPressedDown) = 0;
    // The guide has started: the button is interactable again and its hook is off.
    virtual void UnlockButton(const std::string& path) = 0;
    // The guide has completed: the button animates its transitions and navigates by default again.
    virtual void RestoreButton(const std::string& path) = 0;
    // The slide-notification viewer can show a text line now, and shows one.
    virtual bool CanShowNotice() const = 0;
    virtual void ShowNotice(const std::string& text) = 0;
};
