/*
 * Keeps one process-wide pointer to the current save and hands out a reference that is valid even
 * when none is registered, by falling back to a shared empty save. Callers therefore need no null
 * check.
 */
#include "data/ProgressSaveView.h"

namespace
{

// What the tables read before a save is loaded.
class EmptySave final : public ProgressSaveView
{
public:
    const LevelMap& RelicLevelDictionary() const override { return _levels; }
    const std::array<std::int64_t, 7>& SelectRelicArray() const override { return _relics; }
    const LevelMap& TreasureLevelDictionary() const override { return _levels; }
    const std::array<std::int64_t, 6>& SelectTreasureArray() const override { return _treasures; }
    const LevelMap& EncyclopediaLevelDictionary() const override { return _levels; }

private:
    LevelMap _levels;
    // The braces zero the slots, and 0 is the value for an empty slot.
    std::array<std::int64_t, 7> _relics{};
    std::array<std::int64_t, 6> _treasures{};
};

// Returns a reference to the pointer itself, so SetCurrent can assign through it; the local static
// is initialised before its first use.
const ProgressSaveView*& Registered()
{
    static const ProgressSaveView* current = nullptr;
    return current;
}

} // namespace

const ProgressSaveView& ProgressSaveView::Current()
{
    static const EmptySave empty;
    const ProgressSaveView* current = Registered();
    return current ? *current : empty;
}

void ProgressSaveView::SetCurrent(const ProgressSaveView* save)
{
    Registered() = save;
}
