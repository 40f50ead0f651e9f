/*
 * Checks how one JSON text becomes the configuration of a run, split into a services half and an
 * engagement half. Parse starts from defaults and overrides the settings the text names, so an
 * empty object is a complete configuration. A text with a bad value, an unknown key or a path out
 * of the data folder gives no configuration at all, and the error string says where the problem
 * is. The tests go through Parse with literal texts, so no configuration file is read from disk.
 */
#include "services/local/RunConfig.h"

#include "services/DocumentStore.h"

#include <gtest/gtest.h>

namespace
{

using services::EngagementConfig;
using services::RunConfig;
using services::ServiceConfig;

// Takes settings from both halves in one text, then looks at the named values and at neighbours
// the text leaves out. Sections of both halves sit side by side at the top level; the services
// keys are written with underscores and the engagement keys in camel case.
TEST(RunConfig, AFileWithAFewKeysKeepsTheOtherDefaults)
{
    std::string error;
    // A key of the length the simulated SDK's own default has; a short one such as "short" is
    // refused.
    const std::string key(86, 'A');
    const auto config = RunConfig::Parse(
        R"({"store": {"update": {"fail": "faulted", "delay_seconds": 0.5}, "get": {"fail": "canceled", "fail_calls": 1}}, "time": {"hosts": ["127.0.0.1"], "port": 1313},
            "game_services": {"outcome": "no_answer"},
            "ads":{"sdkKey":")" +
            key +
            R"(","unitId":"0123456789abcdef","fill":false,"loadFailures":3,"showOutcomes":["noAnswer","hiddenOnly"]},
            "content":{"remoteFolder":"/srv/content","checkAttempts":2},"analytics":{"reachable":false}})",
        "test", error);
    ASSERT_TRUE(config) << error;
    const ServiceConfig& s = config->services;
    EXPECT_EQ(s.store.update.fail, ServiceConfig::Injection::Fail::Faulted);
    EXPECT_DOUBLE_EQ(s.store.update.delaySeconds, 0.5);
    // Only the first read fails.
    std::string why;
    using Status = services::DocumentStore::Status;
    // Each call to Answer uses up one of the configured failures, even through a const reference.
    // With fail_calls at 1 the first call gives Canceled and the second Ok, so these two lines
    // cannot be swapped or repeated.
    EXPECT_EQ(s.store.get.Answer<Status>(why), Status::Canceled);
    EXPECT_EQ(s.store.get.Answer<Status>(why), Status::Ok);
    EXPECT_EQ(s.store.set.fail, ServiceConfig::Injection::Fail::None);
    EXPECT_EQ(s.time.hosts, std::vector<std::string>{"127.0.0.1"});
    EXPECT_EQ(s.time.port, 1313);
    EXPECT_EQ(s.gameServices.outcome, ServiceConfig::GameServices::Outcome::NoAnswer);
    // Compared with a default-constructed config instead of a literal, so a changed default needs
    // no change here.
    EXPECT_EQ(s.database, ServiceConfig{}.database);
    EXPECT_TRUE(s.time.trustLocalClockWhenUnreachable);
    EXPECT_FALSE(s.time.backendTime);
    EXPECT_TRUE(s.links.storePage.empty());
    const EngagementConfig& e = config->engagement;
    EXPECT_EQ(e.ads.sdkKey, key);
    EXPECT_FALSE(e.ads.fill);
    EXPECT_EQ(e.ads.loadFailures, 3);
    EXPECT_EQ(e.ads.showOutcomes, (std::vector{EngagementConfig::Ads::Outcome::NoAnswer,
                                               EngagementConfig::Ads::Outcome::HiddenOnly}));
    // The content server is a source of its own, not a file of the game's.
    EXPECT_EQ(e.content.remoteFolder, "/srv/content");
    EXPECT_EQ(e.content.checkAttempts, 2);
    EXPECT_FALSE(e.analytics.reachable);
    EXPECT_EQ(e.notifications.scheduleFile, "notifications.json");
    // The name handed to Parse is kept as the source; in a refusal the same argument names the
    // file in the message.
    EXPECT_EQ(config->source, "test");
}

// Out of the box the simulated ads play: the SDK key and unit are the simulated SDK's own, in the
// forms a real SDK's take; a file may switch ads off.
TEST(RunConfig, AdsPlayOutOfTheBoxAndASettingSwitchesThemOff)
{
    std::string error;
    const auto defaults = RunConfig::Parse("{}", "test", error);
    ASSERT_TRUE(defaults) << error;
    const EngagementConfig::Ads& ads = defaults->engagement.ads;
    EXPECT_TRUE(ads.enabled);
    // Only the lengths are checked here. Feeding both values back through Parse below shows that
    // their characters are accepted too.
    EXPECT_EQ(ads.sdkKey.size(), 86u);
    EXPECT_EQ(ads.unitId.size(), 16u);
    // The defaults pass the checks a file's keys get.
    const auto same = RunConfig::Parse(
        R"({"ads": {"sdkKey": ")" + ads.sdkKey + R"(", "unitId": ")" + ads.unitId + R"("}})", "test", error);
    ASSERT_TRUE(same) << error;
    const auto off = RunConfig::Parse(R"({"ads": {"enabled": false}})", "test", error);
    ASSERT_TRUE(off) << error;
    EXPECT_FALSE(off->engagement.ads.enabled);
}

