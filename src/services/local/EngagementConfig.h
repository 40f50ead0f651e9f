#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace services
{

class ConfigDocument;

// The settings of the content, ad, analytics and notification stand-ins, read from the sections
// "content", "ads", "analytics" and "notifications" of the run's configuration file. Every
// setting has an offline default.
struct EngagementConfig
{
    struct Content
    {
        // A folder holding a newer catalogue and its files; empty: no content server.
        std::filesystem::path remoteFolder;
        // In the data folder.
        std::filesystem::path cacheFolder = "ContentCache";
        // Catalogue checks before the start goes on with the content it has.
        int checkAttempts = 3;
        // Unscaled seconds any one step of the start-up load may take.
        double stepTimeoutSeconds = 30.0;
        // Test faults: the first checks fail, or no check ever answers.
        int failChecks = 0;
        bool checkNoAnswer = false;
    } content;

    struct Ads
    {
        enum class Outcome
        {
            RewardThenHidden,
            HiddenOnly,
            DisplayFailed,
            NoAnswer,
        };
        // The simulated SDK's own key and unit, so rewarded ads play out of the box.
        static constexpr const char* kSimulatedSdkKey =
            "idlerpg_simulated_ads_0000000000000000000000000000000000000000000000000000000000000000";
        static constexpr const char* kSimulatedUnitId = "51a1a7ed0000ad01";
        // Off: the SDK never starts and every ad request meets "no ad is ready".
        bool enabled = true;
        std::string sdkKey = kSimulatedSdkKey;
        std::string unitId = kSimulatedUnitId;
        // No fill: every load fails.
        bool fill = true;
        // The first loads that fail before one succeeds.
        int loadFailures = 0;
        // Outcomes of the shows in turn; the last repeats. Empty: reward then hidden.
        std::vector<Outcome> showOutcomes;
        // How long the simulated ad is up (unscaled seconds; instant when headless).
        double adSeconds = 5.0;
        double loadSeconds = 0.5;
        // An ad that reports no end is closed after this long, and the game resumes.
        double showTimeoutSeconds = 90.0;
    } ads;

    struct Analytics
    {
        // "Available", or the failed status the dependency check reports.
        std::string dependencyStatus = "Available";
        bool reachable = true;
        std::filesystem::path file = "analytics.jsonl";
        // The simulated service throws on every log call.
        bool failLogging = false;
    } analytics;

    struct Notifications
    {
        std::filesystem::path scheduleFile = "notifications.json";
        std::filesystem::path pushFile = "push.json";
        bool pushFails = false;
    } notifications;

    // Reads the four sections of the configuration over the defaults; throws ConfigDocument::Bad
    // naming the key of a bad setting.
    void Read(ConfigDocument& doc);
};

} // namespace services
