#pragma once

#include "battle/presentation/InputFieldLink.h"

// The battle field's touches read from the engine's frame input: touch 0 is the primary pointer.
// A touch over a widget of the screen canvas, or any big screen open (by the main panel or the menu
// bar), keeps it from the battle.
class EngineInputField final : public InputFieldLink
{
public:
    int TouchCount() const override;
    bool IsPrimaryHeld() const override;
    bool IsPrimaryDown() const override;
    bool IsPrimaryReleased() const override;
    bool IsOverInterface() const override;
    bool IsSubScreenOpen() const override;
};
