#pragma once

#include "battle/stages/StagePartyLink.h"

// The stage driver's party calls answered by the player's slots: the partner module spawns and
// resets the partners beside the hero, and both slot modules re-check what the progress opened.
class PlayerParty final : public StagePartyLink
{
public:
    void SpawnPartners() override;
    void RefreshAllSlotCondition() override;
};
