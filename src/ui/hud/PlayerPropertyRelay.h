#pragma once

#include "player/PlayerPropertyLink.h"

// The player model's redraw requests of the top bar, passed on once the bar exists (the model
// starts first).
class PlayerPropertyRelay final : public PlayerPropertyLink
{
public:
    void OnUpdateAcceleratorInfo() override;
    void RefreshRouletteButton() override;
};
