#pragma once

#include "services/AuthService.h"
#include "services/local/IdTokenSigner.h"
#include "services/local/ServiceConfig.h"
#include "services/local/SqliteDatabase.h"

#include <filesystem>
#include <optional>

namespace services
{

// The local authentication service: accounts in the shared database, the remembered user in a
// session file only the player may read, game-services tokens checked against the install key. As
// the server behind the local services, it also moves and deletes what the payment and coupon
// ledgers keep of a player, with the accounts, in the same transaction.
class LocalAuthService final : public AuthService
{
public:
    static constexpr std::size_t kUidLength = 28;

    LocalAuthService(SqliteDatabase& db, std::filesystem::path sessionFile, const IdTokenSigner& signer,
                     ServiceConfig::Auth injections = {});

    // Why the remembered user could not be read (a damaged session file); empty when all is well.
    // The file is left as it is, so the save it names is not lost to a new guest.
    const std::string& LoadError() const { return loadError_; }

    const User* CurrentUser() const override { return current_ ? &*current_ : nullptr; }
    void SignInAnonymously(Done done) override;
    void SignInWithGameServicesToken(const std::string& idToken, Done done) override;
    void LinkGameServicesToken(const std::string& idToken, Done done) override;
    void VisitWithGameServicesToken(const std::string& idToken, Done done) override;
    void SwitchTo(const User& user) override;
    void GoOnAs(const std::string& from, const User& to, bool keepFromSave, Done done) override;
    void SignOut() override;
    void DeleteUser(Done done) override;

private:
    void LoadSession();
    std::optional<User> FindUser(const std::string& uid);
    // The user a player of `uid` goes on as (itself unless a link moved it on).
    std::string MovedTo(const std::string& uid);
    std::string NewUid();
    // The game-services player id of a valid token; none with `error` otherwise.
    std::optional<std::string> GamePlayer(const std::string& idToken, std::string& error) const;
    std::optional<User> OwnerOf(const std::string& gamePlayer);
    // Adopts the user and remembers it; false with `error` when the session file cannot be written.
    bool Remember(User user, std::string& error);
    static Status Injected(const ServiceConfig::Injection& injection, std::string& error);

    SqliteDatabase& db_;
    std::filesystem::path sessionFile_;
    const IdTokenSigner& signer_;
    ServiceConfig::Auth injections_;
    std::optional<User> current_;
    std::string loadError_;
};

} // namespace services
