#pragma once

#include "core/Enums.h"
#include "data/RelicData.h"
#include "engine/OrderedMap.h"

#include <vector>

// The relics the player can still draw, in index order and grouped by kind, and the highest kind
// among the relics already owned. RelicTable rebuilds it from the save on every read.
class DrawableRelicDatasConfiguration
{
public:
    // Every relic not owned, in ascending index order.
    std::vector<const Data::RelicData*> DrawableDatas;
    // End when nothing is owned (the first draw).
    eRelicType HighestType_Among_Holdings = eRelicType::End;
    // Kind to its drawable relics; a kind is present only while one of its relics is drawable, and
    // the kinds follow the order of their first drawable relic.
    engine::OrderedMap<eRelicType, std::vector<const Data::RelicData*>> DrawableDatasByType;
};
