#include "flow/NetworkManager.h"

#include "core/TimeManager.h"
#include "data/LocalizingManager.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Time.h"
#include "flow/ToastMessageManager.h"
#include "player/CloudMessage.h"
#include "player/Player.h"
#include "player/PlayerCloudMessage.h"
#include "player/PlayerCoupon.h"
#include "player/PlayerPurchasing.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "player/SnapshotDocument.h"
#include "services/GameServicesClient.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <thread>

namespace
{

constexpr const char* kUser = "User";
constexpr const char* kPublicMessage = "PublicMessage";

// User ids name a player's save; they go to the log only in debug builds.
std::string LoggedUid(const std::string& uid)
{
#ifndef NDEBUG
    return uid;
#else
    (void)uid;
    return "(hidden)";
#endif
}

} // namespace

// Wraps a callback so that it runs only while the current _alive token exists. The callback holds
// the token weakly, so both the end of the manager and a new token (see IEInitAuth) silence the
// answers still on their way. A dropped callback is not reported anywhere.
template <typename F>
auto NetworkManager::Guarded(F f)
{
    return [alive = std::weak_ptr<bool>(_alive), f = std::move(f)](auto&&... args) mutable
    {
        if (!alive.expired())
            f(std::forward<decltype(args)>(args)...);
    };
}

NetworkManager::~NetworkManager()
{
    // The routines end while the members they touch on their way out are still there.
    StopAllCoroutines();
}

// Runs before the sign-in, load and link calls, which use the services without a null check. A
// user the auth service already has is taken over here, without a request.
void NetworkManager::Setup(Services services, Settings settings)
{
    _services = services;
    _settings = std::move(settings);
    if (_services.Auth != nullptr && _services.Auth->CurrentUser() != nullptr)
    {
        _defaultUser = *_services.Auth->CurrentUser();
        engine::Log::Info("signed in as {} (providers: {})", LoggedUid(_defaultUser->Uid),
                          _defaultUser->Providers.size());
    }
}

// The reference points into _defaultUser and follows a change of user, so code that needs the id
// of the moment must copy it, as GeneratePlayer does. The static empty string keeps the reference
// valid while nobody is signed in.
const std::string& NetworkManager::UserID() const
{
    static const std::string none;
    return _defaultUser ? _defaultUser->Uid : none;
}

// Empty while the account changes or no save is loaded, since during a link UserID() may already
// name the other account while the model still holds the guest's save.
std::string NetworkManager::SaveOwnerID() const
{
    if (IsAccountChanging() || !IsReadyServerData())
        return {};
    return _saveOwner;
}

// Answers an empty id when there is no manager, rather than reaching for Instance().
std::string NetworkManager::CurrentSaveOwnerID()
{
    return HasInstance() ? Instance().SaveOwnerID() : std::string();
}

DateTime NetworkManager::Now() const
{
    return TimeManager::DeviceUtcNow();
}

void NetworkManager::Quit()
{
    if (_settings.Quit)
        _settings.Quit();
}

// ---- identity -------------------------------------------------------------------------------------

void NetworkManager::ProviderCheck()
{
    // Only adds bits and matches by substring, so a user with both kinds of provider ends with 1 |
    // 2 = 3.
    if (!_defaultUser)
        return;
    for (const std::string& provider : _defaultUser->Providers)
    {
        if (provider.find("google") != std::string::npos)
            SignProvider |= static_cast<int>(eSignProvider::Google);
        else if (provider.find("apple") != std::string::npos)
            SignProvider |= static_cast<int>(eSignProvider::Apple);
    }
}

// Both failure branches end in Failed, so a screen that waits on ConnectState gets an answer.
void NetworkManager::GenerateAnnoymously()
{
    engine::Log::Info("Generate Anonymously");
    _services.Auth->SignInAnonymously(Guarded(
        [this](services::AuthService::Status status, const std::string& error)
        {
            if (status == services::AuthService::Status::Canceled)
            {
                ConnectState = eLoginState::Failed;
                engine::Log::Warning("SignInAnonymouslyAsync was canceled.");
                return;
            }
            if (status != services::AuthService::Status::Ok || _services.Auth->CurrentUser() == nullptr)
            {
                ConnectState = eLoginState::Failed;
                engine::Log::Warning("SignInAnonymouslyAsync encountered an error: {}", error);
                return;
            }
            // AdoptUser has to come first: it makes UserID() the new account and lifts an earlier
            // stop of the commits, without which the first write of the new save would be refused.
            AdoptUser(*_services.Auth->CurrentUser());
            RequestCreateDatabase();
        }));
}

// Calls onProcessEnd at most once. The platform's answer and the time-out share the reported flag
// through a shared pointer, and the later of the two is dropped. The callers rely on this, because
// their callbacks point at locals of a coroutine that may be gone when the second answer comes.
void NetworkManager::ConnectGoogle(std::function<void(bool complete, bool failed)> onProcessEnd)
{
    auto reported = std::make_shared<bool>(false);
    auto report = [reported, onProcessEnd](bool ok)
    {
        if (*reported)
            return;
        *reported = true;
        engine::Log::Info("{}", ok ? "Success" : "Fail");
        onProcessEnd(ok, !ok);
    };
    if (_services.GameServices->IsSignedIn())
    {
        // The platform makes no reply when already signed in; answer for it, later as it would.
        engine::MainThreadDispatcher::Shared().Post([report] { report(true); });
        return;
    }
    _services.GameServices->SignIn(Guarded([report](bool ok) { report(ok); }));
    // A platform that never answers fails at the time-out (checked each frame).
    _signInDeadline = engine::Time::realtimeSinceStartup() + _settings.SignInTimeoutSeconds;
    // Update calls this once the deadline has passed. With a start at 10 s and a time-out of 30 s,
    // that is the first frame at or after 40 s. The callers clear it as soon as they have an
    // answer.
    _signInTimeout = [report] { report(false); };
}

