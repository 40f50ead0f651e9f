#pragma once

#include "engine/Behaviour.h"
#include "engine/Connection.h"
#include "engine/Vector2.h"

enum class LetterBoxDirection
{
    Left = 0,
    Right = 1,
};

// A bar over the strip between the screen edge and the safe area on its side.
class ULetterBox : public engine::Behaviour
{
public:
    void UpdateLetterBox(engine::Vector2 min, engine::Vector2 max);
    LetterBoxDirection direction() const { return _direction; }
    void SetDirection(LetterBoxDirection direction) { _direction = direction; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class FrameworkComponents;
    LetterBoxDirection _direction = LetterBoxDirection::Left;
    engine::Connection _subscription;
};
