#pragma once

#include "core/DateTime.h"

// The few saved fields the game clock reads; the save record implements it.
class ITimeSaveFields
{
public:
    virtual ~ITimeSaveFields() = default;

    // Double speed is on.
    virtual bool AccelMode() const = 0;
    // When the idle reward was last collected.
    virtual DateTime IdleRewardDate() const = 0;
    // When the idle-bonus timer started.
    virtual DateTime IdleBonusRewardDate() const = 0;
};
