/*
 * Wraps SDL's clipboard and power calls so that callers get plain results without SDL types.
 */
#include "engine/sdl/SdlDevice.h"

#include <SDL.h>
#include <string>

namespace engine
{

bool SdlDevice::SetClipboardText(std::string_view text)
{
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

float SdlDevice::BatteryLevel()
{
    // The power query needs no subsystem started.
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    // A percent still below zero means SDL gave no charge; a reading of 85 becomes 0.85.
    if (state == SDL_POWERSTATE_NO_BATTERY || state == SDL_POWERSTATE_UNKNOWN || percent < 0)
        return -1.0f;
    return static_cast<float>(percent) / 100.0f;
}

} // namespace engine
