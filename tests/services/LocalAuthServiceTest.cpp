/*
 * Exercises the local sign-in service against a SQLite database and a session file in the
 * fixture's folder. Its calls answer later, so Run makes a call, confirms that nothing came back
 * inside it, drains the pending work and returns the status. A restart is played by Reopen
 * followed by MakeAuth, in that order, because the service is built from the database and picks up
 * the remembered user. Tokens come from SignedToken, and the key of the signer behind them decides
 * whether they are accepted.
 */
#include "services/local/LocalAuthService.h"

#include "ServiceWorld.h"
#include "services/local/IdTokenSigner.h"
#include "services/local/LocalGameServicesClient.h"
#include "services/local/PrivateFile.h"
#include "services/local/SqliteDocumentStore.h"

#include <sys/stat.h>

namespace
{

using services::AuthService;
using Status = AuthService::Status;

class AuthTest : public services_test::DatabaseTest
{
protected:
    // The signer is initialised before the body runs, because MakeAuth passes it to the service.
    AuthTest() : signer(Key(1)) { MakeAuth(); }

    // Fills the whole key with one byte value, so different arguments give signers that do not
    // accept each other's tokens.
    static services::IdTokenSigner::Key Key(unsigned char fill)
    {
        services::IdTokenSigner::Key key{};
        key.fill(fill);
        return key;
    }
    // Replaces an earlier service but keeps the session path, so the new one finds what the last
    // one wrote.
    void MakeAuth() { auth = std::make_unique<services::LocalAuthService>(*db, Session(), signer); }
    std::filesystem::path Session() const { return folder.Path() / "session.json"; }
    // The callback writes to a local variable, so the drain has to happen before returning. If no
    // answer arrives, the result is Faulted instead of a read of an empty optional.
    Status Run(const std::function<void(AuthService::Done)>& call)
    {
        std::optional<Status> result;
        call([&](Status s, const std::string&) { result = s; });
        EXPECT_FALSE(result) << "answered inside the call";
        Drain();
        return result.value_or(Status::Faulted);
    }
    // Signs in through a game services client that uses the given signer. The token is read after
    // the drain, since the sign-in completes later.
    std::string SignedToken(const services::IdTokenSigner& by, const std::string& account)
    {
        services::ServiceConfig::GameServices settings;
        settings.accountId = account;
        services::LocalGameServicesClient client(by, settings);
        client.SignIn([](bool) {});
        Drain();
        return client.IdToken();
    }

