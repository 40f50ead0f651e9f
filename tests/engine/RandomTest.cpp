/*
 * Exercises the generator through its public draws and compares them with fixed numbers, with a
 * second generator or with the standard library. The tests pin two range rules that differ:
 * whole-number draws leave out the upper bound, while real draws can return both bounds. Each draw
 * consumes part of one stream, so expected values depend on the seed and on the number and order
 * of the draws before them. Generators built without a seed take theirs from the shared instance,
 * which the last test reseeds.
 */
#include "engine/Random.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <set>
#include <vector>

namespace engine
{
namespace
{

TEST(Random, SameSeedSameDrawsWhatever)
{
    Random a(1234), b(1234), c(1235);
    bool differs = false;
    for (int i = 0; i < 100; ++i)
    {
        // The draws from a and b sit in the same order in each pass, because whole and real draws
        // share one stream and a swapped order would compare different positions.
        const int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        EXPECT_EQ(a.Range(-1.0f, 1.0f), b.Range(-1.0f, 1.0f));
        differs |= x != c.Range(0, 1000);
        // The result is dropped on purpose: c must also spend one real draw per pass to stay at
        // the same position as a, so that a difference comes from the seed alone.
        c.Range(-1.0f, 1.0f);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(c.CurrentSeed(), 1235u);
}

// Seeding mixes the seed's two words as the standard's seed_seq does, without its storage.
TEST(Random, SeedingMatchesTheStandardSeedSequence)
{
    for (const std::uint64_t seed :
         {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{0x8b8b8b8b}, std::uint64_t{0xFFFFFFFF},
          std::uint64_t{0x123456789ABCDEF0}, std::numeric_limits<std::uint64_t>::max()})
    {
        // The low word goes first, and a small seed still gives two words: seed 1 becomes {1, 0},
        // not {1}, which would mix differently.
        std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
        std::mt19937 expected(sequence);
        Random random(seed);
        // The Mersenne Twister holds 624 words, so 700 draws also cover the first regeneration of
        // its state.
        for (int i = 0; i < 700; ++i)
            ASSERT_EQ(random.NextUInt32(), expected()) << "seed " << seed << ", draw " << i;
    }
}

TEST(Random, DrawsOfASeedArePinned)
{
    // A change here changes every seeded run and benchmark; make it on purpose only.
    Random random(7);
    EXPECT_EQ(random.Range(0, 100), 52);
    EXPECT_EQ(random.Range(0, 100), 4);
    EXPECT_EQ(random.Range(0, 100), 44);
    EXPECT_FLOAT_EQ(random.Range(0.0f, 1.0f), 0.883396804f);
    // A span of 2^40 does not fit in 32 bits, so this pins the 64-bit overload as well.
    EXPECT_EQ(random.Range(std::int64_t{0}, std::int64_t{1} << 40), 124608582794);
}

TEST(Random, WholeNumberDrawsIncludeMinAndNeverReachMax)
{
    Random random(99);
    struct Case
    {
        std::int64_t min, max;
        std::size_t distinct; // every value of a small range shows up
    };
    // The last range spans 2^63 values, more than a signed 64-bit difference can hold. Its
    // distinct count of 0 means that the values are not counted.
    const Case cases[] = {{0, 2, 2}, {-3, 3, 6}, {5, 6, 1}, {std::numeric_limits<std::int64_t>::min(), 0, 0}};
    for (const Case& c : cases)
    {
        std::set<std::int64_t> seen;
        for (int i = 0; i < 2000; ++i)
        {
            const std::int64_t v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        if (c.distinct > 0)
        {
            EXPECT_EQ(seen.size(), c.distinct) << c.min << ".." << c.max;
        }
    }
    std::set<int> ints;
    for (int i = 0; i < 1000; ++i)
        ints.insert(random.Range(-2, 2));
    EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1}));
    // The width here is 2^32 - 1, which overflows a plain int subtraction.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, WholeNumberDrawWithEmptyRangeReturnsMin)
{
    Random random(1);
    // An empty or reversed range gives back the first argument: Range(4, -10) is 4, not -10.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, -10), 4);
    EXPECT_EQ(random.Range(std::int64_t{9}, std::int64_t{2}), 9);
}

TEST(Random, UnitMappingReachesBothEnds)
{
    EXPECT_EQ(Random::UnitFrom32(0), 0.0);
    // The largest input must give exactly 1.0, so the scale is the largest input and not the
    // number of inputs.
    EXPECT_EQ(Random::UnitFrom32(0xFFFFFFFFu), 1.0);
    EXPECT_EQ(Random::UnitFrom53(0), 0.0);
    EXPECT_EQ(Random::UnitFrom53((std::uint64_t{1} << 53) - 1), 1.0);
}

TEST(Random, RealDrawsProduceBothEndsOfATinyRange)
{
    Random random(5);
    // No float lies between these two neighbours, so each draw has to round to one of them and
    // both must turn up.
    const float lo = 1.0f, hi = std::nextafter(1.0f, 2.0f);
    const double dlo = 1.0, dhi = std::nextafter(1.0, 2.0);
    std::set<float> floats;
    std::set<double> doubles;
    for (int i = 0; i < 200; ++i)
    {
        floats.insert(random.Range(lo, hi));
        // Real ranges accept their bounds in either order, unlike whole-number ranges.
        floats.insert(random.Range(hi, lo));
        doubles.insert(random.Range(dlo, dhi));
    }
    EXPECT_EQ(floats, (std::set<float>{lo, hi}));
    EXPECT_EQ(doubles, (std::set<double>{dlo, dhi}));
    EXPECT_EQ(random.Range(3.5f, 3.5f), 3.5f);
    const double huge = std::numeric_limits<double>::max();
    // The difference of these bounds overflows to infinity, so a plain lo + (hi - lo) * t would
    // not stay finite.
    const double wide = random.Range(-huge, huge);
    EXPECT_TRUE(std::isfinite(wide));
    for (int i = 0; i < 200; ++i)
    {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(Random, DefaultInstancesFollowTheSharedSeed)
{
    Random::Shared().Seed(42);
    Random first;
    const int a = first.Range(0, 1 << 30);
    // Seeding again puts the shared generator back where it was before first was built, so second
    // starts from the same state.
    Random::Shared().Seed(42);
    Random second;
    EXPECT_EQ(second.Range(0, 1 << 30), a);
}

} // namespace
} // namespace engine
