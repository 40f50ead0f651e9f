#pragma once

#include "core/Enums.h"

#include <cstdint>
#include <functional>

class DrawableRelicDatasConfiguration;

// The relic draw: a relic kind biased towards the highest kind owned (now and then one or two
// kinds above it), then a relic of that kind not owned yet, uniformly. The very first draw gives
// relic 1. The relic is chosen before the credits are paid, so a draw never pays for nothing.
class RelicDrawProcessor
{
public:
    // Where the draw's numbers come from: a roll in [0, 1], both ends included, and a whole
    // number in [0, count). The engine's shared generator unless a test sets its own.
    struct Rolls
    {
        std::function<float()> unit;
        std::function<int(int)> below;
    };

    float drawStandardType_Percent = 0.89f;
    float draw_OneNotchType_Higher_than_Standard_Percent = 0.1f;
    float draw_TwoNotchType_Higher_than_Standard_Percent = 0.01f;

    RelicDrawProcessor();
    void SetRolls(Rolls rolls);

    // The drawable view of the relic table, rebuilt from the save.
    void RefreshDrawableDatasState();
    // Chooses, pays, stores and returns the new relic at level 1 (not equipped), then schedules the
    // commit and the combat power; 0 and nothing paid when nothing is left to draw.
    std::int64_t DrawRandomRelic(double requiredCredits);
    // RefreshDrawableDatasState, then DrawRandomRelic.
    std::int64_t Invoke(double requiredCredits);
    // The kind to draw from, given the highest kind owned; End when nothing is owned.
    eRelicType DrawType(eRelicType standard);

private:
    eRelicType ReturnStandarad_RandomGrade(eRelicType highest);
    eRelicType ReturnOneNotchHigher_RandomGrade(eRelicType highest) const;
    eRelicType ReturnTwoNotchHigher_RandomGrade(eRelicType highest) const;
    // The kind itself while it has a relic left to draw, else the kind of the lowest drawable relic.
    eRelicType DrawableOrFirst(eRelicType type) const;

    const DrawableRelicDatasConfiguration* _DrawableRelicDatasConfig = nullptr;
    Rolls _rolls;
};
