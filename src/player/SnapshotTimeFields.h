#pragma once

#include "core/ITimeSaveFields.h"

class SnapshotDataProperty;

// The saved fields the game clock reads, taken from the live record of a save owner, so the clock
// follows whichever record the owner holds. The owner must outlive it.
class SnapshotTimeFields final : public ITimeSaveFields
{
public:
    explicit SnapshotTimeFields(const SnapshotDataProperty& owner) : owner_(owner) {}

    // For TimeManager::SetSaveFields: this, or nothing while the owner holds no record.
    const ITimeSaveFields* WhileLoaded() const;

    bool AccelMode() const override;
    DateTime IdleRewardDate() const override;
    DateTime IdleBonusRewardDate() const override;

private:
    const SnapshotDataProperty& owner_;
};
