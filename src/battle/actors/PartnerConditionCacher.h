#pragma once

#include "core/Enums.h"
#include "engine/Event.h"

#include <cstdint>
#include <map>

// One flag per partner-team condition, recomputed only when the partner slots change, so that
// skills can ask it every frame. The start-up fills every condition once.
class PartnerConditionCacher
{
public:
    // Recomputes a condition (raises OnPartnerSlotChanged with it).
    static void OnPartenrSlotChanged(std::int64_t ConditionIndex);
    // The condition as the selected partners stand now; false for an index that names none.
    static bool IsPartnerConditionPositive(std::int64_t index);
    // At least `count` selected partners whose kind has no bit outside `mask`. Counting insects
    // also refreshes the four-insect condition.
    static bool IsIdialNumberOfPartners_OnSlot(int count, ePartnerType mask);

    // The start-up fill: every condition as the selected partners stand now.
    static void FillAll();
    // The cached flags by condition; empty until the start-up fill.
    static std::map<std::int64_t, bool>& BooleanCachedData();
    // Raised with a condition index; the cache's own handler recomputes that condition.
    static engine::Event<std::int64_t>& OnPartnerSlotChanged();
    // Forgets the cache (tests start from scratch); the handler stays.
    static void Reset();

private:
    static void Recompute(std::int64_t index);
};
