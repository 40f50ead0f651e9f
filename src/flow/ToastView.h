#pragma once

#include "flow/FlowEnums.h"

#include <string>

// What draws the toasts: the in-window label of the UI, or a recorder in tests.
class ToastView
{
public:
    virtual ~ToastView() = default;

    virtual void ShowToast(const std::string& message, eToastLength length) = 0;
    virtual void HideToast() = 0;
};
