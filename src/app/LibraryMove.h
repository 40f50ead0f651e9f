#pragma once

#include "app/HubVisitMove.h"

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
    std::string Summary() const override;

private:
    bool Playing() const override;
    bool Wanted() const override;
    void Begin() override { tapsLeft_ = kTapsPerVisit; }
    bool Visit(HeadlessTapper& tapper) override;

    static constexpr int kTapsPerVisit = 8;
    int tapsLeft_ = 0;
    int blocks_ = 0;
    int floors_ = 0;
};

} // namespace app
