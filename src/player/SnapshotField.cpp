#include "player/SnapshotField.h"

#include <array>

namespace
{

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
    return Names[static_cast<std::size_t>(field)];
}
