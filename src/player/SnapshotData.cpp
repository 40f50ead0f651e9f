/*
 * Creates, clones and partly copies save records, all driven by the one field list, so a field
 * added there is covered in each case. The constructor stores starting values, Clone copies the
 * whole field block, and CopyField takes over a single property. Each path also moves the counts
 * behind Revision.
 */
#include "player/SnapshotData.h"

#include "core/ClientConst.h"

namespace
{

// The daily key allowance of a content mode, which a new record starts its key counts at.
std::int64_t RefillCount(eContentsType type)
{
    return ClientConst::ContentsKeyRefillCount().at(type);
}

} // namespace

SnapshotData::SnapshotData(DateTime now)
{
    // The plain fields below are assigned without counting a write, so this step alone moves their
    // Revision.
    ++recordsMade_;
    // In declaration order, so the masked values take their slots in that order.
#define IDLERPG_INIT_VALUE(type, name, range, value) fields_.name = type(value);
#define IDLERPG_INIT_MASKED(masked, plain, name, field, range, value) Set##name(static_cast<plain>(value));
// Masked fields listed without a starting value expand to nothing and stay default-constructed.
#define IDLERPG_INIT_UNSET(masked, plain, name, field, range)
    IDLERPG_SNAPSHOT_FIELDS(IDLERPG_INIT_VALUE, IDLERPG_INIT_VALUE, IDLERPG_INIT_MASKED, IDLERPG_INIT_UNSET)
#undef IDLERPG_INIT_VALUE
#undef IDLERPG_INIT_MASKED
#undef IDLERPG_INIT_UNSET
}

std::unique_ptr<SnapshotData> SnapshotData::Clone() const
{
    auto copy = std::make_unique<SnapshotData>(CloneTag{});
    copy->fields_ = fields_;
    return copy;
}

void SnapshotData::CopyField(SnapshotField field, const SnapshotData& from)
{
    // Count is also the size of writes_, so using it as an index would run past the end.
    if (field != SnapshotField::Count)
        ++writes_[At(field)];
    // Equal values count as a change too, unlike in the plain setters.
    if (StatRevision::InputOf(field) != StatRevision::eInput::None)
        StatRevision::Changed();
    switch (field)
    {
#define IDLERPG_COPY_VALUE(type, name, ...)                                                                  \
    case SnapshotField::name:                                                                                \
        fields_.name = from.fields_.name;                                                                    \
        break;
// Bypasses the setter, so copying Gem does not raise OnChangedGem.
#define IDLERPG_COPY_MASKED(masked, plain, name, field, ...)                                                 \
    case SnapshotField::name:                                                                                \
        fields_.field = from.fields_.field;                                                                  \
        break;
        IDLERPG_SNAPSHOT_FIELDS(IDLERPG_COPY_VALUE, IDLERPG_COPY_VALUE, IDLERPG_COPY_MASKED,
                                IDLERPG_COPY_MASKED)
#undef IDLERPG_COPY_VALUE
#undef IDLERPG_COPY_MASKED
    case SnapshotField::Count:
        break;
    }
}
