#pragma once

#include <cstdint>

// The analytics event kinds; other values have no event name.
enum class eAnalyticsEventType : std::int32_t
{
    Assets = 0,
    Quests = 1,
    Items = 2,
    Intents = 3,
};

// What a level-up or upgrade reinforced (weapons and armour count as Equipment, skills as Magic).
enum class eReinforceType : std::int32_t
{
    Equipment = 0,
    Magic = 1,
    Partner = 2,
    Relic = 3,
    Character = 4,
};

// The four contents of the extension hub.
enum class eCastleContentsType : std::int32_t
{
    Library = 0,
    Treasure = 1,
    Research = 2,
    Plunder = 3,
};
