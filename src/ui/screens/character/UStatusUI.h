#pragma once

#include "core/Enums.h"
#include "engine/Connection.h"
#include "ui/framework/PanelSlide.h"
#include "ui/framework/UBaseSubUI.h"

#include <array>
#include <string_view>

namespace engine
{
class RectTransform;
}
namespace engine::ui
{
class Label;
class ScrollRect;
} // namespace engine::ui
class UStatusButtonElement;

// The stat upgrade screen, the main panel's Status: the eight stats bought with gold, one row
// each, under the player's combat power. It slides in from the right and out to it.
class UStatusUI : public UBaseSubUI
{
public:
    static constexpr int kRowCount = 8;
    // Child paths (the layout contract).
    static constexpr std::string_view kExitPath = "Panel/Btn_Exit";
    static constexpr std::string_view kTitlePath = "Panel/Text_Subject";
    static constexpr std::string_view kCombatPath = "Panel/Top_BG/Text_CombatStat";
    static constexpr std::string_view kScrollPath = "Panel/Scroll View";
    // The rows below the scroll view's content, by eStatusType AttackDamage to TripleShot.
    static const std::array<std::string_view, kRowCount>& RowPaths();

    void InitReference() override;
    void Enable() override;
    void Disable() override;
    void DisableWithoutAnimation() override;

    // A row is held: the list takes no drags meanwhile.
    void HoldScroll(bool isHold);
    // The list's vertical scroll bar, 0 at the bottom and 1 at the top.
    void SetScrollBar(float value);
    // The row of a stat; null when no row has it.
    UStatusButtonElement* GetStatusButtonElement(eStatusType type) const;
    void OnChangeCombatPower(double previous, double current);
    // Restarts the slide in (true) or out.
    void AnimationStart(bool isOpen);
    const PanelSlide& Slide() const { return _slide; }

protected:
    void OnRefresh() override;
    // The slide.
    void LateUpdate() override;

private:
    void OnClickExit();

    engine::ui::ScrollRect* _scrollRect = nullptr;
    std::array<UStatusButtonElement*, kRowCount> _statusButtonArray{};
    engine::ui::Label* _combatText = nullptr;
    engine::ui::Label* _titleText = nullptr;
    engine::RectTransform* _rectTransform = nullptr;
    PanelSlide _slide;
    engine::Connection _combatPower;
};
