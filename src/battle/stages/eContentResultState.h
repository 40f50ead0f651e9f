#pragma once

#include <cstdint>

// How the run of the current stage or content mode stands.
enum class eContentResultState : std::int32_t
{
    InProgress = 0,
    Victory = 1,
    Defeat = 2,
};
