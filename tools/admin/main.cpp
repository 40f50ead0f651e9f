// idlerpg-admin: the server side of the local stand-ins, for developers and tests. Public mail is
// read-only to the game; this is how it gets into the database.
//
// It does not take the data folder's lock: a post is one SQLite transaction into the PublicMessage
// collection, which the game only reads, and SQLite's own locking orders it with the game's
// writes. So mail can be posted while the game runs, as a server would.
#include "core/Enums.h"
#include "engine/DataFolder.h"
#include "engine/OptionNumber.h"
#include "engine/QuotedText.h"
#include "player/CloudMessage.h"
#include "player/PlayerData.h"
#include "services/local/RunConfig.h"
#include "services/local/SqliteDatabase.h"
#include "services/local/SqliteDocumentStore.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdint>
#include <fmt/format.h>
#include <optional>
#include <string>
#include <vector>

namespace
{

constexpr const char* kName = "idlerpg-admin";
// Whole numbers a JSON reader holds exactly, whatever its number type.
constexpr std::int64_t kMaxExact = std::int64_t{1} << 53;
constexpr std::int64_t kMaxKey = INT32_MAX;
constexpr double kMaxValidDays = 3650;

// Every line the tool prints about its input goes through here: control characters as escapes.
int Refuse(const std::string& text, int code)
{
    fmt::print(stderr, "{}: {}\n", kName, engine::QuotedText::Escape(text));
    return code;
}

// A whole number option from min to max, or a message naming the option and its range.
std::optional<std::int64_t> Whole(const std::string& text, const char* option, std::int64_t min,
                                  std::int64_t max, std::string& error)
{
    const auto value = engine::OptionNumber::Whole(text, min, max);
    if (!value && error.empty())
        error = fmt::format("{} must be a whole number from {} to {}, not '{}'", option, min, max,
                            engine::QuotedText::Of(text));
    return value;
}

std::string PayableTypes()
{
    std::string names;
    for (int type = 0; type < static_cast<int>(eAssetType::Length); ++type)
        if (PlayerData::PaidByOneAmount(static_cast<eAssetType>(type)))
            names += (names.empty() ? "" : ", ") + std::to_string(type);
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App cli{"Server-side commands of the local online services", kName};
    cli.require_subcommand(1);
    std::string dataDir;
    std::string configFile;
    cli.add_option("--data-dir", dataDir, "The game's data folder (it must hold the game's database)");
    cli.add_option("--config", configFile, "The game's service settings")->check(CLI::ExistingFile);

    auto* mail = cli.add_subcommand("mail", "Posts a public mail to every player");
    std::string indexText, titleText, messageText = "0", typeText = "0", validDaysText = "7";
    std::vector<std::string> rewardTexts, amountTexts;
    mail->add_option("--index", indexText, fmt::format("Rising number of the mail (1 to {})", kMaxExact))
        ->required();
    mail->add_option("--title", titleText, fmt::format("Localisation key of the title (1 to {})", kMaxKey))
        ->required();
    mail->add_option("--message", messageText,
                     fmt::format("Localisation key of the text (0, none, to {})", kMaxKey));
    mail->add_option("--type", typeText, "Mail type: 0 (default) or 1 (notice)");
    mail->add_option("--valid-days", validDaysText,
                     fmt::format("Days the mail stays valid (above 0, at most {})", kMaxValidDays));
    mail->add_option("--reward", rewardTexts,
                     "Asset type of a reward (repeatable; one a single amount pays: " + PayableTypes() + ")");
    mail->add_option("--amount", amountTexts,
                     fmt::format("Amount of each reward (repeatable; 1 to {})", kMaxExact));
    try
    {
        cli.parse(argc, argv);
    }
    catch (const CLI::CallForHelp& e)
    {
        return cli.exit(e);
    }
    catch (const CLI::ParseError& e)
    {
        return Refuse(std::string(e.what()) + " (see --help)", 2);
    }

    std::string error;
    CloudMessage post;
    const auto index = Whole(indexText, "--index", 1, kMaxExact, error);
    const auto title = Whole(titleText, "--title", 1, kMaxKey, error);
    const auto message = Whole(messageText, "--message", 0, kMaxKey, error);
    const auto type = Whole(typeText, "--type", static_cast<std::int64_t>(eCloudMessageType::Default),
                            static_cast<std::int64_t>(eCloudMessageType::Notice), error);
    const auto validDays = engine::OptionNumber::Real(validDaysText, 0.0, kMaxValidDays);
    if (!validDays && error.empty())
        error = fmt::format("--valid-days must be a number of days above 0 and at most {}, not '{}'",
                            kMaxValidDays, engine::QuotedText::Of(validDaysText));
    if (error.empty() && rewardTexts.size() != amountTexts.size())
        error = "give one --amount for each --reward";
    std::vector<std::int64_t> rewards, amounts;
    for (std::size_t i = 0; error.empty() && i < rewardTexts.size(); ++i)
    {
        const auto reward =
            Whole(rewardTexts[i], "--reward", 0, static_cast<std::int64_t>(eAssetType::Length) - 1, error);
        const auto amount = Whole(amountTexts[i], "--amount", 1, kMaxExact, error);
        if (reward && !PlayerData::PaidByOneAmount(static_cast<eAssetType>(*reward)))
            error = fmt::format("--reward {} cannot be paid by a mail; the types a mail pays are {}", *reward,
                                PayableTypes());
        if (!error.empty())
            break;
        rewards.push_back(*reward);
        amounts.push_back(*amount);
    }
    if (!error.empty())
        return Refuse(error + " (see --help)", 2);

    services::RunConfig config;
    if (!configFile.empty())
    {
        auto loaded = services::RunConfig::Load(configFile, error);
        if (!loaded)
            return Refuse(error, 1);
        config = std::move(*loaded);
    }
    const auto folder = engine::DataFolder::Resolve(dataDir, engine::DataFolder::Missing::Refuse);
    if (!folder.Ok())
        return Refuse(folder.Error(), 1);
    // A mistyped folder must not get a new, empty database that no game reads.
    const auto database = services::ServiceConfig::Resolve(folder.Path(), config.services.database);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(database, ec))
        return Refuse(
            fmt::format("there is no game database at {}; start the game once with this data folder, "
                        "or give the folder it uses",
                        database.string()),
            1);
    auto db = services::SqliteDatabase::Open(database, error);
    if (!db)
        return Refuse(error, 1);
    services::SqliteDocumentStore store(std::move(db), {});
    post.Index = *index;
    post.Type = *type;
    post.Title = *title;
    post.Message = *message;
    post.RegistDate = ToDateTime(std::chrono::system_clock::now());
    post.ValidDate = post.RegistDate +
                     std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(*validDays * 86400));
    if (!rewards.empty())
    {
        post.RewardIndex = rewards;
        post.RewardAmount = amounts;
    }
    if (store.AdminSet("PublicMessage", std::to_string(post.Index), post.ToDocument(), error) !=
        services::DocumentStore::Status::Ok)
        return Refuse(error, 1);
    fmt::print("public mail {} posted\n", post.Index);
    return 0;
}
