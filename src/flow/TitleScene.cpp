/*
 * Runs the title from its first frame to the next scene as a chain of coroutines. IEStartTitle
 * loads the tables, plays the animation and waits for the consent; then it goes straight to
 * IEGenerateGameSystem, or ends at the sign-in buttons, whose handlers carry on through IELogin.
 * The system start-up goes step by step, and steps that can fail share WaitStep and ShowNotice,
 * which hand back Ready, Retry or Quit through a reference. Only when the last step is done does
 * _complete let a tap start IESceneChange, which destroys this object at its end.
 */
#include "flow/TitleScene.h"

#include "battle/actors/PartnerConditionCacher.h"
#include "battle/effects/EffectManager.h"
#include "battle/presentation/BackgroundManager.h"
#include "battle/presentation/CameraManager.h"
#include "battle/presentation/SoundManager.h"
#include "battle/presentation/eCameraFadeType.h"
#include "core/AddressablesSystem.h"
#include "core/CoroutineUtility.h"
#include "core/RuntimePreference.h"
#include "core/TimeManager.h"
#include "data/LocalizingManager.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "flow/AdMobManager.h"
#include "flow/AnalyticsManager.h"
#include "flow/ConnectionRecord.h"
#include "flow/ConsentPreference.h"
#include "flow/DeviceTimeCheck.h"
#include "flow/GameSceneSetup.h"
#include "flow/GuideManager.h"
#include "flow/LoadingPanelLink.h"
#include "flow/NetworkManager.h"
#include "flow/NotificationsManager.h"
#include "flow/NotifyGuestLogin.h"
#include "flow/OpeningNarration.h"
#include "flow/OpeningScene.h"
#include "flow/QuestManager.h"
#include "flow/SceneChild.h"
#include "flow/SceneUiLink.h"
#include "flow/StartupNotice.h"
#include "flow/TestScript.h"
#include "flow/TitleStartupLink.h"
#include "flow/VersionGate.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fmt/format.h>

