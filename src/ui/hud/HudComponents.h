#pragma once

// Registers the HUD's screens and the fields a UI template may set.
class HudComponents
{
public:
    static void Register();
};
