#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace services
{

class ConfigDocument;

// The settings of the local service stand-ins and of the online flow, read from the run's
// configuration file (`--config FILE`). Every setting has a default that works offline, so a run
// without a file, or a file that sets only a few keys, behaves.
struct ServiceConfig
{
    // What a stand-in does with one kind of call: answer normally, fail it, or answer late.
    struct Injection
    {
        enum class Fail
        {
            None,
            Canceled,
            Faulted,
        };
        Fail fail = Fail::None;
        // Engine seconds before the answer arrives.
        double delaySeconds = 0.0;
        // Only the first N calls fail, the later ones answer normally; 0: every call fails.
        int failCalls = 0;
        // The calls failed so far.
        mutable int failedCalls = 0;

        // The answer this setting gives to the next call, in the status of the service it stands for.
        template <typename Status>
        Status Answer(std::string& error) const
        {
            if (failCalls > 0 && failedCalls >= failCalls)
                return Status::Ok;
            if (fail != Fail::None)
                ++failedCalls;
            switch (fail)
            {
            case Fail::Canceled:
                error = "canceled (injected)";
                return Status::Canceled;
            case Fail::Faulted:
                error = "faulted (injected)";
                return Status::Faulted;
            case Fail::None:
                break;
            }
            return Status::Ok;
        }
    };

    // Files of the data folder (the configuration cannot name others).
    std::filesystem::path database = "cloud.db";
    std::filesystem::path sessionFile = "session.json";
    std::filesystem::path installKeyFile = "install.key";
    // The remote configuration values; none means the built-in defaults.
    std::filesystem::path remoteConfigFile;
    // The headless run prints a line for every save write the database acknowledged.
    bool reportSaves = false;

    struct Store
    {
        Injection get, set, update, remove, query;
    } store;

    struct Auth
    {
        Injection anonymous, token, remove;
    } auth;

    struct GameServices
    {
        enum class Outcome
        {
            Success,
            Failure,
            NoAnswer,
        };
        Outcome outcome = Outcome::Success;
        std::string accountId = "local-player-1";
        std::string displayName = "Local Player";
        std::string email = "player@localhost";
        // Engine seconds the flow waits for a sign-in before it gives up.
        double timeoutSeconds = 10.0;
    } gameServices;

    struct Payments
    {
        enum class Outcome
        {
            Paid,
            Canceled,
            Failed,
            Pending,
        };
        // How a purchase is answered where no dialog asks the player (headless).
        Outcome outcome = Outcome::Paid;
    } payments;

    struct Time
    {
        std::vector<std::string> hosts = {"time.nist.gov", "time-a-g.nist.gov", "time-b-g.nist.gov",
                                          "time-c-g.nist.gov", "time-d-g.nist.gov"};
        unsigned short port = 13;
        double connectTimeoutSeconds = 4.0;
        double readTimeoutSeconds = 4.0;
        std::size_t maxReplyBytes = 256;
        // Without any trusted answer: trust the device clock (and log it), or stop the start-up.
        bool trustLocalClockWhenUnreachable = true;
        // The whole check gives up after this many wall seconds.
        double budgetSeconds = 60.0;
        // The backend server-time service; off, since no backend is reachable offline.
        bool backendTime = false;
    } time;

    struct Commit
    {
        // Back-off of a failed field upload: the first retry, doubled up to the longest.
        double retryFirstSeconds = 1.0;
        double retryMaxSeconds = 30.0;
        // Longest wall wait for the quit-time upload.
        double quitFlushSeconds = 2.0;
        // How long the save load may take before the start-up reports it failed.
        double loadTimeoutSeconds = 15.0;
    } commit;

    struct Links
    {
        // The web addresses the game may open in the browser: each an https:// address, matched
        // whole, or as a prefix when it ends in "/"; or a "mailto:" address the game may write to.
        std::vector<std::string> allowed;
        // The store page the review popup's yes opens (none when empty); it has to be allowed.
        std::string storePage;
    } links;

    // Reads the settings of the configuration over the defaults; throws ConfigDocument::Bad naming
    // the key of a bad setting.
    void Read(ConfigDocument& doc);
    // A path of the configuration, in the data folder.
    static std::filesystem::path Resolve(const std::filesystem::path& dataFolder,
                                         const std::filesystem::path& path);
};

} // namespace services
