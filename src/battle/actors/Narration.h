#pragma once

#include "battle/actors/ActorEnums.h"
#include "engine/Random.h"

#include <cstdint>
#include <vector>

class Actor;

// An actor's speech: at an interval drawn at each spawn it says a random line of its table row in
// a bubble over its head, with at most one ally and one enemy bubble on the field at a time. The
// interval counts engine frame time, so actors go on talking while game time is stopped. A turn
// that cannot speak is not tried again before the next interval.
class Narration
{
public:
    Narration(Actor& actor, bool isUse);

    // Draws the interval for this life: 10 to 15 s for heroes and partners, 1 to 5 s for enemies.
    void SetNarrationTime();
    // Elapsed time 0 and speaking on.
    void Reset();
    void SetUseable(bool isUse) { _isUse = isUse; }
    // One frame of engine time; shows a line when one is due.
    void Tick(float frameTime);

    bool IsUse() const { return _isUse; }
    float TargetTime() const { return _targetTime; }
    float ElapsedTime() const { return _narrationElapsedTime; }

    eCharacterType Type = eCharacterType::None;
    std::int64_t Index = 0;

private:
    // The line keys of the actor's row; null for a row that is missing.
    const std::vector<std::int32_t>* NarrationKeys() const;

    float _narrationElapsedTime = 0.0f;
    float _targetTime = 0.0f;
    bool _isUse = true;
    Actor* _actor; // the speaking actor owns this narration
    engine::Random _random;
};