namespace
{
using engine::Color;
using engine::Vector2;
using engine::Vector3;

// The time unit of the title animation: its lengths are fractions of this, so 0.5 of it is 0.6,
// and changing it stretches the whole sequence evenly.
constexpr float kBase = 1.2f;
// The logo's sweep of light: where it stands across the two graphics, from 0 to 1.
constexpr const char* kShineLocation = "_ShineLocation";
constexpr std::int32_t kNewVersionSound = 20003;
// "The game data does not load: {0}" with the defects.
constexpr std::int32_t kDataDefectKey = 9961;

// The device's local date as "yyyy-MM-dd".
std::string LocalDateText(DateTime utc)
{
    // to_time_t takes only the system clock's own time point, so the time is first cast to that
    // clock's precision.
    const std::time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(utc));
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124, 0 and 5 print as "2024-01-05". The zero
    // padding keeps the width fixed.
    return fmt::format("{:04}-{:02}-{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// Why the save load failed, for its notice.
std::string LoadFailureText(eNetworkExceptionCode code)
{
    // The text also works as the failure signal: WaitStep takes an empty string as "not failed",
    // so each code here needs a text that is not empty.
    switch (code)
    {
    case eNetworkExceptionCode::OverTime:
        return LocalizingManager::GetLocalizing(9620);
    case eNetworkExceptionCode::NotExist:
        return LocalizingManager::GetLocalizing(9621);
    case eNetworkExceptionCode::TimedOut:
        return LocalizingManager::GetLocalizing(9622);
    default:
        return LocalizingManager::GetLocalizing(9623);
    }
}

} // namespace

void TitleScene::Report(const std::string& line)
{
    engine::Log::Info("{}", line);
    if (_reporter)
        _reporter(line);
}

void TitleScene::StartScene()
{
    Report("scene TitleScene");
    // The link is optional throughout this class. Where it is missing, the step that needs it is
    // skipped or counted as done, so the title can run without the services behind it.
    if (_startup)
        _startup->SetupNetwork();
    NetworkManager::Instance().SetSceneState(eSceneState::Title);
    // IESceneChange runs on this object and goes on after the next scene has loaded, so the object
    // has to outlast the load.
    engine::GameObject::DontDestroyOnLoad(gameObject());
    InitReference();
    StartCoroutine(IEStartTitle(), "IEStartTitle");
}

void TitleScene::InitReference()
{
    engine::GameObject& root = gameObject();
    using engine::ui::Button;
    using engine::ui::Graphic;
    using engine::ui::Label;
    if (auto* scaler = root.GetComponent<engine::ui::CanvasScaler>())
        scaler->SetScaleFactor(CanvasScale());
    _openingUI = SceneChild::Get<OpeningNarration>(root, "OpeningUI");
    _consentPreference = SceneChild::Get<ConsentPreference>(root, "ConsentPreference");
    _versionText = SceneChild::Get<Label>(root, "Text_Version");
    _decoLeft = dynamic_cast<engine::RectTransform*>(&SceneChild::Object(root, "Img_DecoLeft")->transform());
    _decoRight =
        dynamic_cast<engine::RectTransform*>(&SceneChild::Object(root, "Img_DecoRight")->transform());
    _milaImg = dynamic_cast<engine::RectTransform*>(&SceneChild::Object(root, "Img_Mila")->transform());
    _roseImg = dynamic_cast<engine::RectTransform*>(&SceneChild::Object(root, "Img_Rose")->transform());
    _titleWord =
        dynamic_cast<engine::RectTransform*>(&SceneChild::Object(root, "Img_TitleWord")->transform());
    _sunShineImg = SceneChild::Get<Graphic>(root, "Img_Sunshine");
    _logoImg = SceneChild::Get<Graphic>(root, "Img_Logo");
    _TitleImg = SceneChild::Get<Graphic>(root, "Img_Logo/TitleLogo");
    _logo = SceneChild::Get<Graphic>(root, "Logo");
    _titleText = SceneChild::Get<Label>(root, "Img_Logo/Text_Title");
    // The background is not under the title's own root: it is looked up by name in the effect
    // canvas, and stays unset if either object is missing.
    if (engine::GameObject* effects = engine::GameObject::Find("EffectCanvas"))
        if (engine::GameObject* bg = SceneChild::Object(*effects, "BG"))
            _bg = &bg->transform();
    _panel = _loadingPanel;
    _sceneChangeEventButton = SceneChild::Get<Button>(root, "Btn_SceneChangeRect");
    if (_sceneChangeEventButton)
    {
        _sceneChangeEventButton->onClick.Add([this] { OnClickSceneChange(); });
        // Hidden until the start-up's last step shows it again.
        _sceneChangeEventButton->gameObject().SetActive(false);
    }
    _loginRect = SceneChild::Object(root, "LoginRect");
    _loginAnnounceText = SceneChild::Get<Label>(root, "LoginRect/Img_Announce/Text");
    _notifyGuestLoginRect = SceneChild::Get<NotifyGuestLogin>(root, "LoginRect/NotifyGuestLogin");
    if (_notifyGuestLoginRect)
    {
        _notifyGuestLoginRect->InitReference();
        // The guest button only opens this dialog; the sign-in itself starts from the dialog's
        // confirmation.
        _notifyGuestLoginRect->RegistConfirmAction([this] { OnGuestLoginConfirmed(); });
    }
    if (auto* google = SceneChild::Get<Button>(root, "LoginRect/GoogleRect/Btn_GoogleLogin"))
        google->onClick.Add([this] { OnPlatformLoginBtnPushed(); });
    if (auto* guest = SceneChild::Get<Button>(root, "LoginRect/GoogleRect/Btn_GuestLogin"))
        guest->onClick.Add([this] { OnGuestLoginBtnPushed(); });
    if (engine::GameObject* apple = SceneChild::Object(root, "LoginRect/AppleRect"))
        apple->SetActive(false);
    if (_loginRect)
        _loginRect->SetActive(false);
    _notifyNewVersionRect = SceneChild::Object(root, "NotifyNewVersionRect");
    if (_notifyNewVersionRect)
    {
        _notifyNewVersionRect->SetActive(false);
        if (auto* market = SceneChild::Get<Button>(*_notifyNewVersionRect, "Btn_Market"))
            market->onClick.Add(
                []
                {
                    // The handler needs no capture because the link is a static member, and it is
                    // read at the time of the click, not when the handler is added.
                    if (!_startup)
                        return;
                    _startup->OpenStorePage();
                    _startup->Quit();
                });
    }
    _notice = SceneChild::Get<StartupNotice>(root, "NotifyStartupRect");
    if (_notice)
    {
        _notice->InitReference();
        _notice->gameObject().SetActive(false);
    }
    if (_startup && _versionText)
        _versionText->SetText(_startup->AppVersion());
}

engine::Routine TitleScene::IEStartTitle()
{
    // Tables already in memory are kept, so the load runs only if the stage table is not found.
    // Defective data ends the title: whichever button is pressed on the notice, the routine asks
    // to quit and goes no further.
    if (!DataManager::Find<StageTable>())
    {
        const DataLoadReport report = DataManager::LoadTables();
        if (!report.Ok())
        {
            StepEnd end = StepEnd::Quit;
            co_await ShowNotice(LocalizingManager::GetLocalizing(kDataDefectKey, report.DefectText()), end);
            if (_startup)
                _startup->Quit();
            co_return;
        }
    }
    Report("start-up: DataManager");
    SoundManager::Instance().Initialize();
    CameraManager::Instance().FadeOff(true, eCameraFadeType::Blur, 2.0f, {});
    SoundManager::Instance().PlayMainMusicDependiongOnSceneState(eSceneState::Title);
    co_await DesignedWait(2.0);
    // The animation is awaited, so the consent and the sign-in come after it. The shine is only
    // started, because its loop has no end and awaiting it would hold the start-up for good.
    co_await IETitleAnimation();
    StartCoroutine(IEShineLogo(), "IEShineLogo");

    Report("start-up: RuntimePreference");
    if (_consentPreference)
    {
        // Set before Initialize, so the panel has its way out from the moment it is set up.
        _consentPreference->Quit = []
        {
            if (_startup)
                _startup->Quit();
        };
        _consentPreference->Initialize();
        if (!_consentPreference->Consented)
            Report("title: waiting for the consent");
        co_await engine::WaitUntil{[this] { return _consentPreference->Consented; }};
    }
    // Without a known user the routine ends here instead of waiting. The sign-in buttons start
    // IELogin, which calls IEGenerateGameSystem itself once the player is signed in.
    if (!NetworkManager::Instance().IsExistUser())
    {
        ShowLogin();
        co_return;
    }
    co_await IEGenerateGameSystem();
}

// Started lerps run side by side, while awaited ones hold back what follows. In designed time, the
// side pieces and the background start at 0, the sunshine and the first hop at 0.6, the second hop
// at 0.84 and the title word at 1.32. After that the logo and then its title fade in one after the
// other. A graphic that was not found is left out, but the fixed waits between the steps remain.
engine::Routine TitleScene::IETitleAnimation()
{
    const Color clear{1, 1, 1, 0};
    const Color white{1, 1, 1, 1};
    if (_titleText)
        _titleText->SetText(LocalizingManager::GetLocalizing(99999));
    if (_loginAnnounceText)
        _loginAnnounceText->SetText(LocalizingManager::GetLocalizing(512));
    using CU = CoroutineUtility;
    if (_logo)
        StartCoroutine(CU::UIColorLerp(*_logo, {0, 0, 0, 0}, white, kBase));
    const Vector3 one{1, 1, 1};
    if (_decoLeft)
    {
        StartCoroutine(CU::UIAnchoredPositionLerp(*_decoLeft, {0, 0}, {-509, 0}, kBase));
        StartCoroutine(CU::UIScaleLerp(*_decoLeft, one, {1.25f, 1.25f}, kBase));
    }
    if (_decoRight)
    {
        StartCoroutine(CU::UIAnchoredPositionLerp(*_decoRight, {0, 0}, {492, 0}, kBase));
        StartCoroutine(CU::UIScaleLerp(*_decoRight, one, {1.25f, 1.25f}, kBase));
    }
    if (_bg)
        StartCoroutine(CU::UIScaleLerp(*_bg, one, {1.25f, 1.25f}, kBase));
    co_await DesignedWait(kBase * 0.5f);
    if (_sunShineImg)
        StartCoroutine(CU::UIColorLerp(*_sunShineImg, clear, white, kBase * 0.5f));
    // The inner lerp begins where the outer one ends: up to y 30 in 0.3, then down to y 0 in
    // 0.036. The image keeps its x and lands at 0 whatever height it started from.
    const auto hop = [](engine::RectTransform& image)
    {
        const Vector2 at = image.anchoredPosition();
        return CU::UIAnchoredPositionLerp(
            image, at, {at.x, 30}, kBase * 0.25f,
            CU::UIAnchoredPositionLerp(image, {at.x, 30}, {at.x, 0}, kBase * 0.03f));
    };
    if (_milaImg)
        StartCoroutine(hop(*_milaImg));
    co_await DesignedWait(kBase * 0.2f);
    if (_roseImg)
        StartCoroutine(hop(*_roseImg));
    co_await DesignedWait(kBase * 0.4f);
    if (_titleWord)
    {
        const Vector2 at = _titleWord->anchoredPosition();
        co_await Designed(CU::UIAnchoredPositionLerp(
            *_titleWord, at, {at.x, -40}, kBase * 0.25f,
            CU::UIAnchoredPositionLerp(*_titleWord, {at.x, -40}, {at.x, -515}, kBase * 0.03f)));
    }
    if (_titleText)
    {
        // The label's own colour is the target but with alpha forced to 1, so a text laid out as
        // transparent still ends up visible.
        const Color own = _titleText->color();
        StartCoroutine(CU::UIColorLerp(*_titleText, {0, 0, 0, 0}, {own.r, own.g, own.b, 1}, kBase * 0.5f));
    }
    if (_logoImg)
        co_await Designed(CU::UIColorLerp(*_logoImg, clear, white, kBase * 0.5f));
    if (_TitleImg)
        co_await Designed(CU::UIColorLerp(*_TitleImg, clear, white, kBase * 0.5f));
}

engine::Routine TitleScene::IEShineLogo()
{
    for (;;)
    {
        // The light moves 2 per second, so a sweep from 0 to 1 takes half a second: at 60 frames
        // per second each frame adds about 0.033. Unscaled time keeps it moving when the game's
        // time scale is changed or zero.
        _shine += 2.0f * engine::Time::unscaledDeltaTime();
        const bool swept = _shine >= 1.0f;
        if (swept)
            _shine = 0.0f;
        for (engine::ui::Graphic* graphic : {_logoImg, _TitleImg})
            if (graphic)
                graphic->material().SetFloat(kShineLocation, _shine);
        // The position has just been written back as 0, so the logo rests in that state for 1.25
        // seconds before the next sweep.
        if (swept)
            co_await engine::WaitForSecondsRealtime{1.25};
        co_await engine::WaitForNextFrame{};
    }
}

void TitleScene::ShowLogin()
{
    Report("title: waiting for the sign-in choice");
    if (_loginRect)
        _loginRect->SetActive(true);
    // Frees the sign-in buttons again. This matters when the player comes back here after a failed
    // sign-in or a lost save, since both handlers ignore presses while the flag is set.
    _loggingIn = false;
}

void TitleScene::OnPlatformLoginBtnPushed()
{
    if (_loggingIn)
        return;
    _loggingIn = true;
    StartCoroutine(IELogin(true), "IELogin");
}

void TitleScene::OnGuestLoginBtnPushed()
{
    // The flag is only checked, not set: opening the dialog starts no sign-in, so the player can
    // still turn to the platform button.
    if (_notifyGuestLoginRect && !_loggingIn)
        _notifyGuestLoginRect->Enable();
}

void TitleScene::OnGuestLoginConfirmed()
{
    if (_notifyGuestLoginRect)
        _notifyGuestLoginRect->Disable();
    // Checked again because a platform sign-in may have begun while the dialog was open; two
    // sign-ins must not run together.
    if (_loggingIn)
        return;
    _loggingIn = true;
    StartCoroutine(IELogin(false), "IELogin");
}

engine::Routine TitleScene::IELogin(bool isPlatformLogin)
{
    NetworkManager& network = NetworkManager::Instance();
    if (_loginRect)
        _loginRect->SetActive(false);
    // A Failed state left by an earlier attempt could otherwise be taken for the result of this
    // one.
    network.ConnectState = eLoginState::Standby;
    if (isPlatformLogin)
        co_await network.PlatformLogIn();
    else
        network.GenerateAnnoymously();
    StepEnd end = StepEnd::Ready;
    // Connect counts as well as LogIn, so a connection that has already moved past the sign-in
    // does not keep the wait going.
    const std::function<bool()> signedIn = [&network]
    { return network.ConnectState == eLoginState::LogIn || network.ConnectState == eLoginState::Connect; };
    const std::function<std::string()> failed = [&network]
    {
        return network.ConnectState == eLoginState::Failed ? LocalizingManager::GetLocalizing(9624)
                                                           : std::string();
    };
    co_await WaitStep("sign-in", signedIn, failed, end);
    // The notice has already passed the request to quit on, so nothing more is done here. Retry
    // goes back to the buttons rather than repeating the same sign-in, which lets the player pick
    // the other way.
    if (end == StepEnd::Quit)
        co_return;
    if (end == StepEnd::Retry)
    {
        ShowLogin();
        co_return;
    }
    // A new save was made by the sign-in (a save found for the account is loaded by the start-up).
    _createdSave = Player::SnapshotDataProperty().HasData() && !network.IsExistProviderData();
    co_await IEGenerateGameSystem();
}

// The answer comes back through `end`, so the caller's variable has to live until this routine is
// done; the callers keep it in their own coroutine and await this one. Without a notice object
// there is nobody to ask, and the step ends as Quit at once.
engine::Routine TitleScene::ShowNotice(std::string text, StepEnd& end)
{
    engine::Log::Warning("start-up: {}", text);
    Report("title: notice: " + text);
    if (!_notice)
    {
        end = StepEnd::Quit;
        co_return;
    }
    _notice->Show(LocalizingManager::GetLocalizing(110), text);
    co_await engine::WaitUntil{[this] { return _notice->Chosen() != StartupNotice::Choice::None; }};
    end = _notice->Chosen() == StartupNotice::Choice::Retry ? StepEnd::Retry : StepEnd::Quit;
    // Callers that get Quit only have to stop, because the request is made here.
    if (end == StepEnd::Quit && _startup)
        _startup->Quit();
}

// Waits until `ready` holds, `failed` gives a reason or the time limit passes, and turns the last
// two into a notice. The arguments are taken by value because the routine is suspended between
// checks and needs its own copies. `end` is Ready unless the player answered a notice, and a step
// that is ready at once returns without a report.
engine::Routine TitleScene::WaitStep(std::string step, std::function<bool()> ready,
                                     std::function<std::string()> failed, StepEnd& end)
{
    end = StepEnd::Ready;
    if (ready())
        co_return;
    Report("start-up: waiting for " + step);
    const double deadline = engine::Time::realtimeSinceStartup() + _stepTimeout;
    std::string why;
    const std::function<bool()> over = [&]
    {
        // The order decides ties. A step that becomes ready on the frame of the deadline still
        // succeeds, and a reason given by the step itself is shown rather than the general timeout
        // text.
        if (ready())
            return true;
        // A step with no failure of its own passes an empty function, which must not be called;
        // such a step can only succeed or time out.
        if (failed)
            why = failed();
        if (why.empty() && engine::Time::realtimeSinceStartup() >= deadline)
            why = LocalizingManager::GetLocalizing(9625, step);
        return !why.empty();
    };
    co_await engine::WaitUntil{over};
    if (why.empty())
        co_return;
    co_await ShowNotice(why, end);
}

void TitleScene::SetLoadingState()
{
    // The handlers below use the panel without a check, so they are connected only when there is
    // one.
    if (!_panel)
        return;
    _panel->Show();
    AddressablesSystem& loader = DataManager::Addressables();
    _stateLink = loader.OnStateChange.Connect([this](AddressablesSystem::eState s) { _panel->OnState(s); });
    _progressLink =
        loader.OnStateValueChange.Connect([this](int done, int total) { _panel->OnProgress(done, total); });
}

engine::Routine TitleScene::IEGenerateGameSystem()
{
    // These three serve each waiting step in turn, so a step has to set both functions before it
    // waits. The macro's `continue` acts on the nearest loop, which is why each use sits in a `for
    // (;;)` of its own: Retry runs that step's body again, and the `break` after the macro leaves
    // it on Ready.
    StepEnd end = StepEnd::Ready;
    std::function<bool()> ready;
    std::function<std::string()> failed;
    // A step that waits ends the routine on quit, and starts again on retry.
#define TITLE_WAIT(name)                                                                                     \
    co_await WaitStep(name, ready, failed, end);                                                             \
    if (end == StepEnd::Quit)                                                                                \
        co_return;                                                                                           \
    if (end == StepEnd::Retry)                                                                               \
    continue

    // 1. analytics: its dependency check answers on a later frame, or the game goes on without it.
    Report("start-up: AnalyticsManager");
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.Initialize();
    if (_startup)
        _startup->StartAnalytics();
    {
        // Analytics gets half a second at most. Running out of time is no failure here: no notice
        // is shown and the start-up goes on.
        const double until = engine::Time::realtimeSinceStartup() + 0.5;
        co_await engine::WaitUntil{[&analytics, until] {
            return analytics.IsReady() || engine::Time::realtimeSinceStartup() >= until;
        }};
    }

    // 2. remote configuration, 3. the version gate.
    for (;;)
    {
        Report("start-up: RemoteConfig");
        bool answered = false;
        std::string error;
        if (_startup)
            _startup->FetchRemoteConfig(
                [&answered, &error](bool ok, const std::string& why)
                {
                    answered = true;
                    error = ok ? std::string() : (why.empty() ? std::string("failed") : why);
                    if (!ok)
                        engine::Log::Warning("Config fetch faulted Message: {}", error);
                });
        else
            answered = true;
        // An answer alone is not enough, it must also carry no error. That is why a failure
        // without a reason is stored as "failed": an empty text would make it look like a success.
        ready = [&answered, &error] { return answered && error.empty(); };
        failed = [&answered, &error] {
            return answered && !error.empty() ? LocalizingManager::GetLocalizing(9627, error) : std::string();
        };
        TITLE_WAIT("the remote configuration");
        break;
    }
    {
        const std::string remote =
            _startup ? _startup->RemoteString(std::string(VersionGate::RemoteKey(false))) : "";
        // The gate logs the required version it compares with; without one there is nothing to gate on.
        if (remote.empty())
            engine::Log::Info("Version: no required version configured");
        // The gate closes only when there is both a required version and a link to give the app's
        // own; otherwise the start-up goes on.
        if (_startup && !remote.empty() && !VersionGate::Passes(_startup->AppVersion(), remote))
        {
            Report("title: the app needs an update");
            if (_notifyNewVersionRect)
            {
                SceneChild::SetText(*_notifyNewVersionRect, "Text_Title",
                                    LocalizingManager::GetLocalizing(9612));
                SceneChild::SetText(*_notifyNewVersionRect, "Text_WarningText",
                                    LocalizingManager::GetLocalizing(9610));
                SceneChild::SetText(*_notifyNewVersionRect, "Btn_Market/Text",
                                    LocalizingManager::GetLocalizing(9611));
                SoundManager::Instance().PlaySFXMusic(kNewVersionSound);
                _notifyNewVersionRect->SetActive(true);
            }
            // There is no retry from here. The start-up stays unfinished, so _complete remains
            // false and the title cannot be tapped through; the market button opens the store page
            // and quits.
            co_return;
        }
    }
    // 4.
    analytics.BroadcastEnteredLoading();
    // 5. cameras; 6. the backend's server time is asked by the device-time check.
    Report("start-up: CameraManager");
    CameraManager::Instance().Initialize();
    co_await engine::WaitUntil{[] { return CameraManager::Instance().IsLoad; }};
    Report("start-up: BackendManager");
    // 7. the game clock and the device-time check.
    for (;;)
    {
        Report("start-up: TimeManager");
        TimeManager::Instance().Initialize();
        if (_startup)
            _startup->StartTimeCheck();
        // With no check instance the step passes at once. WaitStep asks this before `failed`, so
        // `failed` reads the instance only when there is one that is not ready yet.
        ready = [] { return !DeviceTimeCheck::HasInstance() || DeviceTimeCheck::Instance().Ready(); };
        failed = []
        {
            switch (DeviceTimeCheck::Instance().GetOutcome())
            {
            case DeviceTimeCheck::Outcome::ClockOff:
                return LocalizingManager::GetLocalizing(9626);
            case DeviceTimeCheck::Outcome::NoServer:
                return LocalizingManager::GetLocalizing(9630);
            // Any other outcome gives no reason, so the wait goes on until the time limit.
            default:
                return std::string();
            }
        };
        TITLE_WAIT("the device-time check");
        break;
    }
    // 8. content: its chain runs once per process, so a second pass (the sign-in choice again)
    // finds it loaded, and a retry waits on the chain still running.
    SetLoadingState();
    for (;;)
    {
        Report("start-up: AddressablesSystem");
        AddressablesSystem& loader = DataManager::Addressables();
        // With no link there is nothing to load the content, so it is marked as loaded.
        if (!_startup)
            loader.IsLoad = true;
        else if (!loader.IsLoad)
            _startup->StartContent(*this);
        ready = [&loader] { return loader.IsLoad; };
        // Cleared on purpose: the device-time check's function is still stored here and would
        // otherwise be asked about the content.
        failed = {};
        TITLE_WAIT("the content catalogue");
        loader.State(AddressablesSystem::eState::Initialize);
        break;
    }
    // 9 to 11.
    Report("start-up: EffectManager");
    DataManager::Addressables().State(AddressablesSystem::eState::Effect);
    EffectManager::Instance().Initialize();
    co_await engine::WaitUntil{[] { return EffectManager::Instance().IsLoad; }};
    Report("start-up: QuestManager");
    DataManager::Addressables().State(AddressablesSystem::eState::Quest);
    QuestManager::Instance().Initialize();
    co_await engine::WaitUntil{[] { return QuestManager::Instance().IsLoad; }};
    Report("start-up: BackgroundManager");
    DataManager::Addressables().State(AddressablesSystem::eState::Background);
    BackgroundManager::Instance().Initialize();
    co_await engine::WaitUntil{[] { return BackgroundManager::Instance().IsLoad; }};
    // 12. the cloud save.
    NetworkManager& network = NetworkManager::Instance();
    double saveRetrySeconds = kFirstSaveRetrySeconds;
    for (;;)
    {
        Report("start-up: NetworkManager");
        DataManager::Addressables().State(AddressablesSystem::eState::Network);
        // A save just made by the sign-in has nothing to be read from the backend, so it is marked
        // as loaded. Otherwise a read is requested on each pass until one has succeeded.
        if (_createdSave)
            network.IsLoad = true;
        else if (!network.IsLoad)
            network.RequestAuthority();
        // A loaded save is not enough: the connection must stand and the server's data must be
        // ready too, or the wait goes on.
        ready = [&network] {
            return network.IsLoad && network.ConnectState == eLoginState::Connect &&
                   network.IsReadyServerData();
        };
        failed = [&network]
        {
            return network.ConnectState == eLoginState::Failed
                       ? LoadFailureText(network.CurrentExceptionCode())
                       : std::string();
        };
        // Called without the macro because Retry does not simply repeat this step: it first has to
        // tell a missing save from a failed read, and then pause.
        co_await WaitStep("the save", ready, failed, end);
        if (end == StepEnd::Quit)
            co_return;
        if (end == StepEnd::Ready)
            break;
        if (network.CurrentExceptionCode() == eNetworkExceptionCode::NotExist)
        {
            // The account's save is gone (the load signed out of it): the sign-in choice again.
            ShowLogin();
            co_return;
        }
        // A save that did not load is read again after a pause that doubles with each failure: a
        // damaged one fails the same way every time, and each read takes the whole document.
        Report(fmt::format("start-up: waiting {:.0f} s before reading the save again", saveRetrySeconds));
        co_await engine::WaitForSecondsRealtime{saveRetrySeconds};
        // A first pause of n seconds is followed by 2n and 4n, up to the maximum. The value is
        // declared outside the loop, since setting it inside would start each retry from the first
        // pause again.
        saveRetrySeconds = std::min(saveRetrySeconds * 2.0, kMaxSaveRetrySeconds);
    }
    // True for a save that was loaded, false for one made by this sign-in.
    if (_startup)
        _startup->PlayerReady(!_createdSave);
    // 13, 14.
    Report("start-up: AdMobManager");
    DataManager::Addressables().State(AddressablesSystem::eState::AdMob);
    if (_startup)
        _startup->StartAds();
    Report("start-up: NotificationsManager");
    DataManager::Addressables().State(AddressablesSystem::eState::Notifications);
    if (_startup)
        _startup->StartNotifications();
    // 15. the consent, recorded in the save once.
    if (!RuntimePreference::Preference().ConsentedGDPR)
        Player::SnapshotDataProperty().ConsentedPrivacyPolicy();
    // 16. install attribution: ready at once.
    Report("start-up: AppsFlyer");
    DataManager::Addressables().State(AddressablesSystem::eState::AppsFlyer);
    // 17 to 19.
    if (_panel)
        _panel->Hide();
    if (_sceneChangeEventButton)
        _sceneChangeEventButton->gameObject().SetActive(true);
    ConnectionRecord::Record(Player::Data(), TimeManager::UtcNow());
    DataManager::Addressables().State(AddressablesSystem::eState::Complete);
    // Set last, because the tap handler checks it: a tap before this point is ignored.
    _complete = true;
    Report("title: waiting for the tap to start");
#undef TITLE_WAIT
}

void TitleScene::OnClickSceneChange()
{
    // _changing is not cleared again in this class, so a second tap cannot start a second scene
    // change.
    if (_changing || !_complete)
        return;
    _changing = true;
    if (_sceneChangeEventButton)
        _sceneChangeEventButton->gameObject().SetActive(false);
    SnapshotData& data = Player::Data();
    // The first-login mark is cleared only once the narration reports its end, so it still stands
    // while the narration is playing. By then the mark can no longer tell which scene comes next,
    // so the callback passes true itself.
    if (data.IsFirstLogin() && _openingUI)
    {
        data.SetJoinDate(LocalDateText(TimeManager::UtcNow()));
        AnalyticsManager::Instance().BroadcastEnteredNarration();
        SoundManager::Instance().PlayMainMusic(false, 1.0f, {3});
        Report("title: narration");
        _openingUI->Show(
            [this]
            {
                Player::Data().SetIsFirstLogin(false);
                StartCoroutine(IESceneChange(true), "IESceneChange");
            });
        return;
    }
    // Without a narration object a first login still leads to the opening scene. The mark is read
    // here and passed on, as IESceneChange clears it at its start.
    StartCoroutine(IESceneChange(data.IsFirstLogin()), "IESceneChange");
}

engine::Routine TitleScene::IESceneChange(bool isShowOpening)
{
    if (isShowOpening)
        Player::Data().SetIsFirstLogin(false);
    TestScript::SetTargetFrameRate(30);
    // Lives in the coroutine, which stays suspended on the wait below until the fade's callback
    // has written to it.
    bool covered = false;
    CameraManager::Instance().FadeOn(true, eCameraFadeType::Blur, 1.0f, [&covered] { covered = true; });
    co_await DesignedWaitUntil([&covered] { return covered; });
    for (std::int64_t condition = 0; condition < 4; ++condition)
        PartnerConditionCacher::OnPartenrSlotChanged(condition);
    // Switched off only now that the fade covers the screen, so the player does not see the title
    // vanish.
    if (auto* canvas = gameObject().GetComponent<engine::ui::Canvas>())
        canvas->SetEnabled(false);
    if (_ui)
        _ui->InitializeUI();
    co_await DesignedWait(1.0);
    // Set before the music call below, which is given no state here, unlike the one at the title's
    // start.
    NetworkManager::Instance().SetSceneState(isShowOpening ? eSceneState::Opening : eSceneState::Game);
    // The guide is started before the game scene loads, while Setup follows only after the load.
    if (!isShowOpening)
        if (GameSceneSetup* setup = GameSceneSetup::Current())
            setup->StartGuide();
    SoundManager::Instance().PlayMainMusicDependiongOnSceneState();
    auto load = LoadSceneAsync(isShowOpening ? eScene::OpeningScene : eScene::GameScene);
    // A load that gives no handle is treated as finished.
    while (load && !load->isDone())
        co_await engine::WaitForNextFrame{};
    if (isShowOpening)
    {
        Report("scene OpeningScene");
        // The lookup has to follow the load, since the object comes with the new scene. If it or
        // its component is missing, nothing is started.
        engine::GameObject* next = engine::GameObject::Find("OpeningScene");
        if (auto* opening = next ? next->GetComponent<OpeningScene>() : nullptr)
            opening->StartScene();
    }
    else
    {
        Report("scene GameScene");
        if (GameSceneSetup* setup = GameSceneSetup::Current())
            setup->Setup();
    }
    // Last, because this coroutine runs on the object. It was kept across scene loads, so it has
    // to be removed by hand.
    engine::GameObject::Destroy(&gameObject());
}
