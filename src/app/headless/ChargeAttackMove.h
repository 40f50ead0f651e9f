#pragma once

#include "app/headless/HeadlessMove.h"
#include "engine/Vector2.h"

#include <string>

namespace app
{

// Holds a finger on the battlefield until the hero's attack is charged and lets go, while the
// main quest asks for a charged attack (a player tries the charge when the quest teaches it) and
// the hero fights a boss.
class ChargeAttackMove final : public HeadlessMove
{
public:
    bool Step(HeadlessTapper& tapper) override;
    MoveTally Tally() const override;

private:
    int holding_ = 0;
    int wait_ = 0;
    // The game's count of charged attacks when the hold began, and the charges it counted since.
    std::int32_t countBefore_ = 0;
    int charges_ = 0;
    engine::Vector2 at_{};
};

} // namespace app
