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

// The standard's seed_seq mixing of the seed's two words, with no storage of its own: owners seed
// often (every actor and effect keeps a source), and seed_seq allocates its word list.
class TwoWordSeedSequence
{
public:
    using result_type = std::uint32_t;

    explicit TwoWordSeedSequence(std::uint64_t seed)
        : words_{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)}
    {
    }

    template <typename It>
    void generate(It begin, It end) const
    {
        const std::size_t n = static_cast<std::size_t>(end - begin);
        if (n == 0)
            return;
        constexpr std::size_t s = 2;
        const auto at = [&](std::size_t k) -> std::uint32_t& { return begin[k % n]; };
        const auto mix = [](std::uint32_t x) { return x ^ (x >> 27); };
        std::fill(begin, end, 0x8b8b8b8bu);
        const std::size_t t = n >= 623 ? 11 : n >= 68 ? 7 : n >= 39 ? 5 : n >= 7 ? 3 : (n - 1) / 2;
        const std::size_t p = (n - t) / 2;
        const std::size_t q = p + t;
        const std::size_t m = std::max(s + 1, n);
        for (std::size_t k = 0; k < m; ++k)
        {
            const std::uint32_t r1 = 1664525u * mix(at(k) ^ at(k + p) ^ at(k + n - 1));
            const std::uint32_t r2 = r1 + static_cast<std::uint32_t>(k == 0   ? s
                                                                     : k <= s ? k % n + words_[k - 1]
                                                                              : k % n);
            at(k + p) += r1;
            at(k + q) += r2;
            at(k) = r2;
        }
        for (std::size_t k = m; k < m + n; ++k)
        {
            const std::uint32_t r3 = 1566083941u * mix(at(k) + at(k + p) + at(k + n - 1));
            const std::uint32_t r4 = r3 - static_cast<std::uint32_t>(k % n);
            at(k + p) ^= r3;
            at(k + q) ^= r4;
            at(k) = r4;
        }
    }

private:
    std::uint32_t words_[2];
};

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
    engine_.reset();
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
    if (!engine_) [[unlikely]]
    {
        // seed_seq's algorithm is fixed by the standard, so this stays portable.
        TwoWordSeedSequence sequence(seed_);
        engine_.emplace(sequence);
    }
    return static_cast<std::uint32_t>((*engine_)());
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
