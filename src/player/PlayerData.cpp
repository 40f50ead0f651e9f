#include "player/PlayerData.h"

#include "player/SnapshotDataProperty.h"

PlayerData::PlayerData(SnapshotDataProperty& owner) : owner_(owner) {}

SnapshotData& PlayerData::Data() const
{
    return owner_.Data();
}

const PlayerContext& PlayerData::Context() const
{
    return owner_.Context();
}