// A refused sign-in clears every provider bit, while a successful one adopts the user and adds the
// Google bit to those already set. The current user is checked as well as the status, because it
// is dereferenced next.
void NetworkManager::SignInGoogleOnFirestore(const std::string& idToken,
                                             std::function<void(bool ok)> onCompleted)
{
    engine::Log::Info("signing in to the cloud with the game-services account");
    _services.Auth->SignInWithGameServicesToken(
        idToken,
        Guarded(
            [this, onCompleted](services::AuthService::Status status, const std::string& error)
            {
                if (status != services::AuthService::Status::Ok || _services.Auth->CurrentUser() == nullptr)
                {
                    engine::Log::Warning("\nError code = {} Message = {}", static_cast<int>(status), error);
                    SignProvider = static_cast<int>(eSignProvider::None);
                    onCompleted(false);
                    return;
                }
                AdoptUser(*_services.Auth->CurrentUser());
                engine::Log::Info("linked providers: {}", _defaultUser->Providers.size());
                SignProvider |= static_cast<int>(eSignProvider::Google);
                onCompleted(true);
            }));
}

// Turns two callback steps, the platform sign-in and the cloud sign-in, into one awaitable
// routine. The result goes out through ok, which lives in the caller's frame, so the caller must
// await this routine to its end.
engine::Routine NetworkManager::SignInPlatformOnFirestore(bool& ok)
{
    ok = false;
    bool reported = false;
    bool failed = false;
    ConnectGoogle(
        [&reported, &failed](bool, bool fail)
        {
            reported = true;
            failed = fail;
        });
    co_await engine::WaitUntil{[&reported] { return reported; }};
    // The attempt has been answered, so its time-out must not stay behind for Update.
    _signInTimeout = nullptr;
    // The reported success alone is not enough: the session has to be there, because its token is
    // read next.
    if (failed || !_services.GameServices->IsSignedIn())
        co_return;
    bool done = false;
    SignInGoogleOnFirestore(_services.GameServices->IdToken(),
                            [&done, &ok](bool signedIn)
                            {
                                done = true;
                                ok = signedIn;
                            });
    co_await engine::WaitUntil{[&done] { return done; }};
}

// Signs in, then looks whether the account has a save. Both good outcomes end in LogIn, one with
// the existing save still to be loaded and the other with a new save already in the model.
engine::Routine NetworkManager::PlatformLogIn()
{
    bool ok = false;
    co_await SignInPlatformOnFirestore(ok);
    if (!ok)
    {
        // The title shows the failure and offers the choice again; nothing waits forever.
        ConnectState = eLoginState::Failed;
        co_return;
    }
    RequestProviderDatabase();
    // Connect means here only that the store has answered; RequestProviderDatabase sets it for
    // failures too. _providerReadFailed must therefore be asked before IsExistProviderData.
    co_await engine::WaitUntil{[this] { return ConnectState == eLoginState::Connect; }};
    if (_providerReadFailed)
    {
        // Neither a new save nor this one may go over a document that could not be read.
        ConnectState = eLoginState::Failed;
        _currentExceptionCode = eNetworkExceptionCode::Faulted;
        co_return;
    }
    if (IsExistProviderData())
        ConnectState = eLoginState::LogIn;
    else
        RequestCreateDatabase();
}

// Looks at the account's document without loading it into the model. A found document is kept, a
// missing one clears the snapshot, and a failed read leaves the earlier snapshot in place and
// raises _providerReadFailed.
void NetworkManager::RequestProviderDatabase()
{
    ConnectState = eLoginState::Progress;
    _providerReadFailed = false;
    _services.Store->Get(kUser, UserID(),
                         Guarded(
                             [this](services::DocumentStore::Read read)
                             {
                                 ConnectState = eLoginState::Connect;
                                 switch (read.status)
                                 {
                                 case Status::Ok:
                                     _providerDataSnapshot = std::move(read.body);
                                     break;
                                 case Status::NotFound:
                                     engine::Log::Info("Not Exist db");
                                     _providerDataSnapshot.reset();
                                     break;
                                 case Status::Canceled:
                                     engine::Log::Warning("GeneratePlayer canceld");
                                     _providerReadFailed = true;
                                     break;
                                 default:
                                     engine::Log::Warning("GeneratePlayer encountered an error: {}",
                                                          read.error);
                                     _providerReadFailed = true;
                                     break;
                                 }
                             }));
}

// True means that the link has started, not that it succeeded. It is refused while the account is
// changing, without a user, or once a provider bit is set.
bool NetworkManager::StartLink(std::function<void()> choose)
{
    if (IsAccountChanging() || SignProvider != static_cast<int>(eSignProvider::None) || !_defaultUser)
        return false;
    // On this manager, not on a screen: closing the screen cannot stop it half-way.
    StartCoroutine(LinkAccount(std::move(choose)), "LinkAccount");
    return true;
}

// Sends the whole record a single time, with no retry, because the link has to know whether this
// write arrived. When writing is not possible, onEnded(false) runs before the call returns.
// IgnoreCommit is not looked at here, unlike in MayWrite.
void NetworkManager::WriteWholeOnce(std::function<void(bool written)> onEnded)
{
    if (_commitStopped || !_defaultUser || !IsReadyServerData())
    {
        onEnded(false);
        return;
    }
    ++_inFlight;
    StampWrite();
    // The store and the callback share one unchanging copy, so OnCommitted reports what was sent
    // even if the model has moved on since.
    auto body = std::make_shared<const Json>(SnapshotDocument::Write(Player::Data()));
    _services.Store->Set(kUser, UserID(), body,
                         Guarded(
                             [this, body, onEnded, sentAt = engine::Time::realtimeSinceStartup()](
                                 Status status, const std::string& error)
                             {
                                 OnWriteAnswered(status, error, sentAt);
                                 if (status == Status::Ok)
                                 {
                                     _unsavedFields.clear();
                                     OnCommitted.Raise(true, *body);
                                 }
                                 onEnded(status == Status::Ok);
                             }));
}

