#include "player/PlayerRelic.h"

#include "player/SnapshotData.h"

#include <cmath>

PlayerRelic::PlayerRelic(SnapshotDataProperty& owner) : PlayerData(owner) {}

double PlayerRelic::GetRequiredSchoolCreditsToDrawRelic() const
{
    const auto owned = static_cast<std::int64_t>(Record().RelicLevelDictionary().size());
    const std::int64_t next = owned + 1;
    // The square and the power are single precision, as the prices players have seen were; for many
    // relics the power keeps its float rounding.
    const float square = static_cast<float>(next) * static_cast<float>(next);
    const float power = std::pow(3.0f, static_cast<float>(owned - 3));
    const double price = static_cast<double>(square) * 6.0 + static_cast<double>(power) -
                         static_cast<double>(next) * 14.0 + 18.0;
    return std::trunc(price);
}

bool PlayerRelic::IsAffordableToDrawRelic() const
{
    double requiredCredits = 0.0;
    return IsAffordableToDrawRelic(requiredCredits);
}

bool PlayerRelic::IsAffordableToDrawRelic(double& requiredCredits) const
{
    requiredCredits = GetRequiredSchoolCreditsToDrawRelic();
    return Data().SchoolCredit() >= requiredCredits;
}
