#pragma once

#include "app/headless/HubVisitMove.h"

#include <cstdint>
#include <string>

namespace app
{

// Plays the library board now and then while it has tools: opens the library from the menu and
// the hub, taps a few standing blocks with the voidness tool, takes the next floor once it opens,
// then closes the library and the hub.
class LibraryMove final : public HubVisitMove
{
public:
    LibraryMove();
    MoveTally Tally() const override;

private:
    bool Playing() const override;
    bool Wanted() const override;
    void Begin() override;
    bool Visit(HeadlessTapper& tapper) override;
    void End() override;

    static constexpr int kTapsPerVisit = 8;
    int tapsLeft_ = 0;
    // The tools and the floor when the visit began, to count what the board took and gave.
    std::int64_t toolsBefore_ = 0;
    std::int64_t floorBefore_ = 0;
    std::int64_t toolsUsed_ = 0;
    std::int64_t floors_ = 0;
};

} // namespace app