// Only raises a flag. LinkAccount looks at it after its waits, so a request under way is first
// answered, while an open choice ends as a Cancel.
void NetworkManager::LeaveLink()
{
    if (_linking)
        _linkLeft = true;
}

// Runs the link in stages: platform sign-in, linking the account to the guest, and, if the account
// is already in use, a visit to it and a choice between the two saves. Until the move to the
// account has succeeded, the guest remains what a failure returns to. Every co_return after the
// scope is made passes through LinkScope, which lets uploads go on.
engine::Routine NetworkManager::LinkAccount(std::function<void()> choose)
{
    if (IsAccountChanging() || !_defaultUser)
        co_return;
    // What was played so far goes to the guest's save first: a link cut short loses only its own
    // seconds.
    UploadDatabase();
    // Whatever way the link ends, uploads go on and the screens hear of it.
    struct LinkScope
    {
        NetworkManager& network;
        bool ended = false;
        explicit LinkScope(NetworkManager& n) : network(n)
        {
            network._linking = true;
            network._linkLeft = false;
            network.IgnoreCommit = true;
        }
        // Runs once however often it is called: the successful path calls it early, and the
        // destructor then finds ended set and does nothing.
        void End()
        {
            if (ended)
                return;
            ended = true;
            network.IgnoreCommit = false;
            network._linking = false;
            network._linkLeft = false;
            network.OnConnectSignProviderEvent.Raise();
        }
        ~LinkScope() { End(); }
    } scope(*this);
    // A copy, because _defaultUser becomes the other account during the visit and backToGuest
    // needs the guest's own record.
    const services::AuthService::User guest = *_defaultUser;
    const bool stoppedBefore = _commitStopped;
    const auto notice = [](std::int32_t key)
    {
        ToastMessageManager::Instance().ShowToastMessage(LocalizingManager::GetLocalizing(key),
                                                         eToastLength::Short);
    };
    // Back to the guest, current and committing as before; the game-services session ends.
    const auto backToGuest = [this, &guest, stoppedBefore]
    {
        _services.GameServices->SignOut();
        _services.Auth->SwitchTo(guest);
        _defaultUser = guest;
        _commitStopped = stoppedBefore;
        SignProvider = static_cast<int>(eSignProvider::None);
    };

    // 1. The game-services sign-in; a cancelled or failed one leaves the guest as it was.
    bool reported = false;
    bool failed = false;
    ConnectGoogle(
        [&reported, &failed](bool, bool fail)
        {
            reported = true;
            failed = fail;
        });
    co_await engine::WaitUntil{[&reported] { return reported; }};
    _signInTimeout = nullptr;
    // The player who left the screen meanwhile did not see the link through.
    if (failed || !_services.GameServices->IsSignedIn() || _linkLeft)
    {
        notice(kLinkCancelledKey);
        _services.GameServices->SignOut();
        co_return;
    }
    // Kept for two uses: the link attempt and, if the account is in use, the visit.
    const std::string token = _services.GameServices->IdToken();

    // 2. The account tied to the guest itself: the uid and its save stay.
    bool answered = false;
    // Starts as Faulted, so only an explicit answer can lead on to success.
    auto linkStatus = services::AuthService::Status::Faulted;
    _services.Auth->LinkGameServicesToken(
        token, Guarded(
                   [&answered, &linkStatus](services::AuthService::Status status, const std::string& error)
                   {
                       answered = true;
                       linkStatus = status;
                       // InUse is not logged as a failure, because it leads to the visit and the
                       // choice below.
                       if (status != services::AuthService::Status::Ok &&
                           status != services::AuthService::Status::InUse)
                           engine::Log::Warning("link failed: {}", error);
                   }));
    co_await engine::WaitUntil{[&answered] { return answered; }};
    if (linkStatus == services::AuthService::Status::Ok)
    {
        // The user record is read again for its changed providers. The uid is the same, so
        // _saveOwner stays valid.
        _defaultUser = *_services.Auth->CurrentUser();
        SignProvider |= static_cast<int>(eSignProvider::Google);
        ToastMessageManager::Instance().ShowToastMessage(LocalizingManager::GetLocalizing(kLinkedKey),
                                                         eToastLength::Long);
        co_return;
    }
    // The guest is still the current user at this point, so it is enough to end the game-services
    // session; backToGuest is not needed.
    if (linkStatus != services::AuthService::Status::InUse)
    {
        notice(kLinkFailedKey);
        _services.GameServices->SignOut();
        co_return;
    }
    // Asked again after the wait, since the player may have left while the link was being
    // answered.
    if (_linkLeft)
    {
        notice(kLinkCancelledKey);
        backToGuest();
        co_return;
    }

    // 3. The account belongs to another user: its save is read as that user, for this run only,
    // so a run that ends here starts again as the guest.
    answered = false;
    auto visitStatus = services::AuthService::Status::Faulted;
    _services.Auth->VisitWithGameServicesToken(
        token, Guarded(
                   [&answered, &visitStatus](services::AuthService::Status status, const std::string&)
                   {
                       answered = true;
                       visitStatus = status;
                   }));
    co_await engine::WaitUntil{[&answered] { return answered; }};
    if (visitStatus != services::AuthService::Status::Ok)
    {
        notice(kLinkFailedKey);
        backToGuest();
        co_return;
    }
    // From here on UserID() names the other account, which is what makes the next request read its
    // document. The model still holds the guest's save, so ordinary uploads must stay blocked.
    _defaultUser = *_services.Auth->CurrentUser();
    RequestProviderDatabase();
    co_await engine::WaitUntil{[this] { return ConnectState == eLoginState::Connect; }};
    if (_providerReadFailed)
    {
        // Nothing is written over a save that could not be read.
        notice(kLinkReadFailedKey);
        backToGuest();
        co_return;
    }
    if (_linkLeft)
    {
        notice(kLinkCancelledKey);
        backToGuest();
        co_return;
    }
    // Stands when the other account has no save: there is nothing to choose between, and the
    // current save is carried over without a question.
    eLinkChoice choice = eLinkChoice::KeepCurrent;
    if (IsExistProviderData())
    {
        // An answer left from an earlier link must not count for this one, so it is cleared before
        // the choice opens.
        _linkChoice.reset();
        if (choose)
            choose();
        // However the choice goes away, it is answered: leaving it is a Cancel.
        co_await engine::WaitUntil{[this] { return _linkChoice.has_value() || _linkLeft; }};
        // If the player has both picked and left, the pick counts; only a missing pick becomes
        // Cancel.
        choice = _linkChoice.value_or(eLinkChoice::Cancel);
    }
    switch (choice)
    {
    case eLinkChoice::Cancel:
        backToGuest();
        co_return;
    case eLinkChoice::LoadOther:
    {
        // The next start is the other user with its save; nothing is written.
        bool moved = false;
        // Waits for the auth service to make the account the lasting user. With false as the
        // second argument the guest's save is not asked to be kept.
        co_await GoOnAsAccount(guest.Uid, false, moved);
        if (!moved)
        {
            notice(kLinkFailedKey);
            backToGuest();
            co_return;
        }
        // Must come before Quit. The model holds the guest's save while UserID() is the other
        // account, and the scope lifts IgnoreCommit on the way out, so the upload made at quit
        // would otherwise put the guest's changes into the other save.
        StopCommits("the other save is loaded at the next start");
        Quit();
        co_return;
    }
    case eLinkChoice::KeepCurrent:
        break;
    }
    // The save being played becomes the other user's; only a write that reached it makes the
    // change for good.
    bool ended = false;
    bool written = false;
    IgnoreCommit = false;
    WriteWholeOnce(
        [&ended, &written](bool ok)
        {
            ended = true;
            written = ok;
        });
    co_await engine::WaitUntil{[&ended] { return ended; }};
    bool moved = false;
    // The account is taken over only after its save has been written. If the write fails, moved
    // stays false and the branch below returns to the guest.
    if (written)
        co_await GoOnAsAccount(guest.Uid, true, moved);
    if (!moved)
    {
        notice(kLinkFailedKey);
        backToGuest();
        co_return;
    }
    // Changed only now that both the write and the move have succeeded; on the failing paths the
    // loaded save still belongs to the guest.
    _saveOwner = _defaultUser->Uid;
    SignProvider |= static_cast<int>(eSignProvider::Google);
    ToastMessageManager::Instance().ShowToastMessage(LocalizingManager::GetLocalizing(kLinkedKey),
                                                     eToastLength::Long);
    // What the account bought for good before joins the save, now that the link is over.
    scope.End();
    // SaveOwnerID is empty while the link runs and names the account again once the scope has
    // ended.
    RestoreWhatWasPaid();
}

