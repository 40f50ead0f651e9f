/*
 * Checks that a time-field view built over an empty owner starts to answer once the owner is given
 * a record, without being rebuilt.
 */
#include "player/SnapshotTimeFields.h"

#include "SnapshotSamples.h"
#include "player/SnapshotDataProperty.h"

#include <gtest/gtest.h>

namespace
{

TEST(SnapshotTimeFields, FollowTheOwnersLiveRecord)
{
    SnapshotDataProperty owner;
    SnapshotTimeFields fields(owner);
    EXPECT_EQ(fields.WhileLoaded(), nullptr);

    auto record = std::make_unique<SnapshotData>(snapshot_samples::Utc(2024, 3, 7));
    record->SetAccelMode(true);
    record->SetIdleBonusRewardDate(snapshot_samples::Utc(2024, 3, 6));
    owner.SetData(std::move(record));
    ASSERT_EQ(fields.WhileLoaded(), &fields);
    EXPECT_TRUE(fields.AccelMode());
    // This date was never set, so it comes from the one passed to the record's constructor.
    EXPECT_EQ(fields.IdleRewardDate(), snapshot_samples::Utc(2024, 3, 7));
    EXPECT_EQ(fields.IdleBonusRewardDate(), snapshot_samples::Utc(2024, 3, 6));
}

} // namespace
