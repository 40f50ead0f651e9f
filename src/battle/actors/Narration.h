#pragma once

#include "battle/actors/ActorEnums.h"
#include "engine/Random.h"

#include <cstdint>

class Actor;

// An actor's speech timer: the interval between its lines, drawn at each spawn, counted in engine
// frame time so that it runs on while game time is stopped.
class Narration
{
public:
    Narration(Actor& actor, bool isUse);

    // Draws the interval for this life: 10 to 15 s for heroes and partners, 1 to 5 s for enemies.
    void SetNarrationTime();
    // Elapsed time 0 and speaking on.
    void Reset();
    void SetUseable(bool isUse) { _isUse = isUse; }
    // One frame of engine time; true when a line is due in this frame.
    bool Tick(float frameTime);

    bool IsUse() const { return _isUse; }
    float TargetTime() const { return _targetTime; }
    float ElapsedTime() const { return _narrationElapsedTime; }

    eCharacterType Type = eCharacterType::None;
    std::int64_t Index = 0;

private:
    float _narrationElapsedTime = 0.0f;
    float _targetTime = 0.0f;
    bool _isUse = true;
    Actor* _actor; // the speaking actor owns this narration
    engine::Random _random;
};
