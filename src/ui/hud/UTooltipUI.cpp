/*
 * Keeps the overlay's layouts in a map by type and opens, switches and closes them. The general
 * openers all end in Show, while the level-unlock box and the passive tooltip have their own
 * paths. _currentMenu records what is open, with End for nothing, and decides whether a call is a
 * repeat and what DisableTooltip hides. IsEnabled is a separate flag that lets Update close the
 * tooltip on a touch. InitReference must run first, since it binds the widgets and fills the map.
 */
#include "ui/hud/UTooltipUI.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/RectFit.h"
#include "ui/framework/UIDevice.h"
#include "ui/hud/HudRect.h"
#include "ui/hud/TooltipRedrawInvoker.h"
#include "ui/hud/UPassiveTooltipUI.h"
#include "ui/hud/UTooltipElementsUI.h"

#include <fmt/format.h>

namespace
{
constexpr int kUnlockDescriptionKey = 395;
constexpr float kUnlockTextHeight = 60.0f;

struct LayoutName
{
    const char* name;
    eTooltipType type;
};
// Each name must match an object that Require can find under the overlay, and each type becomes
// its key in the map.
constexpr LayoutName kLayouts[] = {{"DescriptionUpward", eTooltipType::DescriptionUpward},
                                   {"DescriptionDownward", eTooltipType::DescriptionDownward},
                                   {"ImageDescriptionLeftTop", eTooltipType::ImageDescriptionLeftTop},
                                   {"ImageDescriptionRightTop", eTooltipType::ImageDescriptionRightTop},
                                   {"ImageDescriptionLeftBottom", eTooltipType::ImageDescriptionLeftBottom},
                                   {"ImageDescriptionRightBottom", eTooltipType::ImageDescriptionRightBottom},
                                   {"Notification", eTooltipType::Notification}};
} // namespace

void UTooltipUI::InitReference()
{
    _bacgkroundForFade = &Require<engine::ui::Image>("FadeBG");
    for (const LayoutName& layout : kLayouts)
    {
        auto& element = Require<UTooltipElementsUI>(layout.name);
        // Type and invoker go in before Initialize, because the element decides by its type
        // whether to look for a picture when it binds its widgets.
        element.SetType(layout.type);
        element.SetInvoker(TooltipRedrawInvoker(layout.type, HudRect::Of(element)));
        element.Initialize();
        element.gameObject().SetActive(false);
        _subUIDic[layout.type] = &element;
    }
    _passiveTooltip = &Require<UPassiveTooltipUI>("PassiveTooltip");
    _passiveTooltip->SetType(eTooltipType::PassiveTooltip);
    _passiveTooltip->Initialize();
    _passiveTooltip->gameObject().SetActive(false);
    _subUIDic[eTooltipType::PassiveTooltip] = _passiveTooltip;
    engine::GameObject& unlock = Child("LevelUnlockTooltip");
    _levelUnlockTooltipRect = &HudRect::Of(unlock);
    if (unlock.transform().childCount() == 0)
        throw std::runtime_error(
            fmt::format("screen '{}': 'LevelUnlockTooltip' is empty", gameObject().name()));
    engine::Transform& box = unlock.transform().GetChild(0);
    engine::Transform* description = box.Find("DescriptionBG/DescriptionTxt");
    engine::Transform* levelBox = box.Find("textRect");
    if (!description || !levelBox || levelBox->childCount() == 0)
        throw std::runtime_error(fmt::format(
            "screen '{}': the level-unlock box lacks its description or level text", gameObject().name()));
    _unlockDescriptionTxt = description->gameObject().GetComponent<engine::ui::Label>();
    _unlockImageLevel = &HudRect::Of(levelBox->gameObject());
    _unlockLeveTxt = levelBox->GetChild(0).gameObject().GetComponent<engine::ui::Label>();
    if (!_unlockDescriptionTxt || !_unlockLeveTxt)
        throw std::runtime_error(
            fmt::format("screen '{}': the level-unlock texts are not labels", gameObject().name()));
    unlock.SetActive(false);
    // Runs after the unlock labels are bound, because it writes and measures the description.
    OnRefresh();
    const engine::Rect safe = UIDevice::SafeArea();
    _originPositionBySafeAreaSize = {safe.width * 0.5f, safe.height * 0.5f};
    SetFade(false);
}

void UTooltipUI::Enable()
{
    gameObject().SetActive(true);
}

// Goes through DisableTooltip so that the open layout and the recorded state are cleared along
// with the object.
void UTooltipUI::Disable()
{
    DisableTooltip();
}

// Null for a type with no registered element, such as End or LevelUnlockTooltip; callers rely on
// this to skip it.
UTooltipElementsUI* UTooltipUI::Layout(eTooltipType type) const
{
    const auto found = _subUIDic.find(type);
    return found == _subUIDic.end() ? nullptr : found->second;
}

