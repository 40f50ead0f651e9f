#include "app/EngineInputField.h"

#include "engine/Input.h"

namespace
{
const engine::Touch* Primary()
{
    return engine::Input::GetTouch(0);
}
} // namespace

int EngineInputField::TouchCount() const
{
    return engine::Input::touchCount();
}

bool EngineInputField::IsPrimaryHeld() const
{
    const engine::Touch* touch = Primary();
    return touch && touch->phase != engine::TouchPhase::Ended && touch->phase != engine::TouchPhase::Canceled;
}

bool EngineInputField::IsPrimaryDown() const
{
    const engine::Touch* touch = Primary();
    return touch && touch->phase == engine::TouchPhase::Began;
}

bool EngineInputField::IsPrimaryReleased() const
{
    const engine::Touch* touch = Primary();
    return touch && touch->phase == engine::TouchPhase::Ended;
}
