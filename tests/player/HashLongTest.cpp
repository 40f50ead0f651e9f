/*
 * Checks HashLong's storage: a number is held masked by the key of one of eight slots, and each
 * conversion from a plain number takes the next slot. Tests that depend on a slot work it out from
 * the KeyNum of an earlier value, since the counter carries on between tests.
 */
#include "player/HashLong.h"

#include "player/HashDouble.h"
#include "player/HashKey.h"

#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace
{

TEST(HashLong, NeverSetReadsZero)
{
    HashLong unset;
    EXPECT_EQ(static_cast<std::int64_t>(unset), 0);
    EXPECT_EQ(unset.ToString(), "0");
}

TEST(HashLong, StoresAndReadsBackEveryKindOfValue)
{
    // Seven values share no factor with eight slots, so a value moves to a different slot in each
    // round. With eight values, each would meet the same slot every time.
    const std::int64_t values[] = {0,
                                   1,
                                   -1,
                                   500,
                                   -987654321012345,
                                   std::numeric_limits<std::int64_t>::max(),
                                   std::numeric_limits<std::int64_t>::min()};
    // Enough rounds that every value meets every slot.
    for (int round = 0; round < 8; ++round)
        for (std::int64_t v : values)
        {
            HashLong h = v;
            EXPECT_EQ(static_cast<std::int64_t>(h), v) << "slot " << h.KeyNum();
        }
}

TEST(HashLong, ValueWhoseMaskedFormIsZeroStillReadsBack)
{
    // In every slot one plain value masks to an all-zero form; it must not read as never set.
    HashLong last = 0;
    for (int round = 0; round < 8; ++round)
    {
        const int slot = (last.KeyNum() + 1) % 8;
        const auto m = static_cast<std::uint64_t>(HashLong::LongDataHash(HashKey::Keys()[slot]));
        // The plain value is built from the slot's mask so that masking cancels it out; a mask of
        // 5 would give 5 ^ 10 = 15.
        const auto plain = static_cast<std::int64_t>(m ^ (m << 1));
        HashLong h = plain;
        // The plain value fits only the predicted slot's key, so the test stops if another slot
        // was taken.
        ASSERT_EQ(h.KeyNum(), slot);
        EXPECT_EQ(static_cast<std::int64_t>(h), plain);
        // Copying keeps the slot of h, which the next round's prediction starts from.
        last = h;
    }
}

TEST(HashLong, EachConstructionTakesTheNextSlotOfItsOwnType)
{
    HashLong first = 7;
    HashDouble other = 1.5; // another type's counter
    HashLong second = 7;
    EXPECT_EQ(second.KeyNum(), (first.KeyNum() + 1) % 8);
    // Twenty conversions carry the counter past its wrap at least twice.
    for (int i = 0; i < 20; ++i)
    {
        HashLong next = i;
        EXPECT_GE(next.KeyNum(), 0);
        EXPECT_LT(next.KeyNum(), 8);
    }
    (void)other;
}

TEST(HashLong, SameNumberInTwoSlotsIsNotEqualButHashesAndPrintsAlike)
{
    HashLong a = 123456789;
    HashLong b = 123456789;
    EXPECT_FALSE(a.Equals(b));
    EXPECT_TRUE(a.Equals(a));
    // A copy takes over slot and masked form together, so it equals its source, unlike b.
    HashLong copy = a;
    EXPECT_TRUE(copy.Equals(a));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.ToString(), b.ToString());
    EXPECT_EQ(a.ToString(), "123456789");
}

TEST(HashLong, MaskedFormDiffersFromThePlainNumber)
{
    // The point of the type: a memory scan for the plain number finds nothing.
    for (int i = 0; i < 8; ++i)
    {
        HashLong h = 500;
        std::int64_t raw;
        // Keeps the copy below from reading past the object.
        static_assert(sizeof(HashLong) >= sizeof(raw));
        std::memcpy(&raw, &h, sizeof(raw));
        EXPECT_NE(raw, 500);
    }
}

} // namespace
