/*
 * Checks that HashDouble gives back exactly the double it was given, whichever of its eight key
 * slots holds it. Converting a double takes the next slot, while Encode and copying stay in the
 * slot they have. Equality looks at the held form, whereas the hash code and the printed text
 * follow the decoded number.
 */
#include "player/HashDouble.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace
{

TEST(HashDouble, NeverSetReadsZero)
{
    HashDouble unset;
    EXPECT_EQ(static_cast<double>(unset), 0.0);
}

TEST(HashDouble, ReadsBackTheExactBitPattern)
{
    const double values[] = {0.0,
                             -0.0,
                             100.0,
                             -3.25,
                             1e300,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::bit_cast<double>(0x7FF8000000000123ull), // a NaN with payload
                             std::bit_cast<double>(0xFFF0000000000001ull)};
    for (int round = 0; round < 8; ++round)
        for (double v : values)
        {
            HashDouble h = v;
            // Bits are compared because 0.0 == -0.0 would hide a lost sign and a NaN never equals
            // itself.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(h)), std::bit_cast<std::uint64_t>(v))
                << "slot " << h.KeyNum();
        }
}

TEST(HashDouble, EncodeKeepsTheSlotAndConversionMovesOn)
{
    HashDouble h = 2.0;
    const int slot = h.KeyNum();
    h.Encode(5.5);
    EXPECT_EQ(h.KeyNum(), slot);
    EXPECT_EQ(h.Decode(), 5.5);
    HashDouble next = 5.5;
    // The slot number wraps: after slot 7 comes slot 0.
    EXPECT_EQ(next.KeyNum(), (slot + 1) % 8);
    // Both decode to 5.5 but sit in neighbouring slots, so their held forms differ.
    EXPECT_FALSE(next == h);
    EXPECT_EQ(next.GetHashCode(), h.GetHashCode());
}

TEST(HashDouble, DecodingLeavesTheHeldValueAlone)
{
    HashDouble h = 42.0;
    const HashDouble before = h;
    EXPECT_EQ(h.Decode(), 42.0);
    EXPECT_EQ(h.Decode(), 42.0);
    // Holds because the copy kept the slot of h and decoding twice did not re-encode it.
    EXPECT_TRUE(h == before);
}

TEST(HashDouble, PrintsTheDecodedValue)
{
    HashDouble h = 1234.5;
    EXPECT_EQ(h.ToString(), "1234.5");
    // N0 groups thousands and drops the decimals; the half rounds up here, 1234.5 to 1,235.
    EXPECT_EQ(h.ToString("N0"), "1,235");
}

} // namespace
