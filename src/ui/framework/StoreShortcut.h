#pragma once

#include "ui/framework/StoreTab.h"

#include <cstdint>
#include <string_view>

class StoreScreen;

// How other screens send the player to the store: the main panel opens its Store screen (the menu
// bar follows) on a tab, optionally scrolled to a package card with the tutorial highlight on a
// card. While the highlight waits, game time and stage changes wait with it; a tap on it, or the
// store closing, lets them go, so nothing stays stopped.
class StoreShortcut
{
public:
    // The store on `tab`; null when the interface is not there.
    static StoreScreen* Open(StoreTab tab);
    // Open, then, when `package` is named, the package tab scrolled to that card, then the
    // highlight of `maskRow` (a UIMaskTable row). False when the highlight could not be armed (no
    // such row, or a named card the tab does not show, which is logged): then nothing waits.
    static bool OpenWithHighlight(StoreTab tab, std::string_view package, std::int64_t maskRow);
    // A highlight of the shortcut is waiting for its tap.
    static bool IsWaiting();
};