// guest is taken by value so that it lives in this coroutine's own frame. moved belongs to the
// caller, who must await the routine, and becomes true only when the service answers Ok.
engine::Routine NetworkManager::GoOnAsAccount(std::string guest, bool keepGuestSave, bool& moved)
{
    bool answered = false;
    _services.Auth->GoOnAs(
        guest, *_defaultUser, keepGuestSave,
        Guarded(
            [&answered, &moved](services::AuthService::Status status, const std::string& error)
            {
                answered = true;
                moved = status == services::AuthService::Status::Ok;
                if (!moved)
                    engine::Log::Warning("the guest could not go on as the account: {}", error);
            }));
    co_await engine::WaitUntil{[&answered] { return answered; }};
}

// Used for fresh sign-ins. LinkAccount sets _defaultUser itself instead, so a stop in force is not
// lifted by a visit to another account.
void NetworkManager::AdoptUser(const services::AuthService::User& user)
{
    _defaultUser = user;
    // What stopped the writes was about the user before; this one's save is made or read next.
    if (_commitStopped)
        engine::Log::Info("save commits resume for the newly signed-in user");
    _commitStopped = false;
}

// Closes MayWrite and forgets the scheduled upload and both retries. The gate opens again when a
// user is adopted, when the current user's save is read, or when a link goes back to a guest that
// was committing before.
void NetworkManager::StopCommits(const char* why)
{
    if (!_commitStopped)
        engine::Log::Info("save commits stopped: {}", why);
    _commitStopped = true;
    // A negative value means that no upload is scheduled.
    _commitTime = -1.0f;
    _forcePending = false;
    _fieldRetryPending = false;
    // The waiting completions are dropped without a call, so their owners must not count on an
    // answer after a stop.
    _forceCompletions.clear();
}

// _defaultUser is kept, so UserID() still names the former user; it is the stop below that keeps
// later uploads from reaching that save.
void NetworkManager::SignOut()
{
    if (_services.GameServices != nullptr && _services.GameServices->IsSignedIn())
        _services.GameServices->SignOut();
    if (_services.Auth != nullptr)
        _services.Auth->SignOut();
    // The former user's save must not be written by a session that is no longer signed in.
    StopCommits("signed out");
}

// A refusal is answered through onEnded before the call returns. Otherwise the answer comes later,
// once the writes under way have been answered and the service has replied.
void NetworkManager::DeleteUser(std::function<void(bool deleted)> onEnded)
{
    if (IsAccountChanging())
    {
        engine::Log::Warning("account deletion refused: the account is changing already");
        if (onEnded)
            onEnded(false);
        return;
    }
    // No upload of any kind while the deletion is under way: none may bring the save back.
    IgnoreCommit = true;
    // Stays set after a success as well, since the app then quits; only a failed deletion clears
    // it.
    _deleting = true;
    StartCoroutine(DeleteWhenWritten(std::move(onEnded)), "DeleteUser");
}

