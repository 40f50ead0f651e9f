#include "ui/framework/FrameworkComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/JsonMath.h"
#include "engine/ui/Sprite.h"
#include "ui/framework/AssetButton.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/GradeButton.h"
#include "ui/framework/ModifyBGSizeAtScreen.h"
#include "ui/framework/PrivacyPolicyLink.h"
#include "ui/framework/SlideToggle.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/TMP_OutlineColor.h"
#include "ui/framework/TransformRotator.h"
#include "ui/framework/TransformRotator_Pingpong.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/framework/UExitUI.h"
#include "ui/framework/UIAnimator.h"
#include "ui/framework/ULetterBox.h"
#include "ui/framework/UMainUI.h"
#include "ui/framework/UMenuButtonUI.h"
#include "ui/framework/UPlaceholderUI.h"
#include "ui/framework/USafeArea.h"
#include "ui/framework/USpineGUIContainer.h"
#include "ui/hud/FieldUIComponents.h"
#include "ui/hud/HudComponents.h"

#include <nlohmann/json.hpp>

NLOHMANN_JSON_SERIALIZE_ENUM(LetterBoxDirection,
                             {{LetterBoxDirection::Left, "Left"}, {LetterBoxDirection::Right, "Right"}})

void FrameworkComponents::Register()
{
    using engine::ComponentRegistry;
    ComponentRegistry::Register<GameUI>("GameUI");
    ComponentRegistry::Register<USafeArea>("USafeArea");
    ComponentRegistry::Register<ULetterBox>("ULetterBox").Field("direction", &ULetterBox::_direction);
    ComponentRegistry::Register<UMainUI>("UMainUI");
    ComponentRegistry::Register<PrivacyPolicyLink>("PrivacyPolicyLink")
        .Field("url", &PrivacyPolicyLink::_url);
    ComponentRegistry::Register<UMenuButtonUI>("UMenuButtonUI")
        .Field("ani", &UMenuButtonUI::_aniPaths)
        .Field("badgeSize", &UMenuButtonUI::_badgeSize)
        .Field("adBadgeSize", &UMenuButtonUI::_adBadgeSize);
    ComponentRegistry::Register<UIAnimator>("UIAnimator")
        .Field("state", &UIAnimator::_state)
        .Field("duration", &UIAnimator::_duration)
        .Field("peakScale", &UIAnimator::_peakScale);
    ComponentRegistry::Register<UExitUI>("UExitUI");
    ComponentRegistry::Register<USpineGUIContainer>("USpineGUIContainer");
    ComponentRegistry::Register<UPlaceholderUI>("UPlaceholderUI")
        .Field("openSound", &UPlaceholderUI::_openSound)
        .Field("closeSound", &UPlaceholderUI::_closeSound);
    ComponentRegistry::Register<UAttentionButton>("UAttentionButton")
        .Field("localizingKey", &UAttentionButton::_localizingKey);
    ComponentRegistry::Register<TransformRotator>("TransformRotator")
        .Field("UsePreferenceDeltaTime", &TransformRotator::UsePreferenceDeltaTime)
        .Field("RotateZToMinus", &TransformRotator::RotateZToMinus)
        .Field("RotateSpeed", &TransformRotator::RotateSpeed)
        .Field("InitSpeed", &TransformRotator::InitSpeed);
    using Pingpong = TransformRotator_Pingpong;
    ComponentRegistry::Register<Pingpong>("TransformRotator_Pingpong")
        .Field("lerpSpeed", &Pingpong::_lerpSpeed)
        .Field("slowlyDecreaseSpeed", &Pingpong::_slowlyDecreaseSpeed)
        .Field("UsePreferenceDeltaTime", &Pingpong::UsePreferenceDeltaTime)
        .Field("RotateZToMinus", &Pingpong::RotateZToMinus)
        .Field("RotateSpeed", &Pingpong::RotateSpeed)
        .Field("DecreaseSpeed", &Pingpong::DecreaseSpeed)
        .Field("InitSpeed", &Pingpong::InitSpeed)
        .Field("MaxSpeed", &Pingpong::MaxSpeed);
    ComponentRegistry::Register<TMP_OutlineColor>("TMP_OutlineColor")
        .Field("color", &TMP_OutlineColor::color);
    ComponentRegistry::Register<ModifyBGSizeAtScreen>("ModifyBGSizeAtScreen");
    ComponentRegistry::Register<GradeButton>("GradeButton")
        .Field("usingSwitchButton", &GradeButton::_usingSwitchButton)
        .Field("usingVisualizeExp", &GradeButton::_usingVisualizeExp)
        .Field("gradeImageArray", &GradeButton::_gradeImageArray)
        .Field("blankImage", &GradeButton::_blankImage)
        .Field("bgImageArray", &GradeButton::_bgImageArray);
    ComponentRegistry::Register<AssetButton>("AssetButton");
    ComponentRegistry::Register<SwitchImage>("SwitchImage")
        .Property("color", &engine::ui::Graphic::color, &engine::ui::Graphic::SetColor)
        .Property("raycastTarget", &engine::ui::Graphic::raycastTarget,
                  &engine::ui::Graphic::SetRaycastTarget)
        .Field("sprites", &SwitchImage::_sprites);
    ComponentRegistry::Register<SlideToggle>("SlideToggle")
        .Property("interactable", &engine::ui::Selectable::interactable,
                  &engine::ui::Selectable::SetInteractable)
        .Field("isOn", &SlideToggle::_isOn)
        .Field("sliderSprites", &SlideToggle::_sliderImgArr);
    ComponentRegistry::Register<SwitchButton>("SwitchButton")
        .Property("interactable", &engine::ui::Selectable::interactable,
                  &engine::ui::Selectable::SetInteractable)
        .Field("onImage", &SwitchButton::_onImage)
        .Field("offImage", &SwitchButton::_offImage)
        .Field("onClickSoundKey", &SwitchButton::_onClickSoundKey)
        .Field("offClickSoundKey", &SwitchButton::_offClickSoundKey);
    FieldUIComponents::Register();
    // The HUD's screens sit in the same canvas template.
    HudComponents::Register();
}

void FrameworkComponents::RegisterKitSprites()
{
    constexpr float kUnitsPerPixel = 4.0f;
    struct Kit
    {
        const char* path;
        float border;
    };
    static constexpr Kit kKit[] = {{"Sprite/UI/Panel", 24},
                                   {"Sprite/UI/Panel_Dark", 24},
                                   {"Sprite/UI/Button_Normal", 24},
                                   {"Sprite/UI/Button_Pressed", 24},
                                   {"Sprite/UI/Button_Disabled", 24},
                                   {"Sprite/UI/Tab_Normal", 20},
                                   {"Sprite/UI/Tab_Selected", 20},
                                   {"Sprite/UI/Bar_Background", 12},
                                   {"Sprite/UI/Bar_Fill", 10},
                                   {"Sprite/UI/RedDot", 0},
                                   {"Sprite/UI/Close", 0}};
    for (const Kit& kit : kKit)
    {
        const engine::ui::Sprite* found = engine::ui::Sprite::Find(kit.path);
        if (!found)
            continue;
        engine::ui::Sprite sprite = *found;
        sprite.size = sprite.size * kUnitsPerPixel;
        const float b = kit.border * kUnitsPerPixel;
        sprite.border = {b, b, b, b};
        engine::ui::Sprite::Register(std::move(sprite));
    }
}
