/*
 * Passes the stage's party calls on to the player's modules, and does nothing while those modules
 * do not exist.
 */
#include "battle/actors/PlayerParty.h"

#include "player/Player.h"
#include "player/PlayerParnter.h"
#include "player/PlayerSkill.h"
#include "player/SnapshotDataProperty.h"

void PlayerParty::SpawnPartners()
{
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    if (!owner.HasModules())
        return;
    // Spawning comes first, so that the reset also finds partners that arrived at once.
    owner.Partner().SpawnPartner();
    owner.Partner().ResetPartnersStat();
}

void PlayerParty::RefreshAllSlotCondition()
{
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    if (!owner.HasModules())
        return;
    owner.Skill().RefreshAllSlotCondition();
    owner.Partner().RefreshAllSlotCondition();
}