// Waits for _inFlight to reach 0 before asking for the deletion. IgnoreCommit, set by DeleteUser,
// keeps uploads and retries from adding to that count meanwhile.
engine::Routine NetworkManager::DeleteWhenWritten(std::function<void(bool deleted)> onEnded)
{
    // A write still on its way would land after the deletion and bring the save back.
    co_await engine::WaitUntil{[this] { return _inFlight == 0; }};
    _services.Auth->DeleteUser(Guarded(
        [this, onEnded](services::AuthService::Status status, const std::string& error)
        {
            if (status != services::AuthService::Status::Ok)
            {
                engine::Log::Warning("{} Message: {}",
                                     status == services::AuthService::Status::Canceled
                                         ? "User delete canceled"
                                         : "User delete faulted",
                                     error);
                ToastMessageManager::Instance().ShowToastMessage(
                    LocalizingManager::GetLocalizing(kDeleteFailedKey), eToastLength::Long);
                // The account and its save are still there: the save goes on being kept.
                IgnoreCommit = false;
                _deleting = false;
                // IgnoreCommit is lifted above, so the upload passes MayWrite. A wait of 0 sends
                // it in the next update with a positive frame time and takes along what changed
                // during the attempt.
                CommitPlayerData(0.0f);
                if (onEnded)
                    onEnded(false);
                return;
            }
            // Stops the commits before the callback and Quit run, so the upload at quit cannot
            // write to the deleted account's save.
            SignOut();
            if (onEnded)
                onEnded(true);
            Quit();
        }));
}

// ---- the save -------------------------------------------------------------------------------------

void NetworkManager::RequestAuthority()
{
    StartCoroutine(IEInitAuth(), "IEInitAuth");
}

// Starts the load and waits until ConnectState leaves Progress or the deadline passes. IsLoad is
// set only on success; after a failure, ConnectState and the exception code tell what happened.
engine::Routine NetworkManager::IEInitAuth()
{
    ProviderCheck();
    GeneratePlayer();
    const double deadline = engine::Time::realtimeSinceStartup() + _settings.LoadTimeoutSeconds;
    co_await engine::WaitUntil{[this, deadline] {
        return ConnectState != eLoginState::Progress || engine::Time::realtimeSinceStartup() >= deadline;
    }};
    if (ConnectState == eLoginState::Progress)
    {
        engine::Log::Warning("the save did not load in time");
        ConnectState = eLoginState::Failed;
        _currentExceptionCode = eNetworkExceptionCode::TimedOut;
        // A late answer must not be taken for a load, nor anything written over the save.
        StopCommits("the save did not load in time");
        // A new token makes the old one expire, and with it every guarded callback handed out so
        // far. A read answered after the time-out is thus ignored, while requests made from now on
        // work as usual.
        _alive = std::make_shared<bool>(true);
    }
    if (ConnectState != eLoginState::Failed)
    {
        IsLoad = true;
        co_return;
    }
    // An account without a save is signed out. The other failures keep the sign-in, so the load
    // can be asked for again as the same user.
    if (_currentExceptionCode == eNetworkExceptionCode::NotExist)
    {
        SignOut();
        co_return;
    }
    engine::Log::Error("the save could not be loaded from the server");
}

void NetworkManager::GeneratePlayer()
{
    // Set before the request, so that the outcome set by the answer is not overwritten.
    ConnectState = eLoginState::Progress;
    engine::Log::Info("loading the save of {}", LoggedUid(UserID()));
    // The uid is copied when the request is sent, so OnPlayerRead knows whose save it got even if
    // the user has changed since.
    _services.Store->Get(kUser, UserID(),
                         Guarded([this, uid = UserID()](services::DocumentStore::Read read)
                                 { OnPlayerRead(uid, std::move(read)); }));
}

// Checks the answer in order: the read's status, the record's form, its date. Nothing enters the
// model before all three pass, so a failed load leaves the earlier model as it was.
void NetworkManager::OnPlayerRead(const std::string& uid, services::DocumentStore::Read read)
{
    auto fail = [this](eNetworkExceptionCode code)
    {
        // NotExist is the one code that does not stop the commits: there is no stored save to
        // protect.
        ConnectState = eLoginState::Failed;
        _currentExceptionCode = code;
        // A save that could not be read is never written over.
        if (code != eNetworkExceptionCode::NotExist)
            StopCommits("the save could not be read");
    };
    switch (read.status)
    {
    case Status::Ok:
        break;
    case Status::NotFound:
        engine::Log::Warning("Not Exist db");
        fail(eNetworkExceptionCode::NotExist);
        return;
    case Status::Canceled:
        engine::Log::Warning("GeneratePlayer canceld");
        fail(eNetworkExceptionCode::Canceled);
        return;
    default:
        engine::Log::Warning("GeneratePlayer encountered an error: {}", read.error);
        fail(eNetworkExceptionCode::Faulted);
        return;
    }
    SnapshotDocument::ReadResult record = SnapshotDocument::Read(read.body, Now());
    if (!record.Ok())
    {
        engine::Log::Error("the save of {} is damaged: {}", LoggedUid(UserID()), record.ErrorText());
        fail(eNetworkExceptionCode::Faulted);
        return;
    }
    // Whole date-times: a save from the future (beyond clock drift) means a wrong device clock.
    const DateTime now = Now();
    // With a tolerance of 300 s and a clock at 12:00, a save stamped 12:04 loads and one stamped
    // 12:06 ends in OverTime.
    if (record.Data->CommitDate() > now + std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(
                                              _settings.CommitDateToleranceSeconds)))
    {
        engine::Log::Warning("OverTime");
        fail(eNetworkExceptionCode::OverTime);
        return;
    }
    // The save now in the model may be written again, after a read that failed before this one.
    if (uid == UserID() && _commitStopped)
    {
        engine::Log::Info("save commits resume: the save was read");
        _commitStopped = false;
    }
    // From here SaveOwnerID can name this user; the owner and the model are changed together.
    _saveOwner = uid;
    Player::Initialize(std::move(record.Data));
    // Has to follow the resume above, which would otherwise lift this stop again.
    if (_settings.KeepReadSave)
        StopCommits("this run keeps the save as it was read");
    // The model now equals the stored save, so this moment counts as the last save when
    // UnsavedText measures the time.
    _savedAt = engine::Time::realtimeSinceStartup();
    // The repaired values replace the stored ones with the first upload (the read logged them).
    Player::SnapshotDataProperty().SendWithNextSet(record.Repaired);
    // Needs the model just set, as the query starts from the message index in the save.
    RequestPublicMessage();
    Player::SnapshotDataProperty().CloudMessage().RemoveInvalidMessage();
    ConnectState = eLoginState::Connect;
    RestoreWhatWasPaid();
}

