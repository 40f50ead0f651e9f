/*
 * Owns the local content, analytics, ad and notification services of a run and hands them to the
 * game's managers. Open builds them and must succeed before any of the start methods, which
 * dereference what it made. BeginContent hooks the content into the loader and writes a report
 * line once loading reaches its Initialize state. Analytics and ads share one source of identity,
 * UserId, which is worked out anew at each call, so a change of consent takes effect when the
 * managers refresh it.
 */
#include "app/EngagementSession.h"

#include "core/AddressablesSystem.h"
#include "core/RuntimePreference.h"
#include "core/TimeManager.h"
#include "data/CharacterTable.h"
#include "data/LocalizingManager.h"
#include "data/loader/DataManager.h"
#include "engine/Behaviour.h"
#include "engine/BoundedFile.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "flow/AdMobManager.h"
#include "flow/AnalyticsManager.h"
#include "flow/NetworkManager.h"
#include "flow/NotificationsManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "services/local/JsonLinesAnalytics.h"
#include "services/local/LocalContentDelivery.h"
#include "services/local/PrivateFile.h"
#include "services/local/RecordedNotifications.h"
#include "services/local/RunConfig.h"
#include "services/local/SecureRandom.h"
#include "services/local/SimulatedAdProvider.h"

#include <chrono>
#include <fmt/format.h>
#include <optional>

namespace app
{

namespace
{
// Carries the content start-up routine.
class ContentLoaderHost : public engine::Behaviour
{
};

constexpr const char* kPseudonymSaltFile = "pseudonym.key";
// A salt is one line of 32 characters; a larger file is not one.
constexpr std::size_t kMaxSaltFileBytes = 4096;

// This install's secret salt of the pseudonymous ids, made once; none with `error` when the file
// is refused (another user's) or cannot be written.
std::optional<std::string> SaltOf(const std::filesystem::path& file, std::string& error)
{
    // Tells two empty results apart: with a message the read was refused and the start fails;
    // without one there is no stored salt, and a new one is made.
    std::string readError;
    const auto stored = services::PrivateFile::Read(file, readError);
    if (!readError.empty())
    {
        error = std::move(readError);
        return std::nullopt;
    }
    if (stored)
    {
        // Cuts off the newline written below, so the salt read back equals the one returned on the
        // first run; a different string would change the player's pseudonymous id. A file without
        // a newline is taken whole.
        const std::string salt = stored->substr(0, stored->find('\n'));
        // New salts have 32 characters but 16 are enough to keep a stored one. A shorter line,
        // such as that of an empty file, is replaced, and ids made with the old salt no longer
        // match.
        if (salt.size() >= 16)
            return salt;
    }
    std::string salt = services::SecureRandom::Id(32);
    if (!services::PrivateFile::Write(file, salt + '\n', error))
        return std::nullopt;
    return salt;
}
} // namespace

EngagementSession::EngagementSession() = default;

EngagementSession::~EngagementSession()
{
    // The loader was given a raw pointer to content_, which dies with this session, so it is
    // detached first.
    DataManager::Addressables().AttachContent(nullptr);
    if (host_)
        engine::GameObject::DestroyImmediate(host_);
}

bool EngagementSession::Open(const std::filesystem::path& dataFolder, const services::RunConfig& config,
                             std::string& error)
{
    // Kept as a copy because BeginContent and StartAds read it long after Open has returned.
    config_ = config.engagement;
    dataFolder_ = dataFolder;
    using services::ServiceConfig;
    content_ = services::LocalContentDelivery::Open(
        engine::Resources::Root(), ServiceConfig::Resolve(dataFolder, config_.content.cacheFolder),
        config_.content, error);
    if (!content_)
        return false;
    analytics_ = std::make_unique<services::JsonLinesAnalytics>(
        config_.analytics,
        services::JsonLinesAnalytics::FileSink(ServiceConfig::Resolve(dataFolder, config_.analytics.file)),
        [] {
            // Asked at each call, so events carry the game's UTC time in whole seconds; floor
            // turns 12.9 into 12.
            return std::chrono::floor<std::chrono::seconds>(TimeManager::UtcNow().time_since_epoch()).count();
        });
    ads_ = std::make_unique<services::SimulatedAdProvider>(config_.ads, adPresenter_);
    notifications_ = std::make_unique<services::RecordedNotifications>(
        ServiceConfig::Resolve(dataFolder, config_.notifications.scheduleFile),
        ServiceConfig::Resolve(dataFolder, config_.notifications.pushFile), config_.notifications);
    // Comes last, so a failure here leaves the other services built but pseudonym_ null. After a
    // false result the session must not be started, as UserId would dereference it.
    const auto salt = SaltOf(dataFolder / kPseudonymSaltFile, error);
    if (!salt)
        return false;
    pseudonym_ = std::make_unique<PseudonymousId>(*salt);
    return true;
}

void EngagementSession::BeginContent(engine::Behaviour& host)
{
    AddressablesSystem& loader = DataManager::Addressables();
    loader.AttachContent(content_.get());
    std::vector<std::string> keys;
    // Without a character table the key list stays empty and the content start-up still runs.
    if (const auto* characters = DataManager::Find<CharacterTable>())
        for (const auto& [index, row] : characters->GetDataDic())
            keys.push_back(row.SpineUIKey);
    // A steady clock, so a change of the system time during loading cannot distort the reported
    // duration.
    contentStarted_ = std::chrono::steady_clock::now();
    loader.Initialize(host, std::move(keys),
                      {config_.content.checkAttempts, config_.content.stepTimeoutSeconds});
    contentDone_ = loader.OnStateChange.Connect(
        [this](AddressablesSystem::eState state)
        {
            // Other states pass by without a report; the connection stays until Initialize
            // arrives.
            if (state != AddressablesSystem::eState::Initialize)
                return;
            const AddressablesSystem& done = DataManager::Addressables();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - contentStarted_)
                    .count();
            // The notice follows after a semicolon only when there is one: "... checked in 120 ms"
            // or "... checked in 120 ms; notice".
            contentText_ =
                fmt::format("content: catalogue version {} loaded and checked in {:.0f} ms{}{}",
                            content_->CatalogVersion(), ms, done.Notice().empty() ? "" : "; ", done.Notice());
            // One report per load. Disconnecting comes last because it may release this handler,
            // and with it the captured pointer.
            contentDone_.Disconnect();
        });
}

