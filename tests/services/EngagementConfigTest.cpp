/*
 * Feeds JSON text to the parser and checks both outcomes: a config holding the given values, or no
 * config and an error that begins with the file name and the path of the offending key.
 */
#include "services/local/EngagementConfig.h"

#include <gtest/gtest.h>

namespace
{

using services::EngagementConfig;

TEST(EngagementConfig, ReadsItsSectionsOverTheDefaults)
{
    std::string error;
    const std::string key(86, 'A');
    // The store section must not make the parse fail. There is no notifications section, so
    // scheduleFile has to show its default.
    const auto config = EngagementConfig::Parse(
        R"({"store":{"ignored":1},"ads":{"sdkKey":")" + key +
            R"(","unitId":"0123456789abcdef","fill":false,"loadFailures":3,"showOutcomes":["noAnswer","hiddenOnly"]},
            "content":{"remoteFolder":"/srv/content","checkAttempts":2},"analytics":{"reachable":false}})",
        "run.json", error);
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(config->ads.sdkKey, key);
    EXPECT_FALSE(config->ads.fill);
    EXPECT_EQ(config->ads.loadFailures, 3);
    EXPECT_EQ(config->ads.showOutcomes, (std::vector{EngagementConfig::Ads::Outcome::NoAnswer,
                                                     EngagementConfig::Ads::Outcome::HiddenOnly}));
    EXPECT_EQ(config->content.remoteFolder, "/srv/content");
    EXPECT_EQ(config->content.checkAttempts, 2);
    EXPECT_FALSE(config->analytics.reachable);
    EXPECT_EQ(config->notifications.scheduleFile, "notifications.json");
}

TEST(EngagementConfig, ABadSettingNamesTheFileAndTheKey)
{
    struct Case
    {
        const char* text;
        const char* key;
    };
    // The cases cover malformed text, an unlisted outcome, a number below the range, a string in
    // place of a boolean and a number in place of a section.
    for (const Case c : {Case{R"({"ads":{"unitId":"XYZ"}})", "/ads/unitId"},
                         Case{R"({"ads":{"sdkKey":"short"}})", "/ads/sdkKey"},
                         Case{R"({"ads":{"showOutcomes":["maybe"]}})", "/ads/showOutcomes"},
                         Case{R"({"content":{"checkAttempts":0}})", "/content/checkAttempts"},
                         Case{R"({"analytics":{"reachable":"yes"}})", "/analytics/reachable"},
                         Case{R"({"notifications":3})", "/notifications"}})
    {
        std::string error;
        EXPECT_FALSE(EngagementConfig::Parse(c.text, "run.json", error)) << c.text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(error.rfind("run.json: " + std::string(c.key), 0), 0u) << error;
    }
}

} // namespace
