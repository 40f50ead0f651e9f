/*
 * Times a held press: Down arms it, Advance tells whether the start delay has passed, and
 * CountFrame or CountTime paces the repeats until End.
 */
#include "ui/framework/HoldRepeat.h"

void HoldRepeat::Down()
{
    _isDown = true;
    _clickingCount = 0;
    _intervalElapsed = 0.0f;
}

void HoldRepeat::End()
{
    _isDown = false;
    _elapsedTime = 0.0f;
}

bool HoldRepeat::Advance(float dt)
{
    if (!_isDown)
        return false;
    _elapsedTime += dt;
    return _rule.strictlyAfter ? _elapsedTime > _rule.startAfter : _elapsedTime >= _rule.startAfter;
}

bool HoldRepeat::CountFrame()
{
    if (++_clickingCount < _rule.everyFrames)
        return false;
    _clickingCount = 0;
    return true;
}

bool HoldRepeat::CountTime(float dt)
{
    // With everySeconds 0.5 and dt 0.25, two calls add time and the third returns true.
    if (_intervalElapsed < _rule.everySeconds)
    {
        _intervalElapsed += dt;
        return false;
    }
    _intervalElapsed = 0.0f;
    return true;
}
