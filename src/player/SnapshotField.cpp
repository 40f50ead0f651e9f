/*
 * Maps a field to its property name and back, both from one table expanded from the same list as
 * the enum, so the two directions cannot disagree.
 */
#include "player/SnapshotField.h"

#include <array>
#include <unordered_map>

namespace
{

// Expanded in enum order, so a field's numeric value is its index here.
constexpr std::array<std::string_view, SnapshotFieldCount> Names = {
#define IDLERPG_FIELD_NAME_VALUE(type, name, ...) #name,
#define IDLERPG_FIELD_NAME_MASKED(masked, plain, name, ...) #name,
    IDLERPG_SNAPSHOT_FIELDS(IDLERPG_FIELD_NAME_VALUE, IDLERPG_FIELD_NAME_VALUE, IDLERPG_FIELD_NAME_MASKED,
                            IDLERPG_FIELD_NAME_MASKED)
#undef IDLERPG_FIELD_NAME_VALUE
#undef IDLERPG_FIELD_NAME_MASKED
};

} // namespace

std::string_view SnapshotFieldName(SnapshotField field)
{
    // No bounds check: Count is one past the last name and must not be passed.
    return Names[static_cast<std::size_t>(field)];
}

std::optional<SnapshotField> SnapshotFieldFromName(std::string_view name)
{
    // Built once, on the first call; the keys view string literals, which outlive the map.
    static const auto byName = []
    {
        std::unordered_map<std::string_view, SnapshotField> m;
        for (std::size_t i = 0; i < SnapshotFieldCount; ++i)
            m.emplace(Names[i], static_cast<SnapshotField>(i));
        return m;
    }();
    auto found = byName.find(name);
    if (found == byName.end())
        return std::nullopt;
    return found->second;
}
