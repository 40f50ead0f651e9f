#pragma once

#include "app/headless/HeadlessMove.h"

#include <cstdint>
#include <string>

namespace app
{

// Looks after the plunder buildings now and then: opens the plunder screen from the menu and the
// hub, collects all, puts a free character to work in every built building without one, upgrades
// the buildings while their treasure allows, then closes the screen and the hub.
class PlunderMove final : public HeadlessMove
{
public:
    bool Step(HeadlessTapper& tapper) override;
    MoveTally Tally() const override;

private:
    enum class Phase
    {
        Idle,
        Hub,
        Collect,
        Results,
        Building,
        Assign,
        Upgrade,
        Leave,
        Closing,
    };
    // A visit is due: the first, a while after the last, or a building waits for a character or
    // an upgrade.
    bool Due() const;
    // The next built building (after `building_`) that wants a character or an upgrade; 0 for none.
    std::int64_t NextBuilding() const;
    // An owned character at work nowhere; 0 for none.
    static std::int64_t FreeCharacter();
    static bool WantsCharacter(std::int64_t building);
    static bool WantsUpgrade(std::int64_t building);
    static double Treasure();
    // Taps `path` once it can be reached; false while it cannot.
    bool Tap(HeadlessTapper& tapper, const std::string& path, int frames = 3);
    void Next(Phase phase);
    // Upgrades of the building now zoomed onto follow.
    void StartUpgrade();

    Phase phase_ = Phase::Idle;
    int wait_ = 0;
    // Frames spent in the phase; a phase that never gets its tap gives up the visit.
    int spent_ = 0;
    double lastVisit_ = -1.0;
    // The building the visit is at (1 to 8), or 0 before the first.
    std::int64_t building_ = 0;
    // The character being assigned to it, and whether its tile is chosen.
    std::int64_t character_ = 0;
    bool selected_ = false;
    std::int64_t levelBefore_ = 0;
    double treasureBefore_ = 0.0;
    int collections_ = 0;
    int assignments_ = 0;
    int upgrades_ = 0;
};

} // namespace app
