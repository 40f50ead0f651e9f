/*
 * Maps layer numbers to names in one shared table and turns names into numbers and bit masks.
 */
#include "engine/LayerMask.h"

namespace engine
{

std::array<std::string, LayerMask::kLayerCount>& LayerMask::Names()
{
    // Built on first use, so static initialisers elsewhere can already call Define.
    static std::array<std::string, kLayerCount> names = []
    {
        std::array<std::string, kLayerCount> n;
        n[0] = "Default";
        n[5] = "UI";
        return n;
    }();
    return names;
}

void LayerMask::Define(int layer, std::string name)
{
    if (layer >= 0 && layer < kLayerCount)
        Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name)
{
    const auto& names = Names();
    // The lowest layer wins when names repeat. An empty name is refused because it would match an
    // unnamed slot.
    for (int i = 0; i < kLayerCount; ++i)
        if (!name.empty() && names[static_cast<std::size_t>(i)] == name)
            return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int layer)
{
    static const std::string none;
    return layer >= 0 && layer < kLayerCount ? Names()[static_cast<std::size_t>(layer)] : none;
}

int LayerMask::MaskOf(std::string_view name)
{
    const int layer = NameToLayer(name);
    // The shift is unsigned so that layer 31 works; "UI" on layer 5 gives 32.
    return layer < 0 ? 0 : static_cast<int>(1u << layer);
}

} // namespace engine
