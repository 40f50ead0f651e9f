#pragma once

#include <cstdint>

// The partner-team conditions that some skills and treasures need.
class PartnerConditionIndexContainer
{
public:
    static constexpr std::int64_t ThreeSkeletonsPartnerCondtion = 0;
    static constexpr std::int64_t ThreeBatsPartnerCondtion = 1;
    static constexpr std::int64_t ThreeInsectsPartnerCondition = 2;
    static constexpr std::int64_t FourInsectsPartnerCondition = 3;
    static constexpr std::int64_t Length = 4;
};