// Called after a load and after a completed link, both times with the final account's save in the
// model.
void NetworkManager::RestoreWhatWasPaid()
{
    SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    // Payments made before a quit that never reached the save are granted first, each whole and
    // once; what was bought for good is then what the store's ledger says, not the save alone.
    owner.Purchasing().RestorePurchases();
    owner.Purchasing().RestoreEntitlements();
    owner.PlayerCoupon().RestoreClaims();
}

// Fills the new model completely before it is sent: the default data, then the NewPlayer hook,
// then what the account has bought. The state becomes LogIn without waiting for the write;
// OnWholeWritten moves it to Connect once the save has arrived.
void NetworkManager::RequestCreateDatabase()
{
    _saveOwner = UserID();
    Player::Initialize();
    if (_settings.NewPlayer)
        _settings.NewPlayer();
    Player::SnapshotDataProperty().Purchasing().RestoreEntitlements();
    ForceCommitData(nullptr);
    RequestPublicMessage();
    ConnectState = eLoginState::LogIn;
}

bool NetworkManager::IsReadyServerData() const
{
    return Player::SnapshotDataProperty().HasData() && Player::SnapshotDataProperty().HasModules();
}

// Asks only for messages with an index above the highest one the save has seen, so the index must
// be current before the query is made.
void NetworkManager::RequestPublicMessage()
{
    if (!IsReadyServerData())
        return;
    _services.Store->QueryGreater(
        kPublicMessage, "Index", Player::Data().PublicMesssageIndex(),
        Guarded([this](services::DocumentStore::Query query) { OnPublicMessages(std::move(query)); }));
}

// Adds the new messages and then moves the save's index to the highest one met. If S has been seen
// and the answer holds an expired S+1 and a valid S+2, only S+2 is added and the index becomes
// S+2. A failed query changes nothing, so the same messages are asked for next time.
void NetworkManager::OnPublicMessages(services::DocumentStore::Query query)
{
    if (query.status != Status::Ok)
    {
        engine::Log::Warning("public mail not fetched: {}", query.error);
        return;
    }
    for (const std::string& skipped : query.skipped)
        engine::Log::Warning("public mail skipped: {}", skipped);
    if (query.documents.empty() || !IsReadyServerData())
        return;
    SnapshotData& data = Player::Data();
    std::int64_t highest = data.PublicMesssageIndex();
    const DateTime now = Now();
    for (const Json& document : query.documents)
    {
        // The try is inside the loop, so a document that cannot be parsed costs only itself and
        // the others are still handled.
        try
        {
            const CloudMessage message = CloudMessage::FromDocument(document);
            // Only mail above what the save has seen: a query answered twice adds nothing twice.
            if (message.Index <= data.PublicMesssageIndex())
                continue;
            // Raised before the checks below, so that expired and skipped messages are not fetched
            // again with each query.
            highest = std::max(highest, message.Index);
            if (PlayerCloudMessage::IsGameMessageIndex(message.Index))
                engine::Log::Warning("public mail {} skipped: indexes up to {} are the game's own mails",
                                     message.Index, PlayerCloudMessage::LastGameMessageIndex);
            else if (message.ValidDate > now)
                Player::SnapshotDataProperty().CloudMessage().AddCloudMessage(message);
        }
        catch (const std::exception& e)
        {
            engine::Log::Warning("public mail skipped: {}", e.what());
        }
    }
    // Written after the loop: the comparison inside uses the old index, which makes the order of
    // the documents irrelevant.
    data.SetPublicMesssageIndex(highest);
}

// ---- commits --------------------------------------------------------------------------------------

bool NetworkManager::MayWrite() const
{
    // Asked by UploadDatabase, ForceCommitData and the whole-record retry. IgnoreCommit is the
    // passing block of a link or deletion, _commitStopped the one that lasts until a user or save
    // is established again.
    return !IgnoreCommit && !_commitStopped && _defaultUser.has_value() && IsReadyServerData();
}

// Doubles the caller's back-off up to the maximum. With a first delay of 2 s and a maximum of 20 s
// the delays are 2, 4, 8, 16, 20, 20. A successful write puts the back-off to 0, which starts the
// row over.
double NetworkManager::NextRetryDelay(double& current) const
{
    current =
        current <= 0.0 ? _settings.RetryFirstSeconds : std::min(current * 2.0, _settings.RetryMaxSeconds);
    return current;
}

// Moves CommitDate forward within its own day. From 10:00:00 a write at 10:00:05 takes the clock's
// time; with the clock set back to 09:59 the stamp moves by one tick instead. A write at 00:01 the
// next day also adds one tick and so stays on the old day. If that tick would cross midnight, the
// date is left unchanged.
void NetworkManager::StampWrite()
{
    SnapshotData& data = Player::Data();
    const DateTime last = data.CommitDate();
    const DateTime now = Now();
    // The stamp stays on the day the record holds, so a rollover not yet run still sees the old day;
    // and it never stays or goes back: a purchase's grant mark is a stamp (see
    // PlayerPurchasing::GrantPaid), and one "(saved ...)" date names one save.
    if (DateOf(now) == DateOf(last) && now > last)
        data.SetCommitDate(now);
    else if (DateOf(last + TimeSpan{1}) == DateOf(last))
        data.SetCommitDate(last + TimeSpan{1});
}

