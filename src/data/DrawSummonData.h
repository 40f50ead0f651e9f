#pragma once

#include "core/Enums.h"

#include <array>
#include <cstdint>

class RawRow;
namespace engine
{
class Random;
}

namespace Data
{

// One summon level: the summon experience from which it applies and the chance of each grade.
class DrawSummonData
{
public:
    explicit DrawSummonData(const RawRow& row);

    // One grade drawn by the odds: r uniform in [0, 1], the first grade whose running total of
    // chances exceeds r; Common when r reaches the total.
    eGradeType DrawGrade(engine::Random& random) const;
    eGradeType DrawGrade() const;
    // The grade a draw of `r` gives.
    eGradeType GradeAt(float r) const;

    int64_t Level;
    int64_t RequireEXP;
    // Chances as fractions (the table gives percent).
    float Common;
    float Uncommon;
    float Rare;
    float Epic;
    float Legendary;
    float Mystic;
    float Exotic;

    // The seven chances from Common to Exotic.
    std::array<float, 7> Chances() const { return {Common, Uncommon, Rare, Epic, Legendary, Mystic, Exotic}; }
};

} // namespace Data
