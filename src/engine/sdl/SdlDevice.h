#pragma once

#include <string_view>

namespace engine
{

// What SDL tells of the device besides the window: the clipboard and the battery.
class SdlDevice
{
public:
    // False when the clipboard cannot be reached (no video subsystem, as headless).
    static bool SetClipboardText(std::string_view text);
    // The charge from 0 to 1; negative when there is no battery or SDL cannot tell.
    static float BatteryLevel();
};

} // namespace engine
