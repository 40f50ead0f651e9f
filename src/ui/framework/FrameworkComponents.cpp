/*
 * Ties UI component types to the string names and keys by which layout data refers to them. Each
 * Register call names one type, and the chained calls list its settable values: Field points at a
 * data member, Property at a getter and setter pair. The keys are plain strings independent of the
 * member names, so renaming a member is harmless while changing a key breaks the data that uses
 * it. The group registrations at the end add the components of other UI areas, so this one call
 * covers them too.
 */
#include "ui/framework/FrameworkComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/JsonMath.h"
#include "engine/ui/UIJson.h"
#include "ui/framework/AssetButton.h"
#include "ui/framework/CharacterPassiveButton.h"
#include "ui/framework/GameUI.h"
#include "ui/framework/GradeButton.h"
#include "ui/framework/GradeSprite.h"
#include "ui/framework/HoverElement.h"
#include "ui/framework/KeyPropertyViewr.h"
#include "ui/framework/ModifyBGSizeAtScreen.h"
#include "ui/framework/ModifySizeMatchTMP.h"
#include "ui/framework/PrivacyPolicyLink.h"
#include "ui/framework/PublicEventButton.h"
#include "ui/framework/SeasonPassRewardButton.h"
#include "ui/framework/SlideToggle.h"
#include "ui/framework/SparkleLight.h"
#include "ui/framework/SpriteAnimation.h"
#include "ui/framework/SwitchButton.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/SynergyImage.h"
#include "ui/framework/TMP_OutlineColor.h"
#include "ui/framework/TextField.h"
#include "ui/framework/TransformRotator.h"
#include "ui/framework/TransformRotator_Pingpong.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/framework/UExitUI.h"
#include "ui/framework/UIAnimator.h"
#include "ui/framework/ULetterBox.h"
#include "ui/framework/UMainUI.h"
#include "ui/framework/UMenuButtonUI.h"
#include "ui/framework/USafeArea.h"
#include "ui/framework/USpineGUIContainer.h"
#include "ui/hud/FieldUIComponents.h"
#include "ui/hud/HudComponents.h"
#include "ui/results/ResultComponents.h"
#include "ui/screens/account/AccountComponents.h"
#include "ui/screens/character/CharacterScreenComponents.h"
#include "ui/screens/character/UStatusButtonElement.h"
#include "ui/screens/character/UStatusUI.h"
#include "ui/screens/content/ContentComponents.h"
#include "ui/screens/content/events/BonusRect.h"
#include "ui/screens/content/events/UIdleRewardUI.h"
#include "ui/screens/content/extension/ExtensionComponents.h"
#include "ui/screens/store/StoreComponents.h"

#include <nlohmann/json.hpp>

// Lets the direction be written as text in JSON. The library falls back to the first pair for a
// value it doesn't find, so an unknown string reads as Left; keep that in mind before reordering
// the pairs. The mapping stands outside any namespace because it has to share the enum's own.
NLOHMANN_JSON_SERIALIZE_ENUM(LetterBoxDirection,
                             {{LetterBoxDirection::Left, "Left"}, {LetterBoxDirection::Right, "Right"}})

