#pragma once

// The top bar, for the redraws the player model asks of it.
class PlayerPropertyLink
{
public:
    virtual ~PlayerPropertyLink() = default;

    // Redraws the double-speed button (always on with the ad pass).
    virtual void OnUpdateAcceleratorInfo() = 0;
    // Works out when the next roulette spin is available and redraws the roulette button.
    virtual void RefreshRouletteButton() = 0;
};
