/*
 * Reads the player's save for the actors, asking whether a record exists before it takes a
 * reference to it.
 */
#include "battle/actors/BattleSaveView.h"

#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

SnapshotData* BattleSaveView::Data()
{
    ::SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    return owner.HasData() ? &owner.Data() : nullptr;
}

bool BattleSaveView::AccelMode()
{
    const SnapshotData* data = Data();
    return data && data->AccelMode();
}
