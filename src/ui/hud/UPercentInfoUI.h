#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <vector>

class UPercentInfoUIElement;

// The base of the probability windows: rows of a grade name and a percent, which the derived
// windows fill.
class UPercentInfoUI : public UBaseSubUI
{
public:
    void InitReference() override;
    void Enable() override;
    void Disable() override;
    const std::vector<UPercentInfoUIElement*>& Elements() const { return _percentInfoElements; }

protected:
    void OnRefresh() override;

    std::vector<UPercentInfoUIElement*> _percentInfoElements;
};
