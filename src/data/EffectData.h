#pragma once

#include "core/Enums.h"
#include "engine/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>

class RawRow;

namespace Data
{

// One visual effect: its template, the sound it plays when shown and the effects it chains into
// when it is shown, ends or hits.
class EffectData
{
public:
    explicit EffectData(const RawRow& row);

    // Chain condition to effect index, and to the chained effect's duration; both absent when the
    // row chains nothing.
    std::optional<engine::OrderedMap<eEffectChainCondition, int32_t>> EffectChainDictionary;
    std::optional<engine::OrderedMap<eEffectChainCondition, float>> EffectChainDurationDictionary;
    std::string ResourcePath;
    // -1: no sound.
    int32_t SoundIndex;
};

} // namespace Data
