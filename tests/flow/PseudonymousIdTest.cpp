/*
 * Checks that a salt and a user id together give a repeatable 32-character id that does not
 * contain the user id, and that changing either the salt or the user changes the result.
 */
#include "flow/PseudonymousId.h"

#include <gtest/gtest.h>

TEST(PseudonymousId, IsStableForOneInstallHidesTheUserIdAndDiffersBetweenInstalls)
{
    const PseudonymousId install("salt-of-this-install"), other("salt-of-another-install");
    const std::string uid = "user-0123456789";
    EXPECT_EQ(install.Of(uid), install.Of(uid));
    EXPECT_EQ(install.Of(uid).size(), 32u);
    EXPECT_EQ(install.Of(uid).find(uid), std::string::npos);
    EXPECT_NE(install.Of(uid), other.Of(uid));
    EXPECT_NE(install.Of(uid), install.Of("user-other"));
    EXPECT_EQ(install.Of(""), "") << "no user, no id";
    EXPECT_EQ(PseudonymousId("").Of(uid), "") << "no salt, no id";
}
