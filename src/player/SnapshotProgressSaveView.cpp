#include "player/SnapshotProgressSaveView.h"

#include "player/SnapshotDataProperty.h"

const ProgressSaveView::LevelMap& SnapshotProgressSaveView::RelicLevelDictionary() const
{
    return owner_.Data().RelicLevelDictionary();
}

const std::array<std::int64_t, 7>& SnapshotProgressSaveView::SelectRelicArray() const
{
    return owner_.Data().SelectRelicArray();
}

const ProgressSaveView::LevelMap& SnapshotProgressSaveView::TreasureLevelDictionary() const
{
    return owner_.Data().TreasureLevelDictionary();
}

const std::array<std::int64_t, 6>& SnapshotProgressSaveView::SelectTreasureArray() const
{
    return owner_.Data().SelectTreasureArray();
}

const ProgressSaveView::LevelMap& SnapshotProgressSaveView::EncyclopediaLevelDictionary() const
{
    return owner_.Data().EncyclopediaLevelDictionary();
}