    // Declared before auth, so it is destroyed after the service that was given it.
    services::IdTokenSigner signer;
    std::unique_ptr<services::LocalAuthService> auth;
};

TEST_F(AuthTest, AGuestGetsA28CharacterIdRememberedInAPrivateSessionFile)
{
    ASSERT_EQ(Run([&](auto done) { auth->SignInAnonymously(done); }), Status::Ok);
    const std::string uid = auth->CurrentUser()->Uid;
    EXPECT_EQ(uid.size(), 28u);
    EXPECT_TRUE(std::all_of(uid.begin(), uid.end(),
                            [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));
    // The struct keyword is needed because stat also names the function called below.
    struct stat info
    {
    };
    ASSERT_EQ(::stat(Session().c_str(), &info), 0);
    // The mask drops the file type bits; 0600 is read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    Reopen();
    MakeAuth();
    ASSERT_NE(auth->CurrentUser(), nullptr);
    EXPECT_EQ(auth->CurrentUser()->Uid, uid);
    EXPECT_TRUE(auth->CurrentUser()->Providers.empty());

    ASSERT_EQ(Run([&](auto done) { auth->SignInAnonymously(done); }), Status::Ok);
    EXPECT_NE(auth->CurrentUser()->Uid, uid) << "a second guest is another account";
}

TEST_F(AuthTest, AGameServicesTokenSignsInItsOwnUserAndAForgedOneIsRefused)
{
    const std::string token = SignedToken(signer, "player-7");
    ASSERT_EQ(Run([&](auto done) { auth->SignInWithGameServicesToken(token, done); }), Status::Ok);
    const std::string uid = auth->CurrentUser()->Uid;
    EXPECT_EQ(auth->CurrentUser()->Providers, std::vector<std::string>{"google.com"});
    ASSERT_EQ(
        Run([&](auto done) { auth->SignInWithGameServicesToken(SignedToken(signer, "player-7"), done); }),
        Status::Ok);
    EXPECT_EQ(auth->CurrentUser()->Uid, uid) << "the same account, the same user";

    // The changed character is sure to differ: 'a' becomes 'b' and anything else becomes 'a'.
    std::string altered = token;
    altered[2] = altered[2] == 'a' ? 'b' : 'a';
    const services::IdTokenSigner elsewhere(Key(2));
    // In turn: a changed token, one signed with another key, one that is not a token at all and an
    // empty one.
    for (const std::string& bad :
         {altered, SignedToken(elsewhere, "player-7"), std::string("x.y"), std::string()})
        EXPECT_EQ(Run([&](auto done) { auth->SignInWithGameServicesToken(bad, done); }), Status::Faulted)
            << bad;
    // Refused sign-ins leave the current user as it was.
    EXPECT_EQ(auth->CurrentUser()->Uid, uid);
}

TEST_F(AuthTest, DeletingTheUserRemovesItsSaveWithIt)
{
    ASSERT_EQ(Run([&](auto done) { auth->SignInAnonymously(done); }), Status::Ok);
    const std::string uid = auth->CurrentUser()->Uid;
    // Works on the same database as the service, so it sees which documents the deletion takes
    // away.
    services::SqliteDocumentStore store(Connection(), [] { return std::string{}; });
    std::string error;
    store.AdminSet("User", uid, {{"Gold", 5}}, error);
    // The second document shows that the deletion stays within the one user.
    store.AdminSet("User", "someone-else", {{"Gold", 6}}, error);

    ASSERT_EQ(Run([&](auto done) { auth->DeleteUser(done); }), Status::Ok);
    EXPECT_EQ(auth->CurrentUser(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(Session()));
    EXPECT_EQ(store.AdminGet("User", uid).status, services::DocumentStore::Status::NotFound);
    EXPECT_EQ(store.AdminGet("User", "someone-else").status, services::DocumentStore::Status::Ok);
}

// A guest goes on as the account it linked to: its payments and coupon claims go with it, and the
// move holds when the game ends before the session file learns of it.
TEST_F(AuthTest, AGuestThatGoesOnAsAnAccountTakesItsLedgerRowsAndStaysMoved)
{
    ASSERT_EQ(Run([&](auto done) { auth->SignInWithGameServicesToken(SignedToken(signer, "p-1"), done); }),
              Status::Ok);
    // Copied, because the guest sign-in that follows changes the current user.
    const AuthService::User account = *auth->CurrentUser();
    ASSERT_EQ(Run([&](auto done) { auth->SignInAnonymously(done); }), Status::Ok);
    const std::string guest = auth->CurrentUser()->Uid;
    // Runs a statement with the uid bound as ?1 and returns its first column, or -1 when there is
    // no row. The inserts end in RETURNING 1 so that they yield a row too.
    const auto count = [this](const char* sql, const std::string& uid)
    {
        auto stmt = db->Prepare(sql);
        stmt.Bind(1, uid);
        return stmt.Step() ? stmt.Int(0) : -1;
    };
    count("INSERT INTO payments(transaction_id, uid, product, state, sequence)"
          " VALUES ('t1', ?1, 'adfreepass_01', 'acknowledged', 1) RETURNING 1",
          guest);
    count("INSERT INTO coupon_claims(uid, coupon, pending) VALUES (?1, 1, 0) RETURNING 1", guest);
    // The session file as it was before the move: as if the game ended right after it.
    const std::string remembered = "{\"uid\": \"" + guest + "\"}";

    ASSERT_EQ(Run([&](auto done) { auth->GoOnAs(guest, account, true, done); }), Status::Ok);
    EXPECT_EQ(auth->CurrentUser()->Uid, account.Uid);
    EXPECT_EQ(count("SELECT count(*) FROM payments WHERE uid = ?1", account.Uid), 1);
    EXPECT_EQ(count("SELECT count(*) FROM coupon_claims WHERE uid = ?1", account.Uid), 1);
    EXPECT_EQ(count("SELECT count(*) FROM coupon_claims WHERE uid = ?1", guest), 0);

    std::string error;
    // Putting the old file back makes the restarted service begin from the guest's uid, which it
    // must follow to the account.
    ASSERT_TRUE(services::PrivateFile::Write(Session(), remembered, error)) << error;
    Reopen();
    MakeAuth();
    ASSERT_NE(auth->CurrentUser(), nullptr) << auth->LoadError();
    EXPECT_EQ(auth->CurrentUser()->Uid, account.Uid) << "the move decides, not the file";
}

TEST_F(AuthTest, ADamagedSessionFileIsReportedAndKept)
{
    // The text stops before its closing brace and cannot be parsed. The service must still be
    // built, with no user and the reason in LoadError.
    folder.Write("session.json", "{\"uid\": 12");
    MakeAuth();
    EXPECT_EQ(auth->CurrentUser(), nullptr);
    EXPECT_NE(auth->LoadError().find("session.json"), std::string::npos) << auth->LoadError();
    EXPECT_TRUE(std::filesystem::exists(Session()));
}

TEST_F(AuthTest, TheInstallKeyIsMadeOnceAndKeptPrivate)
{
    std::string error;
    const auto file = folder.Path() / "install.key";
    const auto first = services::IdTokenSigner::ForInstall(file, error);
    ASSERT_TRUE(first) << error;
    // What an earlier step reported and the run lived with (no sound device) is no failure here.
    error = "ALSA: Couldn't open audio device";
    const auto second = services::IdTokenSigner::ForInstall(file, error);
    ASSERT_TRUE(second) << error;
    // A token signed by the first signer passes the second one's check, which shows that both hold
    // the same key without comparing bytes.
    EXPECT_TRUE(second->Check(first->Sign({{"sub", "a"}})));
    struct stat info
    {
    };
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    folder.Write("bad.key", "short");
    // A file that exists but holds no usable key gives an error, not a newly made key.
    EXPECT_FALSE(services::IdTokenSigner::ForInstall(folder.Path() / "bad.key", error));
    EXPECT_NE(error.find("bad.key"), std::string::npos);
}

} // namespace
