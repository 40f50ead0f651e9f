/*
 * Finds a name's position in kNames by linear search; the fallback 1 depends on that order.
 */
#include "engine/render/SortingLayers.h"

namespace engine::render
{

std::int32_t SortingLayers::IndexOf(std::string_view name)
{
    std::int32_t i = 0;
    for (std::string_view known : kNames)
    {
        if (known == name)
            return i;
        ++i;
    }
    return 1;
}

} // namespace engine::render
