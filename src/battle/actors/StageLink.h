#pragma once

#include "core/Enums.h"

// What the actors ask of the stage being played; registered by the stage driver. Without it no
// actors are to come and the stage counts as a normal one.
class StageLink
{
public:
    virtual ~StageLink() = default;

    // The stage still has actors to spawn or alive.
    virtual bool IsActorRemained() const = 0;
    // The content mode being played.
    virtual eContentsType CurrentContentsType() const = 0;
};
