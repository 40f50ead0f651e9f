#pragma once

#include "core/RuntimePreference.h"
#include "ui/framework/PanelSlide.h"
#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine::ui
{
class Label;
}
class SlideToggle;

// The options panel: the main panel's Option screen. It slides in from the right with the four
// device settings (music, effects, vibration, notices), opens one of its four layers at a time
// (sign-in, language, coupon, sleep mode), and offers the support mail, the privacy policy, the
// maker's page, the player's user id to copy and the app version. The settings file is written
// when the panel closes, and only when the four switches differ from what they were at its opening.
class UOptionUI : public UBaseSubUI
{
public:
    enum class eSubUI : std::int32_t
    {
        None = 0,
        SignIn = 1,
        Language = 2,
        Coupon = 3,
        SleepMode = 4,
        Support = 5,
        PrivacyPolicy = 6,
    };

    static constexpr const char* kExit = "Btn_Exit";
    static constexpr const char* kTitle = "Text_Title";
    static constexpr const char* kBgm = "ToggleLayer/Toggle_BGM";
    static constexpr const char* kSfx = "ToggleLayer/Toggle_SFX";
    static constexpr const char* kVibration = "ToggleLayer/Toggle_Vibration";
    static constexpr const char* kNotice = "ToggleLayer/Toggle_Notice";
    static constexpr const char* kSign = "ButtonLayer/Btn_Sign";
    static constexpr const char* kLanguage = "ButtonLayer/Btn_Language";
    static constexpr const char* kCoupon = "ButtonLayer/Btn_Coupon";
    static constexpr const char* kSleepMode = "ButtonLayer/Btn_SleepMode";
    static constexpr const char* kSupport = "ButtonLayer/Btn_Support";
    static constexpr const char* kPrivacyPolicy = "ButtonLayer/Btn_PrivacyPolicy";
    static constexpr const char* kBanner = "Btn_Banner";
    static constexpr const char* kUid = "Text_UID";
    static constexpr const char* kUidCopy = "Text_UID/Btn_Copy";
    static constexpr const char* kVersion = "Text_Version";
    // The layers, by their child names.
    static constexpr const char* kSignInLayer = "SignInLayer";
    static constexpr const char* kLanguageLayer = "LanguageLayer";
    static constexpr const char* kCouponLayer = "CouponLayer";
    static constexpr const char* kSleepModeLayer = "SleepModeLayer";
    // The maker's contact page the banner opens.
    static constexpr const char* kContactPage = "https://idlerpg.example.org/contact";

    void InitReference() override;
    // Slides in, the toggles showing the settings and the user id written anew.
    void Enable() override;
    // Saves changed settings, closes the open layer and slides out.
    void Disable() override;
    // The back key: the same at once, with the close sound.
    void DisableWithoutAnimation() override;

    eSubUI SubUI() const { return _currentSubUI; }
    void SetSubUI(eSubUI value);
    UBaseSubUI* Layer(eSubUI value) const;
    bool IsSliding() const { return _slide.Running(); }

protected:
    void OnRefresh() override;
    void LateUpdate() override;

private:
    static std::size_t Slot(eSubUI value) { return static_cast<std::size_t>(value); }
    void SetPreference();
    void SaveIfChanged();
    static bool SameToggles(const RuntimePreference::Settings& a, const RuntimePreference::Settings& b);
    void OnClickExit();
    void OnTouchSupport();
    void OnTouchUid();

    engine::ui::Label* _titleText = nullptr;
    SlideToggle* _bgmToggle = nullptr;
    SlideToggle* _sfxToggle = nullptr;
    SlideToggle* _vibrationToggle = nullptr;
    SlideToggle* _noticeToggle = nullptr;
    engine::ui::Label* _uidText = nullptr;
    engine::ui::Label* _versionText = nullptr;
    // The settings as they were when the panel opened.
    RuntimePreference::Settings _openedWith;
    std::array<UBaseSubUI*, 7> _subUIDic{};
    eSubUI _currentSubUI = eSubUI::None;
    PanelSlide _slide;
};
