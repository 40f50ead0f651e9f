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
    // The screen and boot-scene templates name the interface's and the flow's components, layers
    // above the battle; the interface's tests check them with everything registered.
    std::vector<std::string> problems;
    for (std::string& problem : engine::TemplateLibrary::CheckAll())
        if (problem.find("Templates/UI/") == std::string::npos &&
            problem.find("Templates/Scene/") == std::string::npos)
            problems.push_back(std::move(problem));
    std::string text;
    for (const std::string& problem : problems)
        text += problem + "\n";
    EXPECT_TRUE(problems.empty()) << text;
}

} // namespace