// The earliest request wins. With 0.4 s left, a new request for 1 s changes nothing and one for 0
// s brings the upload forward, so frequent calls cannot put it off.
void NetworkManager::CommitPlayerData(float waitTime)
{
    if (_commitTime < 0.0f || waitTime < _commitTime)
        _commitTime = waitTime;
}

void NetworkManager::UploadDatabase()
{
    if (!MayWrite())
        return;
    // The set of the last upload is written over once the store and its answer have let go of it
    // (the store reads it before it answers); until then a new one is made.
    if (!_fieldSet || _fieldSet.use_count() > 1)
        _fieldSet = std::make_shared<Json>(Json::object());
    SnapshotDataProperty::ChangeSetFill fields(*_fieldSet);
    Player::SnapshotDataProperty().GetChangeParameters(fields);
    if (fields.Count() == 0)
        return;
    _fieldRetryPending = false;
    StampWrite();
    SnapshotDocument::WriteDateInto(fields.Next("CommitDate"), Player::Data().CommitDate());
    fields.Finish();
    ++_inFlight;
    // The store and the answer share the fields; neither changes them.
    std::shared_ptr<const Json> sent = _fieldSet;
    auto answer = Guarded(
        [this, sent, sentAt = engine::Time::realtimeSinceStartup()](Status status, const std::string& error)
        { OnFieldsWritten(*sent, status, error, sentAt); });
    _services.Store->Update(kUser, UserID(), std::move(sent), std::move(answer));
}

// Shared by all three kinds of write; each send raises _inFlight once and each answer lowers it
// once here.
void NetworkManager::OnWriteAnswered(Status status, const std::string& error, double sentAt)
{
    --_inFlight;
    if (status == Status::Ok)
    {
        _failuresInARow = 0;
        // Answers can arrive out of order: if the write sent at 12 s is answered before the one
        // sent at 10 s, the value stays 12.
        _savedAt = std::max(_savedAt.value_or(sentAt), sentAt);
        return;
    }
    // The test for equality shows the notice once per row of failures, at the moment the count
    // reaches the limit. A success sets the count to 0 and allows a new notice.
    if (++_failuresInARow != kFailuresBeforeNotice)
        return;
    engine::Log::Error("progress is not being saved: {} writes in a row failed, the last with: {}",
                       _failuresInARow, error);
    ToastMessageManager::Instance().ShowToastMessage(LocalizingManager::GetLocalizing(kNotSavedTextKey),
                                                     eToastLength::Long);
}

void NetworkManager::OnFieldsWritten(const Json& fields, Status status, const std::string& error,
                                     double sentAt)
{
    OnWriteAnswered(status, error, sentAt);
    if (status == Status::Ok)
    {
        _fieldBackoff = 0.0;
        // Only the names that were in this upload are cleared; a field that failed in another one
        // stays listed as unsaved.
        for (const auto& [name, value] : fields.items())
            _unsavedFields.erase(name);
        OnCommitted.Raise(false, fields);
        return;
    }
    engine::Log::Warning("field upload failed ({}): {}", services::DocumentStore::StatusName(status), error);
    // After a stop the fields are not put back, as they may belong to a user who is no longer
    // current.
    if (_commitStopped || !IsReadyServerData())
        return;
    // CommitDate is left out because it is not progress: each upload makes it anew.
    for (const auto& [name, value] : fields.items())
        if (name != "CommitDate")
            _unsavedFields.insert(name);
    // Back into the change set, so the fields go out with the retry.
    Player::SnapshotDataProperty().RestoreChangeParameters(fields);
    _fieldRetryPending = true;
    _fieldRetryIn = NextRetryDelay(_fieldBackoff);
}

// When writing is not allowed the call does nothing, and onCompleted is not called. Otherwise the
// completion waits in the list until a whole-record write succeeds, over as many retries as that
// takes.
void NetworkManager::ForceCommitData(std::function<void(bool written)> onCompleted)
{
    if (!MayWrite())
        return;
    if (onCompleted)
        _forceCompletions.push_back(std::move(onCompleted));
    if (_forcePending)
        return; // the retry already waiting sends the record as it is then
    SendWholeRecord();
}

// Sends the record as it is at this moment. Completions that join after the move wait for the next
// send, since this body may lack their changes.
void NetworkManager::SendWholeRecord()
{
    _forceRetryIn = 0.0;
    ++_inFlight;
    // Each send answers the completions whose changes it carries.
    auto owed = std::move(_forceCompletions);
    // A moved-from vector has no promised content, so it is cleared before new completions are
    // added.
    _forceCompletions.clear();
    StampWrite();
    auto body = std::make_shared<const Json>(SnapshotDocument::Write(Player::Data()));
    _services.Store->Set(
        kUser, UserID(), body,
        Guarded([this, body, owed = std::move(owed), sentAt = engine::Time::realtimeSinceStartup()](
                    Status status, const std::string& error) mutable
                { OnWholeWritten(*body, status, error, std::move(owed), sentAt); }));
}

