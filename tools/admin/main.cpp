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
#include "player/PlayerCloudMessage.h"
#include "player/PlayerData.h"
#include "services/local/RunConfig.h"
#include "services/local/SqliteDatabase.h"
#include "services/local/SqliteDocumentStore.h"

#include <CLI/CLI.hpp>
#include <algorithm>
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
// A mail that ends within a minute of being sent reaches nobody.
constexpr double kMinValidDays = 1.0 / (24 * 60);
constexpr std::int64_t kFirstIndex = PlayerCloudMessage::LastGameMessageIndex + 1;
// The numbers a new mail may skip past the next free one: players fetch only mail above the
// highest they have seen, so one mistyped index far up would leave no number for the mails after it.
constexpr std::int64_t kMaxIndexStep = 1000;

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

std::string MostAmounts()
{
    std::string most;
    for (int type = 0; type < static_cast<int>(eAssetType::Length); ++type)
        if (PlayerData::PaidByOneAmount(static_cast<eAssetType>(type)))
            most += fmt::format("{}{} up to {}", most.empty() ? "" : ", ", type,
                                PlayerData::MaxPaidAmount(static_cast<eAssetType>(type)));
    return most;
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
    mail->add_option("--index", indexText,
                     fmt::format("Rising number of the mail: above every mail posted, skipping fewer than {} "
                                 "({} to {}; up to {} are the game's own mails)",
                                 kMaxIndexStep, kFirstIndex, kMaxExact, kFirstIndex - 1))
        ->required();
    mail->add_option("--title", titleText, fmt::format("Localisation key of the title (1 to {})", kMaxKey))
        ->required();
    mail->add_option("--message", messageText,
                     fmt::format("Localisation key of the text (0, none, to {})", kMaxKey));
    mail->add_option("--type", typeText, "Mail type: 0 (default) or 1 (notice)");
    mail->add_option("--valid-days", validDaysText,
                     fmt::format("Days the mail stays valid (above one minute, {:.6f}, at most {})",
                                 kMinValidDays, kMaxValidDays));
    mail->add_option("--reward", rewardTexts,
                     "Asset type of a reward (repeatable; one a single amount pays: " + PayableTypes() + ")");
    mail->add_option("--amount", amountTexts,
                     "Amount of each reward (repeatable; from 1 to what its type may give at once: " +
                         MostAmounts() + ")");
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
    if (const auto reserved = engine::OptionNumber::Whole(indexText, 1, kFirstIndex - 1))
        error = fmt::format("--index {} belongs to the game's own mails (1 to {}); public mail starts at {}",
                            *reserved, kFirstIndex - 1, kFirstIndex);
    const auto index = Whole(indexText, "--index", kFirstIndex, kMaxExact, error);
    const auto title = Whole(titleText, "--title", 1, kMaxKey, error);
    const auto message = Whole(messageText, "--message", 0, kMaxKey, error);
    const auto type = Whole(typeText, "--type", static_cast<std::int64_t>(eCloudMessageType::Default),
                            static_cast<std::int64_t>(eCloudMessageType::Notice), error);
    const auto validDays = engine::OptionNumber::Real(validDaysText, kMinValidDays, kMaxValidDays);
    if (!validDays && error.empty())
        error = fmt::format("--valid-days must be a number of days above one minute ({:.6f}) and at most {}, "
                            "not '{}'",
                            kMinValidDays, kMaxValidDays, engine::QuotedText::Of(validDaysText));
    if (error.empty() && rewardTexts.size() != amountTexts.size())
        error = "give one --amount for each --reward";
    std::vector<std::int64_t> rewards, amounts;
    for (std::size_t i = 0; error.empty() && i < rewardTexts.size(); ++i)
    {
        const auto reward =
            Whole(rewardTexts[i], "--reward", 0, static_cast<std::int64_t>(eAssetType::Length) - 1, error);
        if (reward && !PlayerData::PaidByOneAmount(static_cast<eAssetType>(*reward)))
            error = fmt::format("--reward {} cannot be paid by a mail; the types a mail pays are {}", *reward,
                                PayableTypes());
        if (!error.empty())
            break;
        const std::int64_t most = PlayerData::MaxPaidAmount(static_cast<eAssetType>(*reward));
        const auto amount = engine::OptionNumber::Whole(amountTexts[i], 1, most);
        if (!amount)
            error = fmt::format("--amount must be a whole number from 1 to {} for --reward {}, not '{}'",
                                most, *reward, engine::QuotedText::Of(amountTexts[i]));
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
    // The game copies the log into the file itself and takes any other change to it as damage.
    auto db = services::SqliteDatabase::Open(database, error, services::SqliteDatabase::Checkpoints::Leave);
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
    // Never over a mail posted before (its readers have it already), nor below the highest (its
    // readers never fetch a lower one).
    const auto rising = [&post](std::int64_t highest, bool taken) -> std::string
    {
        const std::int64_t next = std::max(highest + 1, kFirstIndex);
        if (taken)
            return fmt::format("public mail {} is posted already; a posted mail is never replaced, post the "
                               "new one as {}",
                               post.Index, next);
        if (post.Index <= highest)
            return fmt::format(
                "public mail {} is posted already: players who fetched it never fetch mail {}; "
                "post it as {}",
                highest, post.Index, next);
        if (post.Index - next >= kMaxIndexStep)
            return fmt::format("--index {} skips {} numbers after the next free one ({}): every later mail "
                               "would need a number above it; post it as {}",
                               post.Index, post.Index - next, next, next);
        return {};
    };
    const auto status = store.AdminAdd("PublicMessage", std::to_string(post.Index), "Index",
                                       post.ToDocument(), rising, error);
    if (status != services::DocumentStore::Status::Ok)
        return Refuse(error + "; nothing posted", 1);
    fmt::print("public mail {} posted\n", post.Index);
    return 0;
}
