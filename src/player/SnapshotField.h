#pragma once

#include "player/SnapshotDataFields.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// One value per property of the save record, in declaration order.
enum class SnapshotField : std::uint8_t
{
#define IDLERPG_FIELD_ID_VALUE(type, name, ...) name,
#define IDLERPG_FIELD_ID_MASKED(masked, plain, name, ...) name,
    IDLERPG_SNAPSHOT_FIELDS(IDLERPG_FIELD_ID_VALUE, IDLERPG_FIELD_ID_VALUE, IDLERPG_FIELD_ID_MASKED,
                            IDLERPG_FIELD_ID_MASKED)
#undef IDLERPG_FIELD_ID_VALUE
#undef IDLERPG_FIELD_ID_MASKED
        Count
};

inline constexpr std::size_t SnapshotFieldCount = static_cast<std::size_t>(SnapshotField::Count);

// The document name of a property, which is the property's own name.
std::string_view SnapshotFieldName(SnapshotField field);
// The property of a document name; nothing for a name that is no property.
std::optional<SnapshotField> SnapshotFieldFromName(std::string_view name);
