#include "battle/BattleComponents.h"

#include "BattleAssetsFixture.h"
#include "engine/TemplateLibrary.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

class BattleComponentsTest : public battle_test::BattleAssetsFixture
{
};

TEST_F(BattleComponentsTest, EveryShippedTemplateParsesWithTheRegisteredComponents)
{
    const std::vector<std::string> problems = engine::TemplateLibrary::CheckAll();
    std::string text;
    for (const std::string& problem : problems)
        text += problem + "\n";
    EXPECT_TRUE(problems.empty()) << text;
}

} // namespace
