#pragma once

#include "core/DateTime.h"
#include "core/TSingletonMono.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "flow/FlowEnums.h"
#include "player/NetworkLink.h"
#include "services/AuthService.h"
#include "services/DocumentStore.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace services
{
class GameServicesClient;
}

// The one manager of the player's online identity and cloud save: who is signed in, loading the
// save at start or creating it for a new player, and committing changes field by field (coalesced
// by a short countdown) or as the whole record. A read that failed is never followed by a write,
// so a passing fault cannot overwrite a good save; a failed write is retried with back-off, and
// after a few failures in a row the player is told that progress is not being saved.
class NetworkManager : public TSingletonMono<NetworkManager>, public NetworkLink
{
public:
    struct Services
    {
        services::AuthService* Auth = nullptr;
        services::DocumentStore* Store = nullptr;
        services::GameServicesClient* GameServices = nullptr;
    };
    struct Settings
    {
        double RetryFirstSeconds = 1.0;
        double RetryMaxSeconds = 30.0;
        // Engine seconds a game-services sign-in or a save read may take before it counts as failed.
        double SignInTimeoutSeconds = 10.0;
        double LoadTimeoutSeconds = 15.0;
        // How far a save's CommitDate may lie ahead of the device clock (clock drift between devices).
        double CommitDateToleranceSeconds = 300.0;
        // Ends the app after an account change (loading another save, deleting the account); tests
        // record it.
        std::function<void()> Quit;
        // Given to a brand-new player before the record's first write; none in a game (a screen
        // preview gives its played save).
        std::function<void()> NewPlayer;
        // A save that was read is shown as it is and nothing of this run is written over it (a
        // screen preview of a folder's own player).
        bool KeepReadSave = false;
    };

    // Wires the services; called once by the app before the first use.
    void Setup(Services services, Settings settings);

    // ---- identity ----
    bool IsExistUser() const { return _defaultUser.has_value(); }
    const std::string& UserID() const;
    // The player whose save is playing: its payments and coupon claims are theirs. None while no
    // save is loaded and while the account changes (a link or a deletion under way), so that
    // nothing is paid for or claimed meanwhile.
    std::string SaveOwnerID() const;
    // The same of the manager in place; none without one.
    static std::string CurrentSaveOwnerID();
    // A link or a deletion is under way.
    bool IsAccountChanging() const { return _linking || _deleting; }
    int SignProvider = static_cast<int>(eSignProvider::None);
    bool HasProvider(eSignProvider provider) const
    {
        return (SignProvider & static_cast<int>(provider)) != 0;
    }
    eLoginState ConnectState = eLoginState::Standby;
    eNetworkExceptionCode CurrentExceptionCode() const { return _currentExceptionCode; }
    // While set, no save write of any kind is sent.
    bool IgnoreCommit = false;
    // Writes stop after a failed read, a sign-out or a deletion, until the save of the current user
    // is read or a sign-in makes another user current.
    bool IsCommitStopped() const { return _commitStopped; }
    void SetSceneState(eSceneState state) { _sceneState = state; }

    void ProviderCheck();
    // A new guest account and its new save.
    void GenerateAnnoymously();
    // The game-services sign-in; `onProcessEnd(complete, failed)`, also after its time-out.
    void ConnectGoogle(std::function<void(bool complete, bool failed)> onProcessEnd);
    void SignInGoogleOnFirestore(const std::string& idToken, std::function<void(bool ok)> onCompleted);
    // ConnectGoogle, then the cloud sign-in with its token. Ends with `ok` telling whether a
    // game-services user is now the cloud user.
    engine::Routine SignInPlatformOnFirestore(bool& ok);
    // The title's game-services login when no user is remembered.
    engine::Routine PlatformLogIn();
    // Reads the current user's save into the provider snapshot.
    void RequestProviderDatabase();
    bool IsExistProviderData() const { return _providerDataSnapshot.has_value(); }
    const std::optional<services::DocumentStore::Json>& GetProviderSnapshot() const
    {
        return _providerDataSnapshot;
    }
    // Ties the guest to the game-services account, on this manager, once at a time: false when a
    // link or a deletion runs already, an account is tied or nobody is signed in. The guest's uid
    // stays when the account is new to the game. When the account belongs to another user with a
    // save, `choose` is asked once and the link waits for ChooseLink; until then nothing is
    // uploaded and the remembered user stays the guest. Whichever save the player keeps or loads,
    // the game goes on as the account, and what the guest paid for (and the coupons it claimed)
    // goes with it. Uploads go on however the link ends.
    bool StartLink(std::function<void()> choose);
    engine::Routine LinkAccount(std::function<void()> choose);
    void ChooseLink(eLinkChoice choice) { _linkChoice = choice; }
    // The player left the link's screen: the link ends as a Cancel would, at its next step; a
    // choice made before stands.
    void LeaveLink();
    bool IsLinking() const { return _linking; }
    // Signs out everywhere; no commit is sent for the rest of the run.
    void SignOut();
    // Deletes the save and the user together, with uploads off meanwhile; on success signs out and
    // quits, a failure is shown and the save kept, and `onEnded` tells which. Refused (ended as a
    // failure) while a link is under way.
    void DeleteUser(std::function<void(bool deleted)> onEnded = nullptr);
    // Raised when a link ends, whichever way.
    engine::Event<> OnConnectSignProviderEvent;
    // The notices of a link that did not happen and of a failed deletion, and the toast of a link
    // that did.
    static constexpr int kLinkCancelledKey = 39501;
    static constexpr int kLinkFailedKey = 39502;
    static constexpr int kLinkReadFailedKey = 39503;
    static constexpr int kDeleteFailedKey = 39504;
    static constexpr int kLinkedKey = 39507;

