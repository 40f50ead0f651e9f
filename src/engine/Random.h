#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace engine
{

// A seedable random source; every owner that draws keeps its own. The mapping from raw bits to
// numbers is ours, so a seed gives the same draws whatever the standard library.
// Real draws include both ends; whole-number draws include min and exclude max.
class Random
{
public:
    // Seeded from the shared source, so one `--seed` makes every owner's draws repeatable.
    Random();
    explicit Random(std::uint64_t seed);

    // The process-wide source; seeded from the system until someone reseeds it.
    static Random& Shared();

    void Seed(std::uint64_t seed);
    std::uint64_t CurrentSeed() const { return seed_; }

    // Uniform in [min, max], both ends included (also when max < min: [max, min]).
    float Range(float min, float max);
    double Range(double min, double max);
    // Uniform in [min, max); min when max <= min.
    int Range(int min, int max);
    std::int64_t Range(std::int64_t min, std::int64_t max);
    // Uniform in [0, 1], both ends included.
    float Value();

    std::uint32_t NextUInt32();
    std::uint64_t NextUInt64();

    // The mappings from raw bits to the unit interval: 0 gives 0 and all ones give 1.
    static double UnitFrom32(std::uint32_t bits);
    static double UnitFrom53(std::uint64_t bits);

private:
    std::uint64_t Below(std::uint64_t bound);

    // Made from the seed at the first draw: most owners (actors, effects) are seeded again and
    // again and never draw, and making the generator's state is most of a seeding's cost.
    std::optional<std::mt19937> engine_;
    std::uint64_t seed_ = 0;
};

} // namespace engine
