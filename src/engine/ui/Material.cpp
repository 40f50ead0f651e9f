/*
 * Keeps float properties in a list searched from the front by exact name. SetFloat overwrites a
 * match and appends otherwise, so a name occurs once and entries stay in the order they were first
 * set, which equality also compares.
 */
#include "engine/ui/Material.h"

#include <algorithm>

namespace engine::ui
{

void Material::SetFloat(std::string_view property, float value)
{
    for (auto& [key, v] : floats_)
        if (key == property)
        {
            v = value;
            return;
        }
    floats_.emplace_back(std::string(property), value);
}

float Material::GetFloat(std::string_view property, float fallback) const
{
    for (const auto& [key, v] : floats_)
        if (key == property)
            return v;
    return fallback;
}

bool Material::HasFloat(std::string_view property) const
{
    return std::any_of(floats_.begin(), floats_.end(), [&](const auto& p) { return p.first == property; });
}

} // namespace engine::ui
