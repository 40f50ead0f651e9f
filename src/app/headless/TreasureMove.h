#pragma once

#include "app/headless/HubVisitMove.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace app
{

// Buys and wears treasures now and then: when the metals pay for a treasure not yet owned, or an
// owned one could fill an empty slot, opens the treasure screen from the menu and the hub, opens
// that treasure's type, buys it or puts it on, then closes the panel, the screen and the hub.
class TreasureMove final : public HubVisitMove
{
public:
    TreasureMove();
    MoveTally Tally() const override;

private:
    enum class Phase
    {
        Screen,
        Detail,
        Act,
    };
    // What a visit does: a treasure to buy, or one to put on.
    struct Plan
    {
        std::int64_t treasure = 0;
        int type = 0;
        int position = 0;
        bool buy = false;
    };
    static Plan Choose();
    bool Playing() const override;
    bool Wanted() const override;
    void Begin() override;
    bool Visit(HeadlessTapper& tapper) override;
    void End() override;
    void Next(Phase phase);

    Phase phase_ = Phase::Screen;
    Plan plan_;
    // What the save held when the visit began, for the counts.
    std::size_t ownedBefore_ = 0;
    std::size_t equippedBefore_ = 0;
    int bought_ = 0;
    int equipped_ = 0;
};

} // namespace app
