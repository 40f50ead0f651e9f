#pragma once

// Registers the HUD's screens (top bar, quick slots, quest panels, notices, flying icons, stage
// panels, banners, tooltips, popups, the loading panel) and the fields a UI template may set.
class HudComponents
{
public:
    static void Register();
};
