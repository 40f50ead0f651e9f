#include "engine/Random.h"

#include <algorithm>

namespace engine
{

namespace
{
constexpr std::uint64_t kMax53 = (std::uint64_t{1} << 53) - 1;

// Weighted sum rather than min + (max - min) * t: exact at both ends and no overflow on wide ranges.
double Lerp(double min, double max, double t)
{
    const double r = min * (1.0 - t) + max * t;
    return std::clamp(r, std::min(min, max), std::max(min, max));
}

std::uint64_t SeedFromSystem()
{
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}
} // namespace

Random::Random() : Random(Shared().NextUInt64()) {}

Random::Random(std::uint64_t seed)
{
    Seed(seed);
}

Random& Random::Shared()
{
    static Random shared(SeedFromSystem());
    return shared;
}

void Random::Seed(std::uint64_t seed)
{
    seed_ = seed;
    // seed_seq's algorithm is fixed by the standard, so this stays portable.
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    engine_.seed(sequence);
}

float Random::Range(float min, float max)
{
    // Rounding a double inside [min, max] to float cannot leave [min, max].
    return static_cast<float>(Lerp(min, max, UnitFrom32(NextUInt32())));
}

double Random::Range(double min, double max)
{
    return Lerp(min, max, UnitFrom53(NextUInt64() >> 11));
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

std::int64_t Random::Range(std::int64_t min, std::int64_t max)
{
    if (max <= min)
        return min;
    const std::uint64_t span = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + Below(span));
}

float Random::Value()
{
    return Range(0.0f, 1.0f);
}

std::uint32_t Random::NextUInt32()
{
    return static_cast<std::uint32_t>(engine_());
}

std::uint64_t Random::NextUInt64()
{
    const std::uint64_t high = NextUInt32();
    return (high << 32) | NextUInt32();
}

double Random::UnitFrom32(std::uint32_t bits)
{
    return static_cast<double>(bits) / 4294967295.0;
}

double Random::UnitFrom53(std::uint64_t bits)
{
    return static_cast<double>(bits & kMax53) / static_cast<double>(kMax53);
}

std::uint64_t Random::Below(std::uint64_t bound)
{
    // Rejection of the low values that would make some results more likely than others.
    if (bound <= 0xFFFFFFFFu)
    {
        const auto b = static_cast<std::uint32_t>(bound);
        const std::uint32_t threshold = (0u - b) % b;
        for (;;)
        {
            const std::uint32_t x = NextUInt32();
            if (x >= threshold)
                return x % b;
        }
    }
    const std::uint64_t threshold = (0 - bound) % bound;
    for (;;)
    {
        const std::uint64_t x = NextUInt64();
        if (x >= threshold)
            return x % bound;
    }
}

} // namespace engine
