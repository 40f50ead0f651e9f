#pragma once

#include "core/Enums.h"
#include "engine/Connection.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/framework/UMainUI.h"

#include <array>

namespace engine
{
class RectTransform;
}
class UAttentionButton;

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
    // The highlight follows the panel, whatever closed its screen (its own close button, the back
    // key, a tap beside it). The bar is bound before the panel, so the container links them.
    void FollowPanel(UMainUI& main);

protected:
    void OnRefresh() override;

private:
    void OnMainSubUIChanged(eSubUI value);
    void Highlight(eSubUI value);

    std::array<UAttentionButton*, UMainUI::kSubUICount> _buttonDic{};
    UAttentionButton* _encyclopediaAttentionButton = nullptr;
    eSubUI _currentMenu = eSubUI::None;
    bool _setting = false;
    engine::Connection _mainChanges;
};
