#pragma once

#include "battle/presentation/InputFieldLink.h"

// The battle field's touches read from the engine's frame input: touch 0 is the primary pointer.
// No interface is drawn over the field yet, so no touch is ever over one and no sub-screen is open.
class EngineInputField final : public InputFieldLink
{
public:
    int TouchCount() const override;
    bool IsPrimaryHeld() const override;
    bool IsPrimaryDown() const override;
    bool IsPrimaryReleased() const override;
    bool IsOverInterface() const override { return false; }
    bool IsSubScreenOpen() const override { return false; }
};
