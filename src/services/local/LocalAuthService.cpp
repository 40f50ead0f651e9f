/*
 * Keeps player accounts in a SQLite database and the signed-in uid in a private session file, so a
 * restart finds the same user. Sign-in, linking, visiting and deletion first take the injected
 * answer, work on the database only when it is Ok, and hand the result to Delivery; an exception
 * in that work becomes Faulted with its message. When a link answers InUse, a caller can visit the
 * owner, then either return with SwitchTo or move over with GoOnAs. The methods share current_,
 * which a visit changes without touching the session file.
 */
#include "services/local/LocalAuthService.h"

#include "engine/JsonText.h"
#include "services/local/Delivery.h"
#include "services/local/PrivateFile.h"
#include "services/local/SecureRandom.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace services
{

namespace
{

constexpr const char* kGoogleProvider = "google.com";

// Entries that are not text are skipped, and anything but a JSON array gives an empty list, so a
// bad column does not stop the user from being found.
std::vector<std::string> ParseProviders(const std::string& text)
{
    std::vector<std::string> providers;
    const auto parsed = engine::JsonText::Parse(text, "the account's providers");
    if (parsed.value.is_array())
        for (const auto& p : parsed.value)
            if (p.is_string())
                providers.push_back(p.get<std::string>());
    return providers;
}

} // namespace

LocalAuthService::LocalAuthService(SqliteDatabase& db, std::filesystem::path sessionFile,
                                   const IdTokenSigner& signer, ServiceConfig::Auth injections)
    : db_(db), sessionFile_(std::move(sessionFile)), signer_(signer), injections_(injections)
{
    LoadSession();
}

// An unreadable or damaged session leaves nobody signed in and the reason in loadError_.
void LocalAuthService::LoadSession()
{
    std::string error;
    const auto text = PrivateFile::Read(sessionFile_, error);
    if (!error.empty())
    {
        loadError_ = error;
        return;
    }
    // No text and no error means no session is stored, which is not reported as a fault.
    if (!text)
        return;
    const auto json = engine::JsonText::Parse(*text, sessionFile_.string()).value;
    // The test for the key comes first because reading a missing key of a const JSON object is
    // undefined.
    if (!json.is_object() || !json.contains("uid") || !json["uid"].is_string())
    {
        loadError_ = "the session file " + sessionFile_.string() + " is damaged (expected {\"uid\": text})";
        return;
    }
    const std::string remembered = json["uid"].get<std::string>();
    // A link that moved the player on ended before the file learnt of it: the database decides.
    const std::string uid = MovedTo(remembered);
    // The file is rewritten below only when the uid has moved. A failed write goes unreported, as
    // the next load follows the same move again.
    current_ = FindUser(uid);
    if (!current_)
        loadError_ =
            "the session file " + sessionFile_.string() + " names a user this database does not have";
    else if (uid != remembered)
        PrivateFile::Write(sessionFile_, nlohmann::json{{"uid", uid}}.dump(), error);
}

std::optional<AuthService::User> LocalAuthService::FindUser(const std::string& uid)
{
    auto stmt = db_.Prepare("SELECT providers FROM accounts WHERE uid = ?1");
    stmt.Bind(1, uid);
    if (!stmt.Step())
        return std::nullopt;
    return User{uid, ParseProviders(stmt.Text(0))};
}

// A uid without a move comes back unchanged. With moves from A to B and from B to C, A gives C.
std::string LocalAuthService::MovedTo(const std::string& uid)
{
    std::string at = uid;
    // Each link moves a guest on to a user tied to an account, which links no more: the chain is
    // short, and the bound keeps a damaged table from looping.
    for (int step = 0; step < 16; ++step)
    {
        auto stmt = db_.Prepare("SELECT into_uid FROM account_moves WHERE uid = ?1");
        stmt.Bind(1, at);
        if (!stmt.Step())
            break;
        at = stmt.Text(0);
    }
    return at;
}

// Draws until no account has the uid. Nothing is reserved, so the caller has to insert the row
// itself.
std::string LocalAuthService::NewUid()
{
    for (;;)
    {
        std::string uid = SecureRandom::Id(kUidLength);
        if (!FindUser(uid))
            return uid;
    }
}

// The file is written before current_ changes, so a failed write leaves the user in memory as it
// was. Success also clears an earlier load error.
bool LocalAuthService::Remember(User user, std::string& error)
{
    const nlohmann::json session = {{"uid", user.Uid}};
    if (!PrivateFile::Write(sessionFile_, session.dump(), error))
        return false;
    current_ = std::move(user);
    loadError_.clear();
    return true;
}

// Ok lets the caller go on with the real work; with any other status it skips that work and
// delivers this status and error.
AuthService::Status LocalAuthService::Injected(const ServiceConfig::Injection& injection, std::string& error)
{
    return injection.Answer<Status>(error);
}

// Makes a new guest at each call that gets past the injection, whoever is signed in; an existing
// session is not reused.
void LocalAuthService::SignInAnonymously(Done done)
{
    std::string error;
    Status status = Injected(injections_.anonymous, error);
    if (status == Status::Ok)
    {
        try
        {
            const std::string uid = NewUid();
            // A NULL game_player equals nothing in SQL, so OwnerOf cannot find a guest until it is
            // linked.
            auto insert =
                db_.Prepare("INSERT INTO accounts(uid, game_player, providers) VALUES (?1, NULL, '[]')");
            insert.Bind(1, uid);
            insert.Step();
            if (!Remember(User{uid, {}}, error))
                status = Status::Faulted;
        }
        catch (const std::exception& e)
        {
            error = e.what();
            status = Status::Faulted;
        }
    }
    // The callback, status and error are captured by value, so the delivery does not depend on
    // this method's locals.
    Delivery::Post(injections_.anonymous, [done = std::move(done), status, error] { done(status, error); });
}

// The "sub" claim is the player's key in accounts.game_player. It is read only after the signature
// has been checked.
std::optional<std::string> LocalAuthService::GamePlayer(const std::string& idToken, std::string& error) const
{
    const auto claims = signer_.Check(idToken);
    if (!claims || !claims->contains("sub") || !(*claims)["sub"].is_string())
    {
        error = "the id token is not valid";
        return std::nullopt;
    }
    return (*claims)["sub"].get<std::string>();
}

std::optional<AuthService::User> LocalAuthService::OwnerOf(const std::string& gamePlayer)
{
    auto find = db_.Prepare("SELECT uid FROM accounts WHERE game_player = ?1");
    find.Bind(1, gamePlayer);
    return find.Step() ? FindUser(find.Text(0)) : std::nullopt;
}

// Finds the user tied to the token's player or creates one, then remembers it. The user signed in
// before is replaced and nothing is moved from it; that is the work of GoOnAs.
void LocalAuthService::SignInWithGameServicesToken(const std::string& idToken, Done done)
{
    std::string error;
    Status status = Injected(injections_.token, error);
    if (status == Status::Ok)
    {
        try
        {
            const auto player = GamePlayer(idToken, error);
            std::optional<User> user = player ? OwnerOf(*player) : std::nullopt;
            if (!player)
                status = Status::Faulted;
            else if (!user)
            {
                user = User{NewUid(), {kGoogleProvider}};
                auto insert =
                    db_.Prepare("INSERT INTO accounts(uid, game_player, providers) VALUES (?1, ?2, ?3)");
                insert.Bind(1, user->Uid).Bind(2, *player).Bind(3, nlohmann::json(user->Providers).dump());
                insert.Step();
            }
            // There is no user here only when the token was refused, and then the status is
            // already Faulted.
            if (user && !Remember(std::move(*user), error))
                status = Status::Faulted;
        }
        catch (const std::exception& e)
        {
            error = e.what();
            status = Status::Faulted;
        }
    }
    Delivery::Post(injections_.token, [done = std::move(done), status, error] { done(status, error); });
}

// Ties the token's player to the current user, who keeps the same uid. A player already tied to
// this user gives Ok with no change, one tied to another user gives InUse with no change, and an
// unowned one is linked.
void LocalAuthService::LinkGameServicesToken(const std::string& idToken, Done done)
{
    std::string error;
    Status status = Injected(injections_.token, error);
    if (status == Status::Ok && !current_)
    {
        status = Status::Faulted;
        error = "nobody is signed in";
    }
    if (status == Status::Ok)
    {
        try
        {
            const auto player = GamePlayer(idToken, error);
            if (!player)
                status = Status::Faulted;
            else if (const auto owner = OwnerOf(*player); owner && owner->Uid != current_->Uid)
                status = Status::InUse;
            else if (!owner)
            {
                // The change is made on a copy, so an update that throws leaves current_ matching
                // the database. The session file needs no write, since the uid stays the same.
                User linked = *current_;
                linked.Providers.push_back(kGoogleProvider);
                auto update =
                    db_.Prepare("UPDATE accounts SET game_player = ?1, providers = ?2 WHERE uid = ?3");
                update.Bind(1, *player).Bind(2, nlohmann::json(linked.Providers).dump()).Bind(3, linked.Uid);
                update.Step();
                current_ = std::move(linked);
            }
        }
        catch (const std::exception& e)
        {
            error = e.what();
            status = Status::Faulted;
        }
    }
    Delivery::Post(injections_.token, [done = std::move(done), status, error] { done(status, error); });
}

// Makes the token's owner current without creating an account or writing the session file, so a
// restart during the visit comes back to the remembered user. SwitchTo or GoOnAs makes the choice
// last.
void LocalAuthService::VisitWithGameServicesToken(const std::string& idToken, Done done)
{
    std::string error;
    Status status = Injected(injections_.token, error);
    if (status == Status::Ok)
    {
        try
        {
            const auto player = GamePlayer(idToken, error);
            std::optional<User> owner = player ? OwnerOf(*player) : std::nullopt;
            if (!owner)
            {
                // A refused token has already set its own message, which is kept; only a valid
                // token without an owner gets the one below.
                status = Status::Faulted;
                if (error.empty())
                    error = "no user has that game-services account";
            }
            else
                current_ = std::move(owner);
        }
        catch (const std::exception& e)
        {
            error = e.what();
            status = Status::Faulted;
        }
    }
    Delivery::Post(injections_.token, [done = std::move(done), status, error] { done(status, error); });
}

// Reads the account afresh instead of relying on the caller's copy of the providers. There is no
// callback, so a missing user or a failed write is reported through loadError_, and current_ stays
// as it was.
void LocalAuthService::SwitchTo(const User& user)
{
    std::string error;
    if (auto known = FindUser(user.Uid); !known || !Remember(std::move(*known), error))
        loadError_ = error.empty() ? "cannot return to a user this database does not have" : error;
}

// Moves the payments and coupon claims of `from` to `to` and records the move. keepFromSave only
// chooses whose paid payments lose their marks: those of `to` when the save of `from` is kept,
// otherwise those of `from`.
void LocalAuthService::GoOnAs(const std::string& from, const User& to, bool keepFromSave, Done done)
{
    std::string error;
    Status status = Status::Ok;
    try
    {
        // Equal uids must stop here: the steps below would delete the user's own coupon claims and
        // record a move onto itself.
        if (from == to.Uid || !FindUser(to.Uid))
            throw std::runtime_error("cannot go on as a user this database does not have");
        SqliteDatabase::Transaction transaction(db_);
        // The open payments of the save given up are granted to the save kept: its stamps are
        // not the ones their marks were taken against.
        auto unmark =
            db_.Prepare("UPDATE payments SET granted_mark = NULL WHERE uid = ?1 AND state = 'paid'");
        // This has to run before the payments change uid, because afterwards the rows of the two
        // users can no longer be told apart.
        unmark.Bind(1, keepFromSave ? to.Uid : from);
        unmark.Step();
        auto payments = db_.Prepare("UPDATE payments SET uid = ?2 WHERE uid = ?1");
        payments.Bind(1, from).Bind(2, to.Uid);
        payments.Step();
        // A coupon both claimed is one claim, pending while either is.
        auto claims = db_.Prepare(
            "INSERT INTO coupon_claims(uid, coupon, pending) SELECT ?2, coupon, pending FROM coupon_claims"
            " WHERE uid = ?1 ON CONFLICT(uid, coupon) DO UPDATE SET pending = max(pending, "
            "excluded.pending)");
        // If `from` has a coupon at pending 1 and `to` has it at 0, the one remaining claim has
        // max(0, 1) = 1.
        claims.Bind(1, from).Bind(2, to.Uid);
        claims.Step();
        auto dropClaims = db_.Prepare("DELETE FROM coupon_claims WHERE uid = ?1");
        dropClaims.Bind(1, from);
        dropClaims.Step();
        // Those that went on as `from` before go on as `to` now.
        auto chain = db_.Prepare("UPDATE account_moves SET into_uid = ?2 WHERE into_uid = ?1");
        // With G1 moved to G2 earlier and G2 now moving to A, the row of G1 is pointed at A, and
        // the next statement adds G2 to A.
        chain.Bind(1, from).Bind(2, to.Uid);
        chain.Step();
        auto move = db_.Prepare("INSERT OR REPLACE INTO account_moves(uid, into_uid) VALUES (?1, ?2)");
        move.Bind(1, from).Bind(2, to.Uid);
        move.Step();
        transaction.Commit();
        // Moved for good; a session file not written now is put right by the next start.
        current_ = FindUser(to.Uid);
        // A separate text keeps a failed write out of `error`, which is delivered along with Ok.
        std::string unwritten;
        PrivateFile::Write(sessionFile_, nlohmann::json{{"uid", to.Uid}}.dump(), unwritten);
    }
    catch (const std::exception& e)
    {
        error = e.what();
        status = Status::Faulted;
    }
    // This call has no injection setting of its own, so a default one is passed.
    Delivery::Post(ServiceConfig::Injection{},
                   [done = std::move(done), status, error] { done(status, error); });
}

// Forgets the session but leaves the account row. The error code overload keeps a failed removal
// from throwing, which matters in DeleteUser, where a throw after the commit would report a
// finished deletion as Faulted.
void LocalAuthService::SignOut()
{
    current_.reset();
    std::error_code ec;
    std::filesystem::remove(sessionFile_, ec);
}

void LocalAuthService::DeleteUser(Done done)
{
    std::string error;
    Status status = Injected(injections_.remove, error);
    if (status == Status::Ok && !current_)
    {
        status = Status::Faulted;
        error = "nobody is signed in";
    }
    if (status == Status::Ok)
    {
        try
        {
            // The player is the current user and every user that went on as it.
            std::vector<std::string> player{current_->Uid};
            // The list grows while it is walked, hence the index. If G1 moved to A, A adds G1, and
            // G1 is then searched for earlier users in turn; the duplicate test ends the walk even
            // if moves form a loop.
            for (std::size_t i = 0; i < player.size(); ++i)
            {
                auto earlier = db_.Prepare("SELECT uid FROM account_moves WHERE into_uid = ?1");
                earlier.Bind(1, player[i]);
                while (earlier.Step())
                    if (std::ranges::find(player, earlier.Text(0)) == player.end())
                        player.push_back(earlier.Text(0));
            }
            // All of it goes together or not at all.
            SqliteDatabase::Transaction transaction(db_);
            // The uids were gathered beforehand because these statements delete the moves that
            // connect them. For payments the order counts: the update takes the uid off the sold
            // rows first, so the delete after it removes only those in other states.
            for (const std::string& uid : player)
                for (const char* sql : {
                         "DELETE FROM documents WHERE collection = 'User' AND id = ?1",
                         "DELETE FROM accounts WHERE uid = ?1",
                         "DELETE FROM account_moves WHERE uid = ?1 OR into_uid = ?1",
                         "DELETE FROM coupon_claims WHERE uid = ?1",
                         // What was sold stays a record of the sale, naming nobody.
                         "UPDATE payments SET uid = '' WHERE uid = ?1 AND state IN ('paid', 'acknowledged')",
                         "DELETE FROM payments WHERE uid = ?1",
                     })
                {
                    auto stmt = db_.Prepare(sql);
                    stmt.Bind(1, uid);
                    stmt.Step();
                }
            transaction.Commit();
            // Signing out waits for the commit, so a deletion that fails before it leaves the
            // player signed in.
            SignOut();
        }
        catch (const std::exception& e)
        {
            error = e.what();
            status = Status::Faulted;
        }
    }
    Delivery::Post(injections_.remove, [done = std::move(done), status, error] { done(status, error); });
}

} // namespace services
