/*
 * Checks a flag that several holders can switch on at once. SetTrueState hands out the lowest free
 * id as a token and SetFalseState takes it back, so GetState stays true while at least one token
 * of that kind is out. Each kind numbers its tokens separately, and Reset empties them all.
 */
#include "battle/actors/MultipleBoolChecker.h"

#include <gtest/gtest.h>

namespace
{

TEST(MultipleBoolChecker, AFlagStaysOnUntilEveryHolderGaveItsTokenBack)
{
    MultipleBoolChecker checker;
    const int a = checker.SetTrueState(eMultipleBoolCheckerType::Stun);
    const int b = checker.SetTrueState(eMultipleBoolCheckerType::Stun);
    const int c = checker.SetTrueState(eMultipleBoolCheckerType::Stun);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 2);

    checker.SetFalseState(eMultipleBoolCheckerType::Stun, b);
    EXPECT_EQ(checker.SetTrueState(eMultipleBoolCheckerType::Stun), 1); // the freed id comes back
    // The state is read before each release: with ids 0, 1 and 2 out it must still be true when
    // just 2 is left, and turn false after that one.
    for (const int id : {0, 1, 2})
    {
        EXPECT_TRUE(checker.GetState(eMultipleBoolCheckerType::Stun));
        checker.SetFalseState(eMultipleBoolCheckerType::Stun, id);
    }
    EXPECT_FALSE(checker.GetState(eMultipleBoolCheckerType::Stun));
}

TEST(MultipleBoolChecker, KindsAreApartAndAResetDropsEveryToken)
{
    MultipleBoolChecker checker;
    EXPECT_EQ(checker.SetTrueState(eMultipleBoolCheckerType::Invinicibility), 0);
    EXPECT_EQ(checker.SetTrueState(eMultipleBoolCheckerType::Stun), 0);
    checker.SetFalseState(eMultipleBoolCheckerType::Stun, 7); // never taken: ignored
    EXPECT_TRUE(checker.GetState(eMultipleBoolCheckerType::Stun));
    checker.SetFalseState(eMultipleBoolCheckerType::Stun, 0);
    EXPECT_TRUE(checker.GetState(eMultipleBoolCheckerType::Invinicibility));
    EXPECT_FALSE(checker.GetState(eMultipleBoolCheckerType::Stun));
    checker.Reset();
    EXPECT_FALSE(checker.GetState(eMultipleBoolCheckerType::Invinicibility));
    // Numbering starts at 0 again, so the reset freed the id as well as the flag.
    EXPECT_EQ(checker.SetTrueState(eMultipleBoolCheckerType::Invinicibility), 0);
}

} // namespace