void UTooltipUI::OnRefresh()
{
    const eLanguage language = LocalizingManager::GetCurrentLanguage();
    // The description and its measured size are kept per language and made anew only when the
    // language changes. The size goes into the width of the unlock box.
    if (language == _currentLanguageOfUnlock)
        return;
    _currentLanguageOfUnlock = language;
    _unlockDescriptionTxt->SetText(LocalizingManager::GetLocalizing(kUnlockDescriptionKey));
    preferredDescriptionSize =
        _unlockDescriptionTxt->GetPreferredValues(engine::ui::Label::kUnlimited, kUnlockTextHeight);
}

void UTooltipUI::SetFade(bool on)
{
    _bacgkroundForFade->gameObject().SetActive(on);
}

// With no canvas above the overlay, the anchor's x and y are taken as screen coordinates as they
// are.
engine::Vector2 UTooltipUI::ScreenPointOf(const engine::RectTransform& anchor) const
{
    const auto* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>(true);
    return canvas ? canvas->rootCanvas().WorldToScreenPoint(anchor.position())
                  : engine::Vector2{anchor.position().x, anchor.position().y};
}

// Compares the point with half the safe area's size. In an area of 1000 by 2000, (700, 1500) gives
// right-top; a point exactly on a middle line counts as left or bottom.
eTooltipType UTooltipUI::QuadrantOf(engine::Vector2 screen) const
{
    const engine::Rect safe = UIDevice::SafeArea();
    const engine::Vector2 half{safe.width * 0.5f, safe.height * 0.5f};
    const bool right = screen.x > half.x;
    const bool top = screen.y > half.y;
    if (top)
        return right ? eTooltipType::ImageDescriptionRightTop : eTooltipType::ImageDescriptionLeftTop;
    return right ? eTooltipType::ImageDescriptionRightBottom : eTooltipType::ImageDescriptionLeftBottom;
}

// An unregistered type is dropped before anything changes. A repeat of the open type only gets its
// new texts, anchor and button, and returns with IsEnabled as it was. A new type is filled first
// and then activated by the layout's Enable, which draws it again.
void UTooltipUI::Show(eTooltipType type, int titleIdx, int descriptionIdx, bool fade, bool useButton,
                      engine::RectTransform& anchor, const std::string* sprite, bool setEnabled)
{
    UTooltipElementsUI* layout = Layout(type);
    if (!layout)
        return;
    Enable();
    SetFade(fade);
    // Compared before _currentMenu is overwritten; afterwards each call would look like a repeat.
    const bool same = _currentMenu == type;
    _currentMenu = type;
    // Null and empty differ here: an empty sprite hides the picture, while null leaves the
    // picture's sprite untouched.
    if (sprite)
        layout->SetTooltipOptionWithSprite(titleIdx, descriptionIdx, anchor, useButton, *sprite);
    else
        layout->SetTooltipOption(titleIdx, descriptionIdx, anchor, useButton);
    if (same)
        return;
    layout->Enable();
    if (setEnabled)
        IsEnabled = true;
}

void UTooltipUI::EnableTooltip(const TooltipConfiguration& config)
{
    // The anchor is dereferenced below, so a configuration without one is ignored.
    if (!config.RectTransform)
        return;
    // The final false leaves IsEnabled alone, so this route does not itself turn on closing by
    // touch.
    Show(config.type, config.titleIdx, config.descriptionIdx, config.RequireFadeBackground, config.UseButton,
         *config.RectTransform, &config.ItemSprite, false);
}

void UTooltipUI::EnableTooltipWithTitle(eTooltipType type, int titleIdx, int descriptionIdx,
                                        bool RequireFadeBackground, bool useButton,
                                        engine::RectTransform& rectTransform)
{
    Show(type, titleIdx, descriptionIdx, RequireFadeBackground, useButton, rectTransform, nullptr, true);
}

void UTooltipUI::EnableTooltipWithTitleAndImage(eTooltipType type, const std::string& itemImage, int titleIdx,
                                                int descriptionIdx, bool RequireFadeBackground,
                                                bool useButton, engine::RectTransform& rectTransform)
{
    Show(type, titleIdx, descriptionIdx, RequireFadeBackground, useButton, rectTransform, &itemImage, true);
}

void UTooltipUI::EnableTooltipWithOutTitle(eTooltipType type, int descriptionIdx, bool RequireFadeBackground,
                                           bool useButton, engine::RectTransform& rectTransform)
{
    // The title key of -1 hides the title and moves the description background up.
    Show(type, -1, descriptionIdx, RequireFadeBackground, useButton, rectTransform, nullptr, true);
}

