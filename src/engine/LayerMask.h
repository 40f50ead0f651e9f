#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine
{

// The 32 object layers by name. The engine names 0 "Default" and 5 "UI"; the game names its own.
class LayerMask
{
public:
    static constexpr int kLayerCount = 32;

    static void Define(int layer, std::string name);
    // The layer of a name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    // The mask of every named layer; unknown names add nothing.
    template <typename... Names>
    static int GetMask(Names... names)
    {
        int mask = 0;
        ((mask |= MaskOf(std::string_view(names))), ...);
        return mask;
    }
    static constexpr int Everything = -1;

private:
    static int MaskOf(std::string_view name);
    static std::array<std::string, kLayerCount>& Names();
};

} // namespace engine
