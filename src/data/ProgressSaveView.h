#pragma once

#include "engine/OrderedMap.h"

#include <array>
#include <cstdint>
#include <string>

// The few save fields that the relic, treasure and collection tables read: owned levels by index
// text and the equip slots. The save record implements it (the accessors carry the record's field
// names) and registers itself as the current save; while none is registered the tables read an
// empty save, in which nothing is owned and every slot is empty.
class ProgressSaveView
{
public:
    using LevelMap = engine::OrderedMap<std::string, std::int64_t>;

    virtual ~ProgressSaveView() = default;

    // Relic index text to level; a key present means the relic is owned.
    virtual const LevelMap& RelicLevelDictionary() const = 0;
    // Entry kind - 1 holds the relic equipped for that kind, 0 when the slot is empty.
    virtual const std::array<std::int64_t, 7>& SelectRelicArray() const = 0;
    // Treasure index text to level; a key present means the treasure is owned.
    virtual const LevelMap& TreasureLevelDictionary() const = 0;
    // Entry kind - 1 holds the treasure equipped for that kind, 0 when the slot is empty.
    virtual const std::array<std::int64_t, 6>& SelectTreasureArray() const = 0;
    // Collection index text to collection level.
    virtual const LevelMap& EncyclopediaLevelDictionary() const = 0;

    // The save the tables read: the registered one, else the empty save.
    static const ProgressSaveView& Current();
    // Registers the live save (null unregisters); the caller keeps it alive while registered.
    static void SetCurrent(const ProgressSaveView* save);
};