std::string EngagementSession::UserId() const
{
    // Consent is the local preference, or the save's record of it; a service may ask before the
    // save is loaded (its answer comes while the title still signs in).
    const bool consented = RuntimePreference::Preference().ConsentedGDPR ||
                           (Player::SnapshotDataProperty().HasData() && Player::Data().Consented());
    // An empty id stands for an unknown player. It is returned without consent, and also while no
    // NetworkManager exists to name the account.
    if (!consented || !NetworkManager::HasInstance())
        return {};
    // Services get the salted form of the account id, not the id itself.
    return pseudonym_->Of(NetworkManager::Instance().UserID());
}

void EngagementSession::StartAnalytics()
{
    // Passes a function, not an id, so that RefreshUserId can pick up a later consent. It captures
    // this session, which must be alive whenever it is called.
    AnalyticsManager::Instance().Start(*analytics_, [this] { return UserId(); });
}

void EngagementSession::StartAds()
{
    AdMobManager::Settings ads;
    // Ads switched off start no SDK, as a build without ads does.
    ads.SdkKey = config_.ads.enabled ? config_.ads.sdkKey : std::string{};
    ads.UnitId = config_.ads.unitId;
    ads.ShowTimeoutSeconds = config_.ads.showTimeoutSeconds;
    ads.UserId = [this] { return UserId(); };
    AdMobManager::Instance().Start(*ads_, std::move(ads));
}

void EngagementSession::StartNotifications()
{
    NotificationsManager::Settings notices;
    // The language is fixed at this point, whereas the permission below is looked up at each call
    // and follows the player's setting.
    notices.Language = LocalizingManager::GetCurrentLanguage();
    notices.NoticeAllowed = [] { return RuntimePreference::Preference().Notice; };
    // The same object is passed twice because it fills both roles the manager asks for.
    NotificationsManager::Instance().Start(*notifications_, *notifications_, std::move(notices));
    // A consent given (or withdrawn) during play reaches the services now, not at the next start.
    consent_ = Player::SnapshotDataProperty().OnConsentChanged.Connect(
        [](bool)
        {
            AnalyticsManager::Instance().RefreshUserId();
            AdMobManager::Instance().RefreshUserId();
        });
}

} // namespace app
