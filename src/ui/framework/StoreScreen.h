#pragma once

#include "ui/framework/StoreTab.h"

#include <string_view>

namespace engine
{
class RectTransform;
}

// What the store's openers ask of the store screen, so a shortcut needs no store code.
class StoreScreen
{
public:
    virtual ~StoreScreen() = default;

    // Switches to a tab (Periodic opens Daily).
    virtual void SetSubUI(StoreTab tab) = 0;
    // The shown card of the package tab whose object is named `name`, with the list scrolled so
    // that it is in view; null when the tab shows no such card.
    virtual engine::RectTransform* ScrollToPackage(std::string_view name) = 0;
};
