/*
 * Runs the options panel: its children are bound once, and each press then flips a setting, opens
 * a layer or starts a single action such as a mail link or a clipboard copy. Enable copies the
 * live settings, and both ways of closing compare against that copy before anything is stored.
 * Layers open and close through SetSubUI, which keeps at most one open. The slide is stepped from
 * LateUpdate, so an animated close leaves the object active until the slide reports its end.
 */
#include "ui/screens/account/UOptionUI.h"

#include "battle/presentation/SoundManager.h"
#include "core/ClientConst.h"
#include "core/Platform.h"
#include "core/Utility.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/NetworkManager.h"
#include "flow/ToastMessageManager.h"
#include "player/Player.h"
#include "player/PreferenceLink.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SlideToggle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/framework/UrlOpener.h"
#include "ui/screens/content/ContentSupport.h"

namespace
{
constexpr std::int32_t kTitleKey = 190;
constexpr std::int32_t kUidCopiedKey = 189;
constexpr std::int32_t kMailAddressKey = 100001;
constexpr std::int32_t kMailSubjectKey = 100002;
constexpr std::int32_t kMailBodyKey = 100003;
constexpr std::int32_t kMailBodyEndKey = 100004;

struct Caption
{
    const char* path;
    std::int32_t key;
};
// The size is spelled out: more than 10 rows fail to compile, while fewer leave entries with a
// null path that OnRefresh would still hand to Require.
constexpr std::array<Caption, 10> kCaptions{{
    {"ToggleLayer/Text_BGM", 165},
    {"ToggleLayer/Text_SFX", 166},
    {"ToggleLayer/Text_Vibration", 167},
    {"ToggleLayer/Text_Notice", 168},
    {"ButtonLayer/Btn_Sign/Text", 169},
    {"ButtonLayer/Btn_Language/Text", 170},
    {"ButtonLayer/Btn_Coupon/Text", 171},
    {"ButtonLayer/Btn_SleepMode/Text", 172},
    {"ButtonLayer/Btn_Support/Text", 173},
    {"ButtonLayer/Btn_PrivacyPolicy/Text", 174},
}};

struct LayerRow
{
    UOptionUI::eSubUI value;
    const char* child;
};
// In the order they are set up.
constexpr std::array<LayerRow, 4> kLayers{{
    {UOptionUI::eSubUI::Coupon, UOptionUI::kCouponLayer},
    {UOptionUI::eSubUI::SignIn, UOptionUI::kSignInLayer},
    {UOptionUI::eSubUI::Language, UOptionUI::kLanguageLayer},
    {UOptionUI::eSubUI::SleepMode, UOptionUI::kSleepModeLayer},
}};

// Gives the live settings by reference, so a toggle's write through it changes them at once;
// assigning the result to _openedWith makes a separate copy.
RuntimePreference::Settings& Preference()
{
    return RuntimePreference::Preference();
}

// The sign-in the support mail names.
std::string ProviderName(const NetworkManager& network)
{
    const bool google = network.HasProvider(eSignProvider::Google);
    const bool apple = network.HasProvider(eSignProvider::Apple);
    // Both sign-ins can be linked at once, so this case is tested first; otherwise a player with
    // both would be named as Google alone.
    if (google && apple)
        return "Google, Apple";
    return google ? "Google" : apple ? "Apple" : "None";
}
} // namespace

void UOptionUI::InitReference()
{
    _slide.Bind(static_cast<engine::RectTransform&>(transform()));
    _titleText = &Require<engine::ui::Label>(kTitle);
    _uidText = &Require<engine::ui::Label>(kUid);
    _versionText = &Require<engine::ui::Label>(kVersion);
    struct ToggleRow
    {
        const char* path;
        SlideToggle** field;
        void (*flip)();
    };
    const std::array<ToggleRow, 4> toggles{{
        {kBgm, &_bgmToggle,
         []
         {
             // An existing SoundManager takes the press itself; without one the stored flag is
             // flipped here, so the switch works either way.
             if (SoundManager::HasInstance())
                 SoundManager::Instance().OnBGMMuteClicked();
             else
                 Preference().MuteMusic = !Preference().MuteMusic;
         }},
        {kSfx, &_sfxToggle,
         []
         {
             if (SoundManager::HasInstance())
                 SoundManager::Instance().OnSFXmuteClicked();
             else
                 Preference().MuteSFX = !Preference().MuteSFX;
         }},
        {kVibration, &_vibrationToggle, [] { Preference().Vibration = !Preference().Vibration; }},
        {kNotice, &_noticeToggle, [] { Preference().Notice = !Preference().Notice; }},
    }};
    for (const ToggleRow& row : toggles)
    {
        SlideToggle& toggle = Require<SlideToggle>(row.path);
        toggle.Initialize();
        // The flip actions capture nothing and convert to plain function pointers, so they stay
        // valid after this local table is gone.
        toggle.onClick.Add(row.flip);
        *row.field = &toggle;
    }
    const auto open = [this](const char* path, eSubUI value)
    { Require<engine::ui::Button>(path).onClick.Add([this, value] { SetSubUI(value); }); };
    open(kSign, eSubUI::SignIn);
    open(kLanguage, eSubUI::Language);
    open(kCoupon, eSubUI::Coupon);
    open(kSleepMode, eSubUI::SleepMode);
    Require<engine::ui::Button>(kSupport).onClick.Add([this] { OnTouchSupport(); });
    Require<engine::ui::Button>(kPrivacyPolicy)
        .onClick.Add([] { UrlOpener::OpenURL(ClientConst::GetPrivacyPolicyURL()); });
    Require<engine::ui::Button>(kBanner).onClick.Add([] { UrlOpener::OpenURL(kContactPage); });
    Require<engine::ui::Button>(kUidCopy).onClick.Add([this] { OnTouchUid(); });
    Require<engine::ui::Button>(kExit).onClick.Add([this] { OnClickExit(); });
    for (const LayerRow& row : kLayers)
    {
        UBaseSubUI& layer = Require<UBaseSubUI>(row.child);
        // Lets a layer ask the panel to close it. Going through SetSubUI also resets
        // _currentSubUI; if it kept the old value, the equality test there would refuse to open
        // the same layer again.
        layer.OnDownShiftLayerLevel = [this] { SetSubUI(eSubUI::None); };
        layer.Initialize();
        layer.gameObject().SetActive(false);
        _subUIDic[Slot(row.value)] = &layer;
    }
    _versionText->SetText(Platform::AppVersion());
    gameObject().SetActive(false);
}

