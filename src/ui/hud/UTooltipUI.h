#pragma once

#include "core/Enums.h"
#include "engine/Vector2.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/hud/TooltipConfiguration.h"
#include "ui/hud/eTooltipType.h"

#include <map>
#include <string>

namespace engine
{
class RectTransform;
}
namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class UPassiveTooltipUI;
class UTooltipElementsUI;

// The one tooltip overlay of the game screen: shows a layout next to an anchor, sized to its
// texts, optionally chosen by the anchor's quadrant so it opens toward the middle; closes on the
// next touch, the OK button or the back key. The overlay's object is shown only while a tooltip
// is open, so the back key counts it as an open popup exactly then.
class UTooltipUI : public UBaseSubUI
{
public:
    void InitReference() override;
    // Show and hide the overlay; hiding closes what is open.
    void Enable() override;
    void Disable() override;

    void EnableTooltip(const TooltipConfiguration& config);
    void EnableTooltipWithTitle(eTooltipType type, int titleIdx, int descriptionIdx,
                                bool RequireFadeBackground, bool useButton,
                                engine::RectTransform& rectTransform);
    void EnableTooltipWithTitleAndImage(eTooltipType type, const std::string& itemImage, int titleIdx,
                                        int descriptionIdx, bool RequireFadeBackground, bool useButton,
                                        engine::RectTransform& rectTransform);
    void EnableTooltipWithOutTitle(eTooltipType type, int descriptionIdx, bool RequireFadeBackground,
                                   bool useButton, engine::RectTransform& rectTransform);
    void EnableTooltipWithTitleAndImage_AutoPos(const std::string& itemImage, int titleIdx,
                                                int descriptionIdx, bool RequireFadeBackground,
                                                bool useButton, engine::RectTransform& rectTransform);
    void EnableTooltip_AutoPos(int descriptionIdx, bool RequireFadeBackground, bool useButton,
                               engine::RectTransform& rectTransform, int titleIdx = -1);
    // The box that tells at which level a feature unlocks; a second call while it shows closes it.
    void EnableUnlockLevelConditionTooltip(int level, engine::RectTransform& rectTransform);
    // A character passive's tooltip: locked with the level that unlocks it, or unlocked.
    void EnableLockedPassiveTooltip(eStatusType targetType, float targetValue, int targetLevel,
                                    engine::RectTransform& rectTransform);
    void EnableUnLockedPassiveTooltip(eStatusType targetType, float targetValue,
                                      engine::RectTransform& rectTransform);
    void DisableTooltip();

    eTooltipType EnabledTooltipType() const { return _currentMenu; }
    bool IsEnabled = false;
    UTooltipElementsUI* Layout(eTooltipType type) const;
    // The image layout that opens toward the middle from a screen point.
    eTooltipType QuadrantOf(engine::Vector2 screen) const;

protected:
    void OnRefresh() override;
    void Update() override;

private:
    void Show(eTooltipType type, int titleIdx, int descriptionIdx, bool fade, bool useButton,
              engine::RectTransform& anchor, const std::string* sprite, bool setEnabled);
    void SetFade(bool on);
    // Shows the passive layout after its layer call has drawn it.
    void ShowPassive();
    engine::Vector2 ScreenPointOf(const engine::RectTransform& anchor) const;

    std::map<eTooltipType, UTooltipElementsUI*> _subUIDic;
    UPassiveTooltipUI* _passiveTooltip = nullptr;
    eTooltipType _currentMenu = eTooltipType::End;
    engine::ui::Image* _bacgkroundForFade = nullptr;
    engine::RectTransform* _levelUnlockTooltipRect = nullptr;
    engine::ui::Label* _unlockDescriptionTxt = nullptr;
    engine::ui::Label* _unlockLeveTxt = nullptr;
    engine::RectTransform* _unlockImageLevel = nullptr;
    int _unlockLevel = -1;
    engine::Vector2 preferredDescriptionSize;
    engine::Vector2 preferredLevelTextSize;
    engine::Vector2 _originPositionBySafeAreaSize;
    eLanguage _currentLanguageOfUnlock = eLanguage::None;
};
