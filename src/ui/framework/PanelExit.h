#pragma once

// The exit of a screen of the main panel: the panel closes its screen and the menu bar its
// highlight, with the close sound once.
class PanelExit
{
public:
    static void Close();
};
