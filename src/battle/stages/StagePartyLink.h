#pragma once

// What a stage set-up asks of the hero's party beyond the hero: the partners beside it and the
// unlock conditions of the skill and partner slots. Registered by the slot module's battle side;
// without it the hero fights alone and the slots stay as they are.
class StagePartyLink
{
public:
    virtual ~StagePartyLink() = default;

    // Spawns the selected partners beside the hero and resets their stats.
    virtual void SpawnPartners() = 0;
    // Re-evaluates the unlock conditions of the skill slots and the partner slots.
    virtual void RefreshAllSlotCondition() = 0;
};
