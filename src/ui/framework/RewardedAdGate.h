#pragma once

#include <functional>
#include <string>

// The one way a screen pays a reward behind a rewarded ad: an owner of the ad pass gets it at once
// (counted as a watched ad), everyone else after the ad of `placement` has paid. A reward that
// outlives its screen must check its own target (hold an engine::Ref, not a pointer).
class RewardedAdGate
{
public:
    static void Grant(const std::string& placement, std::function<void()> reward);
};
