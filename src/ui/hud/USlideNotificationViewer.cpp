/*
 * Passes each notice on to one of three child viewers. The lack-of-asset and letter notices check
 * first whether their viewer is free and are dropped if not, while a toast pushes out the one
 * still showing. Defeat, locked relic and the two free-text calls share one letter viewer, so each
 * of them can block the others. Toasts use a second viewer of the same type, so a letter on screen
 * does not hold them up.
 */
#include "ui/hud/USlideNotificationViewer.h"

#include "engine/GameObject.h"
#include "flow/ToastMessageManager.h"
#include "ui/hud/SlideNoticeAnimation.h"
#include "ui/hud/ULackOfAssetsViewrUI.h"
#include "ui/hud/UOnlyLetterSlideViewer.h"

#include <algorithm>

void USlideNotificationViewer::InitReference()
{
    _lackOfAssetViewer = &Require<ULackOfAssetsViewrUI>("ULackOfAssetsViewr");
    _onlyLetterSlideViewer = &Require<UOnlyLetterSlideViewer>("UOnlyLetterSlideViewer");
    _toastViewer = &Require<UOnlyLetterSlideViewer>("UToastSlideViewer");
    _lackOfAssetViewer->Initialize();
    _onlyLetterSlideViewer->Initialize();
    _toastViewer->Initialize();
}

void USlideNotificationViewer::Enable()
{
    gameObject().SetActive(true);
}

void USlideNotificationViewer::Disable()
{
    gameObject().SetActive(false);
}

bool USlideNotificationViewer::IsAssetViewerAvailable() const
{
    return _lackOfAssetViewer->IsAvailable();
}

bool USlideNotificationViewer::IsLetterViewerAvailable() const
{
    return _onlyLetterSlideViewer->IsAvailable();
}

void USlideNotificationViewer::NotifyLackOfAsset(eAssetType asset)
{
    if (IsAssetViewerAvailable())
        _lackOfAssetViewer->Enable(asset);
}

void USlideNotificationViewer::NotifyPlayerDefeated()
{
    if (IsLetterViewerAvailable())
        _onlyLetterSlideViewer->Enable(eOnlyLetterViewerType::Defeat);
}

void USlideNotificationViewer::NotifyLockedRelic()
{
    if (IsLetterViewerAvailable())
        _onlyLetterSlideViewer->Enable(eOnlyLetterViewerType::Locked_Relic);
}

void USlideNotificationViewer::EnableLetterWithLocalizingKey(int key)
{
    if (IsLetterViewerAvailable())
        _onlyLetterSlideViewer->EnableWithLocalizingKey(key);
}

void USlideNotificationViewer::EnableLetterWithText(std::string text)
{
    if (IsLetterViewerAvailable())
        _onlyLetterSlideViewer->EnableWithText(std::move(text));
}

void USlideNotificationViewer::ShowToast(const std::string& message, eToastLength length)
{
    // The length is the toast's whole time on screen, not the time it stands still.
    const double shown =
        length == eToastLength::Long ? ToastMessageManager::kLongSeconds : ToastMessageManager::kShortSeconds;
    // The part of that time spent moving and fading, which is taken off the hold below. If it came
    // to 0.5 seconds, a toast of 2 seconds would be held for 1.5.
    const float motion = 0.2f + SlideNoticeAnimation::kSettleSeconds + SlideNoticeAnimation::kFadeOutSeconds;
    // The manager shows the next toast once this one's time is up; this one has gone by then.
    if (!_toastViewer->IsAvailable())
        _toastViewer->Disable();
    // A toast shorter than its own motion gets a hold of zero instead of a negative one.
    _toastViewer->EnableWithOutsideText(message, std::max(0.0f, static_cast<float>(shown) - motion));
}

void USlideNotificationViewer::HideToast()
{
    // An available viewer is showing nothing, so there is nothing to take down.
    if (!_toastViewer->IsAvailable())
        _toastViewer->Disable();
}
