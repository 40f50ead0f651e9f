#pragma once

#include "battle/skills/CommonSkill.h"
#include "battle/skills/SpawnedEffect.h"

// What the two bombing clouds share: the cloud over the fight, its ending, and the bombs that
// curve down from it to the ground line and blow up there.
class CloudBombSkill : public CommonSkill
{
public:
    using CommonSkill::CommonSkill;

protected:
    struct BombSettings
    {
        // Where the bomb curves to, from its drop point (y is the ground line).
        float aimOffsetX = 0.0f;
        // Units per second of engine time.
        float speed = 25.0f;
        // The ghost bombs play a blast sound and shake the camera; the poison bombs do not.
        bool loud = false;
    };

    // Spawns the cloud above the owner's target (the owner itself without one) for life seconds.
    SpawnedEffect SpawnCloud(float life) const;
    // One bomb from the drop point down to the ground line.
    engine::Routine Bomb(engine::Vector3 dropPoint, BombSettings settings);
    // The cloud plays its ending, then goes.
    static engine::Routine CloseCloud(SpawnedEffect cloud);
};
