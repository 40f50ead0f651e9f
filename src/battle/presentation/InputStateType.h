#pragma once

#include <cstdint>

// The states of a held touch on the battle field.
enum class InputStateType : std::int32_t
{
    None = 0,
    Charging = 1,
    Charged = 2,
    ChargingDelay = 3,
};
