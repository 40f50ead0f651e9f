#include "battle/actors/Narration.h"

Narration::Narration(Actor& actor, bool isUse) : _isUse(isUse), _actor(&actor) {}

void Narration::SetNarrationTime()
{
    switch (Type)
    {
    case eCharacterType::Main:
    case eCharacterType::Partner:
        _targetTime = _random.Range(10.0f, 15.0f);
        break;
    case eCharacterType::Enemy:
        _targetTime = _random.Range(1.0f, 5.0f);
        break;
    case eCharacterType::None:
        break;
    }
}

void Narration::Reset()
{
    _narrationElapsedTime = 0.0f;
    _isUse = true;
}

bool Narration::Tick(float frameTime)
{
    if (!_isUse)
        return false;
    _narrationElapsedTime += frameTime;
    if (_narrationElapsedTime <= _targetTime)
        return false;
    _narrationElapsedTime = 0.0f;
    return true;
}
