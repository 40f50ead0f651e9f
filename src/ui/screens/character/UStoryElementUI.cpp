/*
 * Drives one entry of the story gallery. A tap on the entry passes its index to the callback given
 * to Initialize, and a tap on the lock shows the unlock hint instead; SetOnOff decides which of
 * the two can be tapped.
 */
#include "ui/screens/character/UStoryElementUI.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/hud/HudLink.h"
#include "ui/hud/USlideNotificationViewer.h"

void UStoryElementUI::Initialize(engine::Delegate<void(std::int32_t)> onClicked, std::int32_t index)
{
    // The index and the callback are stored before the base class initializes, so its setup
    // already finds them in place.
    _index = index;
    _onClicked = onClicked;
    UBaseSubUI::Initialize();
}

void UStoryElementUI::InitReference()
{
    _button = &Require<engine::ui::Button>("");
    _button->onClick.Add(engine::Delegate<void()>::Bind<&UStoryElementUI::OnClick>(*this));
    _lockedObj = &Child(kLockedPath);
    Require<engine::ui::Button>(kLockButtonPath)
        .onClick.Add(engine::Delegate<void()>::Bind<&UStoryElementUI::EnableViewer>(*this));
    _characterIcon = &Require<engine::ui::Image>("icon");
    _cornor = &Require<engine::ui::Image>("Img_Cornor");
}

void UStoryElementUI::Enable()
{
    gameObject().SetActive(true);
}

void UStoryElementUI::Disable()
{
    gameObject().SetActive(false);
}

void UStoryElementUI::EnableViewer()
{
    // Each entry has its own hint: index 3 asks for key 485 + 3 = 488. Without a viewer the tap
    // does nothing.
    if (USlideNotificationViewer* notices = HudLink::SlideNotificationViewer())
        notices->EnableLetterWithLocalizingKey(kLockedNoticeKey + _index);
}

void UStoryElementUI::SetOnOff(bool isOn)
{
    _lockedObj->SetActive(!isOn);
    _button->SetInteractable(isOn);
}

void UStoryElementUI::SetCornor(bool isOn)
{
    _cornor->gameObject().SetActive(isOn);
}

void UStoryElementUI::Redraw(const std::string& sprite)
{
    _characterIcon->SetSprite(sprite);
}

void UStoryElementUI::OnClick()
{
    if (_onClicked)
        _onClicked(_index);
}