void FrameworkComponents::Register()
{
    using engine::ComponentRegistry;
    // A registration without chained calls makes the type known by name but lists no values for it
    // here.
    ComponentRegistry::Register<GameUI>("GameUI");
    ComponentRegistry::Register<USafeArea>("USafeArea");
    // The value is an enum, so its text form comes from the mapping above.
    ComponentRegistry::Register<ULetterBox>("ULetterBox").Field("direction", &ULetterBox::_direction);
    ComponentRegistry::Register<UMainUI>("UMainUI");
    ComponentRegistry::Register<PrivacyPolicyLink>("PrivacyPolicyLink")
        .Field("url", &PrivacyPolicyLink::_url);
    // The key "ani" fills _aniPaths: key and member differ in more than the underscore, so search
    // for both when tracing a value.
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
    ComponentRegistry::Register<UAttentionButton>("UAttentionButton")
        .Field("localizingKey", &UAttentionButton::_localizingKey);
    // These keys match public members letter for letter, capitals included, unlike the lower-case
    // keys used for members with a leading underscore.
    ComponentRegistry::Register<TransformRotator>("TransformRotator")
        .Field("UsePreferenceDeltaTime", &TransformRotator::UsePreferenceDeltaTime)
        .Field("RotateZToMinus", &TransformRotator::RotateZToMinus)
        .Field("RotateSpeed", &TransformRotator::RotateSpeed)
        .Field("InitSpeed", &TransformRotator::InitSpeed);
    using Pingpong = TransformRotator_Pingpong;
    // The alias only shortens the member pointers; the registered name stays the full one. Four
    // keys also appear in TransformRotator's list, so a key renamed there has to be renamed here
    // too if the two are to stay alike.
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
    // The two switches and the image values are bound directly to members, so setting them through
    // these entries calls no GradeButton method.
    ComponentRegistry::Register<GradeButton>("GradeButton")
        .Field("usingSwitchButton", &GradeButton::_usingSwitchButton)
        .Field("usingVisualizeExp", &GradeButton::_usingVisualizeExp)
        .Field("gradeImageArray", &GradeButton::_gradeImageArray)
        .Field("blankImage", &GradeButton::_blankImage)
        .Field("bgImageArray", &GradeButton::_bgImageArray);
    // Nothing is listed because the button finds its icon, label and masks by child name in
    // Initialize; the layout's child names matter here instead of keys.
    ComponentRegistry::Register<AssetButton>("AssetButton");
    ComponentRegistry::Register<GradeSprite>("GradeSprite")
        .Field("gradeImageArray", &GradeSprite::_gradeImageArray);
    // Six coloured and grey pairs, one for each stat that has its own case in Sprites; other stats
    // take their paths from ClientConst and need no key. A new case there with its own pictures
    // needs two more entries here. The odd spellings "Sptire" are part of the keys, so correcting
    // them means changing the layout data as well.
    ComponentRegistry::Register<CharacterPassiveButton>("CharacterPassiveButton")
        .Field("AttackDamageSprite", &CharacterPassiveButton::AttackDamageSprite)
        .Field("AttackDamageGreySprite", &CharacterPassiveButton::AttackDamageGreySprite)
        .Field("HPSprite", &CharacterPassiveButton::HPSprite)
        .Field("HPGreySprite", &CharacterPassiveButton::HPGreySprite)
        .Field("SkillDamageSptire", &CharacterPassiveButton::SkillDamageSptire)
        .Field("SkillDamageGreySptire", &CharacterPassiveButton::SkillDamageGreySptire)
        .Field("GoldObtainSptire", &CharacterPassiveButton::GoldObtainSptire)
        .Field("GoldObtainGreySptire", &CharacterPassiveButton::GoldObtainGreySptire)
        .Field("MoveSpeed", &CharacterPassiveButton::MoveSpeed)
        .Field("MoveSpeedGrey", &CharacterPassiveButton::MoveSpeedGrey)
        .Field("CriticalDamage", &CharacterPassiveButton::CriticalDamage)
        .Field("CriticalDamageGrey", &CharacterPassiveButton::CriticalDamageGrey);
    ComponentRegistry::Register<PublicEventButton>("PublicEventButton");
    ComponentRegistry::Register<SynergyImage>("SynergyImage")
        .Field("synergyImageList", &SynergyImage::_synergyImageList);
    ComponentRegistry::Register<SeasonPassRewardButton>("SeasonPassRewardButton");
    ComponentRegistry::Register<KeyPropertyViewr>("KeyPropertyViewr");
    ComponentRegistry::Register<HoverElement>("HoverElement");
    // Three pairs of lower and upper limits, each limit with its own key, so one can be set
    // without the other.
    ComponentRegistry::Register<SparkleLight>("SparkleLight")
        .Field("MinScale", &SparkleLight::MinScale)
        .Field("MaxScale", &SparkleLight::MaxScale)
        .Field("WaitMinTime", &SparkleLight::WaitMinTime)
        .Field("WaitMaxTime", &SparkleLight::WaitMaxTime)
        .Field("FadeMinTime", &SparkleLight::FadeMinTime)
        .Field("FadeMaxTime", &SparkleLight::FadeMaxTime);
    ComponentRegistry::Register<SpriteAnimation>("SpriteAnimation")
        .Field("self_target", &SpriteAnimation::self_target)
        .Field("sprite_ani", &SpriteAnimation::sprite_ani)
        .Field("delayTime", &SpriteAnimation::delayTime)
        .Field("audioClipKnock", &SpriteAnimation::audioClipKnock);
    using engine::ui::Label;
    // The values belong to the base classes, so they are reached through the Label and Graphic
    // accessors. This compiles only while the type derives from them, and a value passes through
    // the setter instead of going straight into a member.
    ComponentRegistry::Register<ModifySizeMatchTMP>("ModifySizeMatchTMP")
        .Property("fontSize", &Label::fontSize, &Label::SetFontSize)
        .Property("color", &engine::ui::Graphic::color, &engine::ui::Graphic::SetColor)
        .Property("raycastTarget", &engine::ui::Graphic::raycastTarget,
                  &engine::ui::Graphic::SetRaycastTarget)
        .Property("outlineColor", &Label::outlineColor, &Label::SetOutlineColor)
        .Property("outlineWidth", &Label::outlineWidth, &Label::SetOutlineWidth)
        .Property("wordWrapping", &Label::wordWrapping, &Label::SetWordWrapping);
    // Mixes both kinds of entry: colour, raycast target and type go through the base class
    // setters, while the sprite list is the component's own member.
    ComponentRegistry::Register<SwitchImage>("SwitchImage")
        .Property("color", &engine::ui::Graphic::color, &engine::ui::Graphic::SetColor)
        .Property("raycastTarget", &engine::ui::Graphic::raycastTarget,
                  &engine::ui::Graphic::SetRaycastTarget)
        .Property("type", &engine::ui::Image::type, &engine::ui::Image::SetType)
        .Field("sprites", &SwitchImage::_sprites);
    // "isOn" is bound to the member, not to a setter, so setting it here runs none of the toggle's
    // own code. "sliderSprites" fills _sliderImgArr.
    ComponentRegistry::Register<SlideToggle>("SlideToggle")
        .Property("interactable", &engine::ui::Selectable::interactable,
                  &engine::ui::Selectable::SetInteractable)
        .Field("isOn", &SlideToggle::_isOn)
        .Field("sliderSprites", &SlideToggle::_sliderImgArr);
    // The inherited "interactable" is listed again for each type that offers it: SlideToggle, this
    // one and SwitchButton.
    ComponentRegistry::Register<TextField>("TextField")
        .Property("interactable", &engine::ui::Selectable::interactable,
                  &engine::ui::Selectable::SetInteractable)
        .Field("characterLimit", &TextField::_characterLimit)
        .Field("alphanumeric", &TextField::_alphanumeric);
    // Sprites, click sound keys and caption colours come in on and off pairs; a new
    // state-dependent value needs both halves.
    ComponentRegistry::Register<SwitchButton>("SwitchButton")
        .Property("interactable", &engine::ui::Selectable::interactable,
                  &engine::ui::Selectable::SetInteractable)
        .Field("onImage", &SwitchButton::_onImage)
        .Field("offImage", &SwitchButton::_offImage)
        .Field("onClickSoundKey", &SwitchButton::_onClickSoundKey)
        .Field("offClickSoundKey", &SwitchButton::_offClickSoundKey)
        .Field("onCaptionColor", &SwitchButton::_onCaptionColor)
        .Field("offCaptionColor", &SwitchButton::_offCaptionColor);
    // This type and the next three come from the screen folders but are registered here, so look
    // for their keys here before the group registrations below.
    ComponentRegistry::Register<UIdleRewardUI>("UIdleRewardUI")
        .Field("gradeSprite", &UIdleRewardUI::_gradeSprite);
    // The same key as the entry above, yet it fills a separate member of another type; setting one
    // leaves the other alone.
    ComponentRegistry::Register<BonusRect>("BonusRect").Field("gradeSprite", &BonusRect::_gradeSprite);
    ComponentRegistry::Register<UStatusUI>("UStatusUI");
    // "max" fills _maxPath, and the two sprite entries each hold the on and off pictures under a
    // single key.
    ComponentRegistry::Register<UStatusButtonElement>("UStatusButtonElement")
        .Field("onOffCoinSprites", &UStatusButtonElement::_onOffCoinSprites)
        .Field("onOffButtonSprites", &UStatusButtonElement::_onOffButtonSprites)
        .Field("max", &UStatusButtonElement::_maxPath);
    // From here on each group registers its own types; a component that belongs to one of them can
    // be added there without touching this function.
    FieldUIComponents::Register();
    // The HUD's screens and the result overlay sit in the same canvas template.
    HudComponents::Register();
    ResultComponents::Register();
    CharacterScreenComponents::Register();
    StoreComponents::Register();
    ExtensionComponents::Register();
    ContentComponents::Register();
    // A new group needs its own call in this list, or its types stay unknown to the registry after
    // this function has run.
    AccountComponents::Register();
}
