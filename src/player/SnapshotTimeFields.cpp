/*
 * Reads each field afresh from the owner's current record and keeps no copy; WhileLoaded gives the
 * clock null while there is no record.
 */
#include "player/SnapshotTimeFields.h"

#include "player/SnapshotDataProperty.h"

const ITimeSaveFields* SnapshotTimeFields::WhileLoaded() const
{
    return owner_.HasData() ? this : nullptr;
}

bool SnapshotTimeFields::AccelMode() const
{
    return owner_.Data().AccelMode();
}

DateTime SnapshotTimeFields::IdleRewardDate() const
{
    return owner_.Data().IdleRewardDate();
}

DateTime SnapshotTimeFields::IdleBonusRewardDate() const
{
    return owner_.Data().IdleBonusRewardDate();
}
