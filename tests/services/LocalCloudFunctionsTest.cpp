/*
 * Calls functions by name and checks that the answers arrive only after the drain, in call order,
 * and that only an accepted message is stored.
 */
#include "services/local/LocalCloudFunctions.h"

#include "ServiceWorld.h"

namespace
{

using CloudFunctionsTest = services_test::DatabaseTest;

TEST_F(CloudFunctionsTest, AddMessageKeepsTheMessageAndOtherNamesFail)
{
    services::LocalCloudFunctions functions(*db);
    std::vector<std::pair<bool, std::string>> answers;
    auto record = [&](bool ok, const nlohmann::json&, const std::string& error)
    { answers.emplace_back(ok, error); };
    functions.Call("addMessage", {{"text", "MESSAGE"}, {"push", true}}, record);
    // Without a text the message is refused, although the function name is known.
    functions.Call("addMessage", {{"push", true}}, record);
    functions.Call("dropTables", {}, record);
    EXPECT_TRUE(answers.empty()) << "answered inside the call";
    Drain();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[0].first);
    EXPECT_FALSE(answers[1].first);
    EXPECT_FALSE(answers[2].first);
    EXPECT_NE(answers[2].second.find("dropTables"), std::string::npos);
    auto count = db->Prepare("SELECT COUNT(*) FROM documents WHERE collection = 'Messages'");
    count.Step();
    // One row for two addMessage calls shows that the refused one stored nothing.
    EXPECT_EQ(count.Int(0), 1);
}

} // namespace
