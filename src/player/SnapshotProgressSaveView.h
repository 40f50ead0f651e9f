#pragma once

#include "data/ProgressSaveView.h"

class SnapshotDataProperty;

// The save fields the relic, treasure and collection tables read, taken from the owner's live record
// at each question, so a record adopted later is seen too.
class SnapshotProgressSaveView final : public ProgressSaveView
{
public:
    explicit SnapshotProgressSaveView(const SnapshotDataProperty& owner) : owner_(owner) {}

    const LevelMap& RelicLevelDictionary() const override;
    const std::array<std::int64_t, 7>& SelectRelicArray() const override;
    const LevelMap& TreasureLevelDictionary() const override;
    const std::array<std::int64_t, 6>& SelectTreasureArray() const override;
    const LevelMap& EncyclopediaLevelDictionary() const override;

private:
    const SnapshotDataProperty& owner_;
};
