/*
 * Checks the parsing of the services settings on their own, without the engagement sections.
 * Settings left out keep their defaults, and one bad value refuses the whole text with a message
 * that names the file and the key.
 */
#include "services/local/ServiceConfig.h"

#include <gtest/gtest.h>

namespace
{

using services::ServiceConfig;

// The text also holds a key named "unknown", which this parser lets pass; RunConfig::Parse refuses
// a key that no setting has.
TEST(ServiceConfig, AFileWithAFewKeysKeepsTheOtherDefaults)
{
    std::string error;
    const auto config = ServiceConfig::Parse(
        R"({"store": {"update": {"fail": "faulted", "delay_seconds": 0.5}}, "time": {"hosts": ["127.0.0.1"], "port": 1313},
            "game_services": {"outcome": "no_answer"}, "unknown": 1})",
        "test", error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->store.update.fail, ServiceConfig::Injection::Fail::Faulted);
    EXPECT_DOUBLE_EQ(config->store.update.delaySeconds, 0.5);
    // A failure set for update must not spread to the other store calls.
    EXPECT_EQ(config->store.get.fail, ServiceConfig::Injection::Fail::None);
    EXPECT_EQ(config->time.hosts, std::vector<std::string>{"127.0.0.1"});
    EXPECT_EQ(config->time.port, 1313);
    EXPECT_EQ(config->gameServices.outcome, ServiceConfig::GameServices::Outcome::NoAnswer);
    EXPECT_EQ(config->database, ServiceConfig{}.database);
    EXPECT_TRUE(config->time.trustLocalClockWhenUnreachable);
    EXPECT_FALSE(config->time.backendTime);
    EXPECT_TRUE(config->links.storePage.empty());
}

TEST(ServiceConfig, ABadSettingNamesTheFileAndTheKey)
{
    // The port cases cover a number above 65535, the highest a port can have, and one that is not
    // whole. In /time/hosts/0 the 0 is the index of the empty host.
    const std::pair<const char*, const char*> cases[] = {
        {"[1]", "/"},
        {"{not json", "invalid JSON in my.json at line 1, column 3"},
        {R"({"time": {"port": 70000}})", "/time/port"},
        {R"({"time": {"port": 13.5}})", "/time/port"},
        {R"({"time": {"hosts": ["", "a"]}})", "/time/hosts/0"},
        {R"({"store": {"get": {"fail": "sometimes"}}})", "/store/get/fail"},
        {R"({"commit": {"retry_first_seconds": -1}})", "/commit/retry_first_seconds"},
        {R"({"report_saves": "yes"})", "/report_saves"},
        {R"({"links": {"store_page": "http://store.example/game"}})", "/links/store_page"},
        {R"({"links": {"store_page": 3}})", "/links/store_page"},
    };
    for (const auto& [text, key] : cases)
    {
        std::string error;
        EXPECT_FALSE(ServiceConfig::Parse(text, "my.json", error)) << text;
        // The name may stand anywhere in the message here, not just at its start.
        EXPECT_NE(error.find("my.json"), std::string::npos) << error;
        EXPECT_NE(error.find(key), std::string::npos) << error;
    }
}

} // namespace
