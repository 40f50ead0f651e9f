/*
 * Answers each query by asking the owner for its record at that moment and passing on a reference
 * to the collection, so nothing is cached here and the owner must outlive the view.
 */
#include "player/SnapshotProgressSaveView.h"

#include "player/SnapshotDataProperty.h"

namespace
{
// Reads only: a collection handed out for editing would count as changed.
const SnapshotData& Record(const SnapshotDataProperty& owner)
{
    // Through a const owner only const members can be called, so this lookup cannot reach an
    // editing accessor.
    return owner.Data();
}
} // namespace

const ProgressSaveView::LevelMap& SnapshotProgressSaveView::RelicLevelDictionary() const
{
    return Record(owner_).RelicLevelDictionary();
}

const std::array<std::int64_t, 7>& SnapshotProgressSaveView::SelectRelicArray() const
{
    return Record(owner_).SelectRelicArray();
}

const ProgressSaveView::LevelMap& SnapshotProgressSaveView::TreasureLevelDictionary() const
{
    return Record(owner_).TreasureLevelDictionary();
}

const std::array<std::int64_t, 6>& SnapshotProgressSaveView::SelectTreasureArray() const
{
    return Record(owner_).SelectTreasureArray();
}

const ProgressSaveView::LevelMap& SnapshotProgressSaveView::EncyclopediaLevelDictionary() const
{
    return Record(owner_).EncyclopediaLevelDictionary();
}
