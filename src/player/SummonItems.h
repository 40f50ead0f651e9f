#pragma once

#include "core/Enums.h"
#include "player/SnapshotData.h"

#include <cstdint>

struct PlayerContext;

// The rules the three summoned kinds (skills, partners, equipment) share: a drawn copy makes a new
// item or adds a copy, copies granted make the first one the item, and the free summon grows.
class SnapshotDataProperty;

class SummonItems
{
public:
    using LevelMap = SnapshotData::LongMap;

    // The largest free summon.
    static constexpr std::int64_t MaxFreeDrawSize = 35;

    // One drawn copy. An item not owned becomes owned at level 1 with no copies (true); an owned one
    // gains a copy (false).
    static bool AddDrawnCopy(LevelMap& levels, LevelMap& copies, std::int64_t index);
    // Copies granted to an item: when it is not owned the first copy becomes the item. An amount
    // below 1 grants nothing (false), so a bad reward cannot leave an item with negative copies.
    static bool AddExp(LevelMap& levels, LevelMap& copies, std::int64_t index, std::int64_t exp);
    // The free summon's size after one use.
    static std::int64_t NextFreeDrawSize(std::int64_t size);

    // The red dot of a feature, when the screens are there.
    static void Raise(const PlayerContext& context, eAttentionType type);
    // Redraws the main-quest progress when the current quest counts this kind of summon.
    static void RefreshQuest(const PlayerContext& context, eQuestType summonQuest);
    // A summon the player made (it counts toward the summon level) counts toward the daily
    // summon quest at once, whatever screen shows it afterwards.
    static void CountDailySummon(SnapshotDataProperty& owner, bool isExpValid, std::int64_t count);
};
