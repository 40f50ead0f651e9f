#pragma once

#include <cstdint>
#include <string_view>

namespace engine::render
{

// The sorting layers in drawing order. A name not listed draws with "Default".
class SortingLayers
{
public:
    static constexpr std::string_view kNames[] = {"Background", "Default", "Character",
                                                  "Effect",     "UI",      "Overlay"};

    static std::int32_t IndexOf(std::string_view name);
};

} // namespace engine::render