// Gives null for None, Support and PrivacyPolicy, whose slots are not filled, and for a value past
// the array; SetSubUI takes null as nothing to open or close.
UBaseSubUI* UOptionUI::Layer(eSubUI value) const
{
    return Slot(value) < _subUIDic.size() ? _subUIDic[Slot(value)] : nullptr;
}

void UOptionUI::SetSubUI(eSubUI value)
{
    // Asking for the current layer again does nothing. Going from Coupon to Language disables
    // Coupon with the close sound, then enables Language with the open sound; going to None does
    // only the first half.
    if (value == _currentSubUI)
        return;
    if (UBaseSubUI* open = Layer(_currentSubUI))
    {
        UISound::Play(UISound::Close);
        open->Disable();
    }
    _currentSubUI = value;
    if (UBaseSubUI* next = Layer(value))
    {
        UISound::Play(UISound::Open);
        next->Enable();
    }
}

void UOptionUI::Enable()
{
    Refresh();
    _slide.Start(true);
    // Copied before the panel is shown. Music muted and then unmuted ends equal to this copy, so
    // closing writes nothing.
    _openedWith = Preference();
    SetPreference();
    // Another account may be current since the last opening.
    _uidText->SetText(NetworkManager::HasInstance() ? NetworkManager::Instance().UserID() : std::string());
    gameObject().SetActive(true);
}

void UOptionUI::SetPreference()
{
    // The two sound settings store muting while the toggles show sound, hence the negation:
    // MuteMusic true draws the music toggle off. The other two are stored as shown.
    _bgmToggle->IsOn(!Preference().MuteMusic);
    _sfxToggle->IsOn(!Preference().MuteSFX);
    _vibrationToggle->IsOn(Preference().Vibration);
    _noticeToggle->IsOn(Preference().Notice);
}

bool UOptionUI::SameToggles(const RuntimePreference::Settings& a, const RuntimePreference::Settings& b)
{
    return a.MuteMusic == b.MuteMusic && a.MuteSFX == b.MuteSFX && a.Vibration == b.Vibration &&
           a.Notice == b.Notice;
}

void UOptionUI::SaveIfChanged()
{
    // The panel answers for its four switches; the language layer saves its own change.
    if (SameToggles(Preference(), _openedWith))
        return;
    // Moving the copy forward makes a second close in a row find no difference, so the same change
    // is not saved twice.
    _openedWith = Preference();
    if (PreferenceLink* store = Player::SnapshotDataProperty().Context().Preference)
        store->SavePreference();
}

void UOptionUI::Disable()
{
    SaveIfChanged();
    SetSubUI(eSubUI::None);
    if (gameObject().activeSelf())
        _slide.Start(false);
}

void UOptionUI::DisableWithoutAnimation()
{
    SaveIfChanged();
    if (gameObject().activeSelf())
        UISound::Play(UISound::Close);
    SetSubUI(eSubUI::None);
    _slide.Start(false);
    // Pushes the slide on by one whole second in place of frame steps; the object is then hidden
    // whatever Step returns, without waiting for LateUpdate.
    _slide.Step(1.0f);
    gameObject().SetActive(false);
}

void UOptionUI::LateUpdate()
{
    if (_slide.Step(engine::Time::deltaTime()))
        gameObject().SetActive(false);
}

void UOptionUI::OnClickExit()
{
    ContentSupport::CloseMainPanel();
}

void UOptionUI::OnTouchSupport()
{
    // Without a NetworkManager the mail link still opens, with an empty user id and None as the
    // sign-in.
    const NetworkManager* network = NetworkManager::HasInstance() ? &NetworkManager::Instance() : nullptr;
    const std::string url = Utility::SupportMailURL(
        LocalizingManager::GetLocalizing(kMailAddressKey), LocalizingManager::GetLocalizing(kMailSubjectKey),
        LocalizingManager::GetLocalizing(kMailBodyKey) + LocalizingManager::GetLocalizing(kMailBodyEndKey),
        network ? network->UserID() : std::string(), network ? ProviderName(*network) : "None");
    UrlOpener::OpenURL(url);
}

void UOptionUI::OnTouchUid()
{
    if (!NetworkManager::HasInstance())
        return;
    Platform::CopyToClipboard(NetworkManager::Instance().UserID());
    ToastMessageManager::Instance().ShowToastMessage(LocalizingManager::GetLocalizing(kUidCopiedKey),
                                                     eToastLength::Short);
}

void UOptionUI::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    for (const Caption& caption : kCaptions)
        Require<engine::ui::Label>(caption.path).SetText(LocalizingManager::GetLocalizing(caption.key));
}
