// idlerpg-admin: the server side of the local stand-ins, for developers and tests. Public mail is
// read-only to the game; this is how it gets into the database.
#include "engine/DataFolder.h"
#include "player/CloudMessage.h"
#include "services/local/RunConfig.h"
#include "services/local/SqliteDatabase.h"
#include "services/local/SqliteDocumentStore.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <fmt/format.h>

int main(int argc, char** argv)
{
    CLI::App cli{"Server-side commands of the local online services", "idlerpg-admin"};
    cli.require_subcommand(1);
    std::string dataDir;
    std::string configFile;
    cli.add_option("--data-dir", dataDir, "The game's data folder");
    cli.add_option("--config", configFile, "The game's service settings")->check(CLI::ExistingFile);

    auto* mail = cli.add_subcommand("mail", "Posts a public mail to every player");
    std::int64_t index = 0, title = 0, message = 0, type = 0;
    double validDays = 7;
    std::vector<std::int64_t> rewards, amounts;
    mail->add_option("--index", index, "Rising number of the mail")->required()->check(CLI::PositiveNumber);
    mail->add_option("--title", title, "Localisation key of the title")->required();
    mail->add_option("--message", message, "Localisation key of the text");
    mail->add_option("--type", type, "Mail type");
    mail->add_option("--valid-days", validDays, "Days the mail stays valid")->check(CLI::PositiveNumber);
    mail->add_option("--reward", rewards, "Asset type of a reward (repeatable)");
    mail->add_option("--amount", amounts, "Amount of each reward (repeatable)");
    try
    {
        cli.parse(argc, argv);
        if (rewards.size() != amounts.size())
            throw CLI::ValidationError("--reward and --amount", "give one amount per reward");
    }
    catch (const CLI::ParseError& e)
    {
        return cli.exit(e);
    }

    std::string error;
    services::RunConfig config;
    if (!configFile.empty())
    {
        auto loaded = services::RunConfig::Load(configFile, error);
        if (!loaded)
        {
            fmt::print(stderr, "idlerpg-admin: {}\n", error);
            return 1;
        }
        config = std::move(*loaded);
    }
    const auto folder = engine::DataFolder::Resolve(dataDir);
    if (!folder.Ok())
    {
        fmt::print(stderr, "idlerpg-admin: {}\n", folder.Error());
        return 1;
    }
    auto db = services::SqliteDatabase::Open(services::ServiceConfig::Resolve(folder.Path(), config.services.database),
                                             error);
    if (!db)
    {
        fmt::print(stderr, "idlerpg-admin: {}\n", error);
        return 1;
    }
    services::SqliteDocumentStore store(*db, {});
    CloudMessage post;
    post.Index = index;
    post.Type = type;
    post.Title = title;
    post.Message = message;
    post.RegistDate = ToDateTime(std::chrono::system_clock::now());
    post.ValidDate = post.RegistDate +
                     std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(validDays * 86400));
    if (!rewards.empty())
    {
        post.RewardIndex = rewards;
        post.RewardAmount = amounts;
    }
    if (store.AdminSet("PublicMessage", std::to_string(index), post.ToDocument(), error) !=
        services::DocumentStore::Status::Ok)
    {
        fmt::print(stderr, "idlerpg-admin: {}\n", error);
        return 1;
    }
    fmt::print("public mail {} posted\n", index);
    return 0;
}