void NetworkManager::OnWholeWritten(const Json& body, Status status, const std::string& error,
                                    std::vector<std::function<void(bool)>> owed, double sentAt)
{
    OnWriteAnswered(status, error, sentAt);
    if (status != Status::Ok)
    {
        engine::Log::Warning("save write failed ({}): {}", services::DocumentStore::StatusName(status),
                             error);
        // After a stop there is no retry, and the owed completions end here without a call.
        if (_commitStopped)
            return;
        // Sent again after a back-off; the completions wait for that write.
        for (auto& completion : owed)
            _forceCompletions.push_back(std::move(completion));
        // While this is set, ForceCommitData only adds its completion, so many requests during an
        // outage become one write.
        _forcePending = true;
        _forceRetryIn = NextRetryDelay(_forceBackoff);
        return;
    }
    _forceBackoff = 0.0;
    // The whole record carries every field as it was when sent, the failed ones among them.
    _unsavedFields.clear();
    // A written save brings a new player from LogIn to Connect. Failed is left alone, so a late
    // answer cannot hide a failed load.
    if (ConnectState != eLoginState::Failed)
        ConnectState = eLoginState::Connect;
    // Listeners are told before the completions run; true marks a whole record, and
    // OnFieldsWritten passes false for single fields.
    OnCommitted.Raise(true, body);
    for (auto& completion : owed)
        completion(true);
}

// ---- frame, focus and quit -------------------------------------------------------------------------

void NetworkManager::Update()
{
    if (_signInTimeout && engine::Time::realtimeSinceStartup() >= _signInDeadline)
    {
        // Taken out of the member before the call, so it runs once even if the callback starts
        // another sign-in.
        auto timeout = std::move(_signInTimeout);
        _signInTimeout = nullptr;
        timeout();
    }
    const float delta = engine::Time::deltaTime();
    // Counts a scheduled upload down. A wait of 1.0 with frames of 0.4 s goes 0.6, 0.2, -0.2 and
    // is sent in the third frame.
    if (_commitTime >= 0.0f)
    {
        _commitTime -= delta;
        if (_commitTime < 0.0f)
        {
            _commitTime = -1.0f;
            UploadDatabase();
        }
    }
    // UploadDatabase clears the flag when it sends. If writing is blocked the retry stays due and
    // is tried each frame until the block ends.
    if (_fieldRetryPending)
    {
        _fieldRetryIn -= delta;
        if (_fieldRetryIn <= 0.0)
            UploadDatabase();
    }
    if (_forcePending)
    {
        _forceRetryIn -= delta;
        if (_forceRetryIn <= 0.0 && MayWrite())
        {
            // Cleared before the send, because a failed answer sets it again.
            _forcePending = false;
            SendWholeRecord();
        }
    }
    if (ConnectState == eLoginState::Connect)
    {
        // The online timers of the save (blessings, the reward box) run only while connected.
        if (IsReadyServerData())
            Player::SnapshotDataProperty().OnConnectedUpdate(delta);
        OnConnectedUpdateEvent.Raise();
    }
    // Runs whenever a save is in the model, also when the state is not Connect.
    if (IsReadyServerData())
        _onUpdatePlayer.Raise();
}

void NetworkManager::OnApplicationFocus(bool focus)
{
    // Losing the focus may be the last chance to write, as a platform can end an app in the
    // background. UploadDatabase still asks MayWrite itself.
    if (!focus && _defaultUser && IsReadyServerData())
        UploadDatabase();
}

void NetworkManager::OnApplicationQuit()
{
    if (_defaultUser && IsReadyServerData())
        UploadDatabase();
}

// Sends what waits for a retry and then gives the answers up to budget to arrive. True means that
// nothing is left to save.
bool NetworkManager::FlushForQuit(std::chrono::milliseconds budget)
{
    // The retries waiting go now: there is no later for them.
    if (_fieldRetryPending)
        UploadDatabase();
    if (_forcePending && MayWrite())
    {
        _forcePending = false;
        SendWholeRecord();
    }
    // A steady clock keeps the budget right even if the device time is changed meanwhile.
    const auto end = std::chrono::steady_clock::now() + budget;
    while (_inFlight > 0 && std::chrono::steady_clock::now() < end)
    {
        // No frames run during this loop, so it drains the dispatcher itself to let the answers
        // through and lower _inFlight. It belongs on the main thread, where those callbacks expect
        // to run.
        if (engine::MainThreadDispatcher::Shared().Drain() == 0)
            std::this_thread::yield();
    }
    return !HasPendingWork();
}

// Puts into words what is still unsaved, or returns an empty string when nothing is. One
// unanswered write and one failed field "Gold" give "1 write that did not answer and 1 changed
// field (Gold)".
std::string NetworkManager::UnsavedText() const
{
    const auto count = [](std::size_t n, const char* noun)
    { return fmt::format("{} {}{}", n, noun, n == 1 ? "" : "s"); };
    std::vector<std::string> parts;
    if (_inFlight > 0)
        parts.push_back(count(static_cast<std::size_t>(_inFlight), "write") + " that did not answer");
    if (!_unsavedFields.empty())
    {
        std::string names;
        int listed = 0;
        for (const std::string& name : _unsavedFields)
        {
            // At most five names are listed: with seven fields the text ends in "and 2 more".
            if (listed == 5)
            {
                names += fmt::format(" and {} more", _unsavedFields.size() - 5);
                break;
            }
            names += (listed++ == 0 ? "" : ", ") + name;
        }
        parts.push_back(fmt::format("{} ({})", count(_unsavedFields.size(), "changed field"), names));
    }
    if (_forcePending)
        parts.push_back("the whole record");
    if (parts.empty())
        return {};
    std::string what = parts[0];
    // The last part is joined with "and", the ones before it with commas, so three parts read "a,
    // b and c".
    for (std::size_t i = 1; i < parts.size(); ++i)
        what += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
    if (!_savedAt)
        return fmt::format("progress is not saved: {}; no write reached the save in this run", what);
    // Whole seconds, rounded down: 125.8 s since the last save becomes 125 and reads as 2 min 5 s.
    const auto seconds =
        static_cast<std::int64_t>(std::floor(engine::Time::realtimeSinceStartup() - *_savedAt));
    return fmt::format(
        "progress is not saved: {}; the last write that reached the save was sent {} min {} s of play ago",
        what, seconds / 60, seconds % 60);
}