    // ---- the save ----
    // The load of the save at start: ends with IsLoad set, or ConnectState Failed.
    engine::Routine IEInitAuth();
    void RequestAuthority();
    void GeneratePlayer();
    void RequestCreateDatabase();
    bool IsReadyServerData() const;

    // NetworkLink
    void CommitPlayerData(float waitTime) override;
    void ForceCommitData(std::function<void(bool written)> onCompleted) override;
    // Sends the whole record once, without retries, and tells whether it reached the save.
    void WriteWholeOnce(std::function<void(bool written)> onEnded);
    void RequestPublicMessage() override;
    engine::Event<>& OnUpdatePlayerEvent() override { return _onUpdatePlayer; }
    eSceneState SceneState() const override { return _sceneState; }

    // Sends the changed fields now.
    void UploadDatabase();
    // Writes that have been sent and not yet answered.
    int WritesInFlight() const { return _inFlight; }
    bool HasPendingWork() const { return _inFlight > 0 || _forcePending || _fieldRetryPending; }
    // Raised each frame while the save is connected.
    engine::Event<> OnConnectedUpdateEvent;
    // After each write that reached the document: whole (true) or fields (false), and what it wrote.
    engine::Event<bool, const services::DocumentStore::Json&> OnCommitted;

    // The quit-time upload: the changed fields and any write waiting for its retry are sent and the
    // answers drained from the main thread's queue, for at most `budget` of wall time. False when
    // something stayed unanswered or failed.
    bool FlushForQuit(std::chrono::milliseconds budget);
    // What of the player's progress has not reached the save; empty when nothing.
    std::string UnsavedText() const;
    // Failed writes in a row after which the player is told that progress is not being saved.
    static constexpr int kFailuresBeforeNotice = 3;
    // The localisation key of that notice.
    static constexpr int kNotSavedTextKey = 517;

    ~NetworkManager() override;

protected:
    void OnInitialize() override {}
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

private:
    using Json = services::DocumentStore::Json;
    using Status = services::DocumentStore::Status;

    void OnPlayerRead(const std::string& uid, services::DocumentStore::Read read);
    void OnPublicMessages(services::DocumentStore::Query query);
    void SendWholeRecord();
    void OnWholeWritten(const Json& body, Status status, const std::string& error,
                        std::vector<std::function<void(bool)>> owed, double sentAt);
    void OnFieldsWritten(const Json& fields, Status status, const std::string& error, double sentAt);
    // Every write's answer: counts the failures in a row and tells the player at the notice's count.
    void OnWriteAnswered(Status status, const std::string& error, double sentAt);
    engine::Routine DeleteWhenWritten(std::function<void(bool deleted)> onEnded);
    // What was paid for or claimed and never reached the save is granted; the save's one-time
    // purchases are made to match the store's ledger. After a load, and after a link that goes on
    // as another account.
    void RestoreWhatWasPaid();
    // The player goes on as the visited account, with what it paid for and claimed as `guest`, in
    // one step with the remembered user: once the save to go on with is certain.
    engine::Routine GoOnAsAccount(std::string guest, bool keepGuestSave, bool& moved);
    // A sign-in made `user` the current one.
    void AdoptUser(const services::AuthService::User& user);
    void StopCommits(const char* why);
    bool MayWrite() const;
    // Moves the record's stamp above the last write's; every write calls it just before it is sent.
    void StampWrite();
    double NextRetryDelay(double& current) const;
    DateTime Now() const;
    void Quit();
    // A handler that does nothing once this manager is gone.
    template <typename F>
    auto Guarded(F f);

    Services _services;
    Settings _settings;
    std::optional<services::AuthService::User> _defaultUser;
    eNetworkExceptionCode _currentExceptionCode = eNetworkExceptionCode::Canceled;
    eSceneState _sceneState = eSceneState::Title;
    std::optional<Json> _providerDataSnapshot;
    bool _providerReadFailed = false;
    bool _commitStopped = false;
    float _commitTime = -1.0f;
    int _inFlight = 0;

    // A whole write that failed waits for its retry, with the completions it owes.
    bool _forcePending = false;
    double _forceRetryIn = 0.0;
    double _forceBackoff = 0.0;
    std::vector<std::function<void(bool)>> _forceCompletions;
    // The fields of the last upload, written over by the next one.
    std::shared_ptr<Json> _fieldSet;
    // Failed field uploads wait in the change set for their retry.
    bool _fieldRetryPending = false;
    double _fieldRetryIn = 0.0;
    double _fieldBackoff = 0.0;
    // The fields whose upload failed and that no write has carried since.
    std::set<std::string> _unsavedFields;
    int _failuresInARow = 0;
    // The engine time when the state the save holds was sent (or loaded); none before either.
    std::optional<double> _savedAt;

    // The game-services sign-in under way: its deadline and its failure report.
    double _signInDeadline = 0.0;
    std::function<void()> _signInTimeout;

    std::optional<eLinkChoice> _linkChoice;
    bool _linking = false;
    bool _linkLeft = false;
    bool _deleting = false;
    // Whose document the live record is.
    std::string _saveOwner;
    bool _requestDone = false;
    engine::Event<> _onUpdatePlayer;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
