#include "ui/screens/content/extension/UExtensionContentsUI.h"

#include "ui/screens/plunder/PlunderFixture.h"

#include <gtest/gtest.h>

namespace
{

using UExtensionContentsUITest = testing_support::PlunderFixture;

TEST_F(UExtensionContentsUITest, TheMenuOpensTheHubWhosePlunderEntryOpensThePlunderScreen)
{
    OpenPlunder();
}

} // namespace