// A setting of the wrong kind, a key no setting has, and a file named outside the data folder are
// refused, the message naming the file and the key by its JSON pointer.
TEST(RunConfig, ABadSettingNamesTheFileAndTheKey)
{
    // Each text is paired with a piece its error must contain. The trailing space after an unknown
    // key keeps a longer key from matching. In a JSON pointer "~" is written ~0 and "/" is written
    // ~1, so the key a/b~c appears as /a~1b~0c. The texts are std::string because the last one
    // holds a NUL, at which a plain C string would end; its length is given as 23 + 1 + 22 = 46
    // characters.
    const std::pair<std::string, const char*> cases[] = {
        {"[1]", "/: expected an object"},
        {"{not json", "invalid JSON in my.json at line 1, column 3"},
        {R"({"time": {"port": 70000}})", "/time/port"},
        {R"({"time": {"port": 13.5}})", "/time/port"},
        {R"({"time": {"hosts": ["", "a"]}})", "/time/hosts/0"},
        {R"({"store": {"get": {"fail": "sometimes"}}})", "/store/get/fail"},
        {R"({"store": {"get": {"fail": "faulted", "fail_calls": 1.5}}})", "/store/get/fail_calls"},
        {R"({"store": 3})", "/store: expected an object"},
        {R"({"commit": {"retry_first_seconds": -1}})", "/commit/retry_first_seconds"},
        {R"({"report_saves": "yes"})", "/report_saves"},
        {R"({"links": {"store_page": "http://store.example/game"}})", "/links/store_page"},
        {R"({"links": {"store_page": 3}})", "/links/store_page"},
        {R"({"ads":{"unitId":"XYZ"}})", "/ads/unitId"},
        {R"({"ads":{"sdkKey":"short"}})", "/ads/sdkKey"},
        {R"({"ads":{"showOutcomes":["maybe"]}})", "/ads/showOutcomes"},
        {R"({"ads":{"enabled":"no"}})", "/ads/enabled"},
        {R"({"content":{"checkAttempts":0}})", "/content/checkAttempts"},
        {R"({"analytics":{"reachable":"yes"}})", "/analytics/reachable"},
        {R"({"notifications":3})", "/notifications: expected an object"},
        // Misspelt keys, at the top and inside sections; every one is named.
        {R"({"stroe": {"set": {"fail": "faulted"}}})", "unknown key /stroe "},
        {R"({"store": {"gett": {}}, "time": {"port": 13, "prot": 14}})",
         "unknown keys /store/gett, /time/prot "},
        {R"({"auth": {"token": {"fail": "none", "delay": 2}}})", "unknown key /auth/token/delay "},
        {R"({"ads": {"unitID": "0123456789abcdef"}})", "unknown key /ads/unitID "},
        {R"({"a/b~c": 1})", "unknown key /a~1b~0c "},
        // Files stay in the data folder.
        {R"({"database": "/tmp/other.db"})", "/database: expected a path inside the data folder"},
        {R"({"session_file": "../session.json"})", "/session_file: expected a path inside the data folder"},
        {R"({"install_key_file": "keys/../../install.key"})", "/install_key_file: expected a path inside"},
        {R"({"database": ""})", "/database: expected a path inside"},
        {R"({"remote_config": "/etc/remote.json"})", "/remote_config: expected a path inside"},
        {R"({"content": {"cacheFolder": "."}})", "/content/cacheFolder: expected a path inside"},
        {R"({"analytics": {"file": "/var/log/a.jsonl"}})", "/analytics/file: expected a path inside"},
        {R"({"notifications": {"scheduleFile": "../n.json"}})",
         "/notifications/scheduleFile: expected a path"},
        {R"({"notifications": {"pushFile": "/p.json"}})", "/notifications/pushFile: expected a path"},
        // A NUL in a file name would make the file system read another name; in the text, it would
        // end the file for the JSON library.
        {R"({"database": "cloud\u0000x.db"})", "/database: expected a path without a NUL character"},
        {R"({"content": {"remoteFolder": "server\u0000/etc"}})",
         "/content/remoteFolder: expected a path without a NUL character"},
        {std::string("{\"report_saves\": false}\0{\"report_saves\": true}", 46), "a NUL character"},
    };
    // A fresh error string for each case keeps one message from satisfying the next check. For
    // "{not json" the reported column 3 is the "o": after "{" and "n" only null could follow, and
    // its second letter is "u".
    for (const auto& [text, key] : cases)
    {
        std::string error;
        EXPECT_FALSE(RunConfig::Parse(text, "my.json", error)) << text;
        // Searching backwards from position 0 can match only at the very start, so the message has
        // to begin with the file's name, while the key may stand anywhere in it.
        EXPECT_EQ(error.rfind("configuration my.json", 0), 0u) << error;
        EXPECT_NE(error.find(key), std::string::npos) << error;
    }
}

// The counterpart to the refused paths: a ".." is fine as long as it only undoes a folder named
// before it. "a/../session.json" ends up back in the data folder, while "keys/../../install.key"
// goes one level above it. An empty remote_config is taken, although an empty database is not.
TEST(RunConfig, PathsThatStayInTheDataFolderAreTaken)
{
    std::string error;
    const auto config = RunConfig::Parse(
        R"({"database": "saves/./cloud.db", "session_file": "a/../session.json", "remote_config": "",
            "content": {"cacheFolder": "Cache/Content"}})",
        "my.json", error);
    ASSERT_TRUE(config) << error;
    // Resolve joins the folder and the path without tidying, so the "./" stays in the result.
    EXPECT_EQ(ServiceConfig::Resolve("/data", config->services.database), "/data/saves/./cloud.db");
    // Parse checks the path but stores it as it was written.
    EXPECT_EQ(config->services.sessionFile, "a/../session.json");
    EXPECT_TRUE(config->services.remoteConfigFile.empty());
    EXPECT_EQ(config->engagement.content.cacheFolder, "Cache/Content");
}

} // namespace
