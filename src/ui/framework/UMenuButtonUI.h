#pragma once

#include "core/Enums.h"
#include "engine/Connection.h"
#include "engine/Vector2.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/framework/UMainUI.h"

#include <array>
#include <string>
#include <vector>

namespace engine
{
class RectTransform;
}
class SwitchImage;
class UAttentionButton;
class UIAnimator;

// The bottom menu bar: one red-dot button per sub-screen of the main panel. A tap opens that
// screen or closes it when it is open; the bar highlights the open one.
class UMenuButtonUI : public UBaseSubUI
{
public:
    using eSubUI = UMainUI::eSubUI;

    void InitReference() override;
    void Enable() override;
    void Disable() override;

    eSubUI SubUI() const { return _currentMenu; }
    void SetSubUI(eSubUI value);
    void OnClickMenu(eSubUI value);
    engine::RectTransform* GetMenuButtonRect(eSubUI value) const;
    UAttentionButton* GetButton(eSubUI value) const;

    void SetAttentionOnlyInteractable_Encyclopedia(eAttentionType type, bool isOn);
    // The mail and daily-quest dots have a second look for "only ad rewards are left".
    void RefreshPostBadge(eAttentionType type, bool isOn);
    void RefreshDailyQuestBadge(eAttentionType type, bool isOn);
    void ChangeDailyQuestBadge(bool onlyAdvertisements);
    SwitchImage* PostBadge() const { return _postBadgeImage; }
    SwitchImage* DailyQuestBadge() const { return _dailyQuestsBadgeImage; }
    // The highlight follows every change of the panel, whatever made it (the bar, its own close
    // button, the back key, a tap beside it, a shortcut that opens a screen directly). The bar is
    // bound before the panel, so the container links them.
    void FollowPanel(UMainUI& main);

protected:
    void OnRefresh() override;

private:
    friend class FrameworkComponents;
    void OnMainSubUIChanged(eSubUI value);
    void Highlight(eSubUI value);
    void ShowBadge(SwitchImage* badge, bool adLook);

    std::array<UAttentionButton*, UMainUI::kSubUICount> _buttonDic{};
    UAttentionButton* _encyclopediaAttentionButton = nullptr;
    eSubUI _currentMenu = eSubUI::None;
    engine::Connection _mainChanges;
    engine::Connection _dailyQuestBadge;
    SwitchImage* _dailyQuestsBadgeImage = nullptr;
    SwitchImage* _postBadgeImage = nullptr;
    // Template fields: the paths of the animators that replay on every tap, and the two badge sizes.
    std::vector<std::string> _aniPaths;
    engine::Vector2 _badgeSize{40.0f, 48.0f};
    engine::Vector2 _adBadgeSize{56.0f, 52.0f};
    std::vector<UIAnimator*> ani;
};
