#pragma once

#include <cstdint>

// The tool a touch on the library shelf uses.
enum class eLibraryDestroyType : std::int32_t
{
    Voidness = 0,
    VerticalBomb = 1,
    HorizontalBomb = 2,
};
