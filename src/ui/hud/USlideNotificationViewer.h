#pragma once

#include "core/Enums.h"
#include "flow/ToastView.h"
#include "ui/framework/UBaseSubUI.h"

class ULackOfAssetsViewrUI;
class UOnlyLetterSlideViewer;

// The one entry to the slide-in notices: the lack-of-asset notice, the text-only notice and the
// toasts, each showing one message at a time (a request while it shows is dropped; the toast
// manager queues its own).
class USlideNotificationViewer : public UBaseSubUI, public ToastView
{
public:
    void InitReference() override;
    void Enable() override;
    void Disable() override;

    bool IsAssetViewerAvailable() const;
    bool IsLetterViewerAvailable() const;
    void NotifyLackOfAsset(eAssetType asset);
    void NotifyPlayerDefeated();
    void NotifyLockedRelic();
    void EnableLetterWithLocalizingKey(int key);
    void EnableLetterWithText(std::string text);

    // ToastView: the message is outside text, held for the toast's length less the slide.
    void ShowToast(const std::string& message, eToastLength length) override;
    void HideToast() override;

private:
    ULackOfAssetsViewrUI* _lackOfAssetViewer = nullptr;
    UOnlyLetterSlideViewer* _onlyLetterSlideViewer = nullptr;
    UOnlyLetterSlideViewer* _toastViewer = nullptr;
};