void UTooltipUI::EnableTooltipWithTitleAndImage_AutoPos(const std::string& itemImage, int titleIdx,
                                                        int descriptionIdx, bool RequireFadeBackground,
                                                        bool useButton, engine::RectTransform& rectTransform)
{
    // The anchor is turned into a screen point first, because QuadrantOf compares it with the safe
    // area.
    Show(QuadrantOf(ScreenPointOf(rectTransform)), titleIdx, descriptionIdx, RequireFadeBackground, useButton,
         rectTransform, &itemImage, true);
}

void UTooltipUI::EnableTooltip_AutoPos(int descriptionIdx, bool RequireFadeBackground, bool useButton,
                                       engine::RectTransform& rectTransform, int titleIdx)
{
    // No sprite: the picture stays hidden even with a title.
    const std::string none;
    Show(QuadrantOf(ScreenPointOf(rectTransform)), titleIdx, descriptionIdx, RequireFadeBackground, useButton,
         rectTransform, &none, true);
}

void UTooltipUI::EnableUnlockLevelConditionTooltip(int level, engine::RectTransform& rectTransform)
{
    SetFade(false);
    // A call while the box shows closes it, whatever level is asked for.
    if (_currentMenu == eTooltipType::LevelUnlockTooltip)
    {
        DisableTooltip();
        return;
    }
    OnRefresh();
    // The level text and its size are kept from the last call, so the same level is not measured
    // again. A text 60 wide makes a level box of 97 by 60.
    if (level != _unlockLevel)
    {
        _unlockLeveTxt->SetText(fmt::format("LV{}", level));
        preferredLevelTextSize =
            _unlockLeveTxt->GetPreferredValues(engine::ui::Label::kUnlimited, kUnlockTextHeight);
        _unlockImageLevel->SetSizeDelta({preferredLevelTextSize.x + 37.0f, 60.0f});
        _unlockLevel = level;
    }
    // A level text 60 wide and a description 300 wide make a box of 560 by 200. It is set on each
    // call, since a language change can alter the description's share without a new level.
    _levelUnlockTooltipRect->SetSizeDelta(
        {preferredLevelTextSize.x + preferredDescriptionSize.x + 200.0f, 200.0f});
    _currentMenu = eTooltipType::LevelUnlockTooltip;
    Enable();
    // Placed only after it is sized, so that KeepInside works on the final rectangle.
    _levelUnlockTooltipRect->SetPosition(rectTransform.position());
    RectFit::KeepInside(*_levelUnlockTooltipRect, RectFit::kScreenMargin);
    _levelUnlockTooltipRect->gameObject().SetActive(true);
    IsEnabled = true;
}

void UTooltipUI::EnableLockedPassiveTooltip(eStatusType targetType, float targetValue, int targetLevel,
                                            engine::RectTransform& rectTransform)
{
    SetFade(false);
    Enable();
    // The layer is drawn first; ShowPassive then closes the former layout and records the new
    // state.
    _passiveTooltip->EnableLockedLayer(targetType, targetValue, targetLevel, rectTransform);
    ShowPassive();
}

void UTooltipUI::EnableUnLockedPassiveTooltip(eStatusType targetType, float targetValue,
                                              engine::RectTransform& rectTransform)
{
    SetFade(false);
    Enable();
    _passiveTooltip->EnableUnlockedLayer(targetType, targetValue, rectTransform);
    ShowPassive();
}

void UTooltipUI::ShowPassive()
{
    if (_currentMenu == eTooltipType::PassiveTooltip)
        return;
    // Another layout that shows gives way.
    if (_currentMenu == eTooltipType::LevelUnlockTooltip)
        _levelUnlockTooltipRect->gameObject().SetActive(false);
    else if (UTooltipElementsUI* layout = Layout(_currentMenu))
        layout->Disable();
    // Recorded only after the former layout is closed, because closing finds it through
    // _currentMenu.
    _currentMenu = eTooltipType::PassiveTooltip;
    IsEnabled = true;
}

// _currentMenu is reset only after it has told what to hide. With End recorded, the next call for
// the same type counts as new and activates its layout again. If nothing is open, Layout gives
// null and only the flag, the fade and the overlay are turned off.
void UTooltipUI::DisableTooltip()
{
    IsEnabled = false;
    SetFade(false);
    if (_currentMenu == eTooltipType::LevelUnlockTooltip)
        _levelUnlockTooltipRect->gameObject().SetActive(false);
    else if (UTooltipElementsUI* layout = Layout(_currentMenu))
        layout->Disable();
    _currentMenu = eTooltipType::End;
    gameObject().SetActive(false);
}

void UTooltipUI::Update()
{
    if (!IsEnabled)
        return;
    const auto& touches = engine::Input::touches();
    if (touches.empty())
        return;
    // One touch in another phase keeps the tooltip open for this frame: a finger in Began together
    // with one in neither phase does not close it, while a single finger in Began or Moved does.
    for (const engine::Touch& touch : touches)
        if (touch.phase != engine::TouchPhase::Began && touch.phase != engine::TouchPhase::Moved)
            return;
    DisableTooltip();
}
