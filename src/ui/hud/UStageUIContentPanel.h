#pragma once

#include "ui/hud/UStageUIPanel.h"

namespace engine::ui
{
class Image;
class Label;
} // namespace engine::ui
class SwitchButton;

// What the panels of the battle contents share: title and explanation, the time bar, the glow,
// the run-away button back to the normal stage, and an opening slide after which the mode's
// clock starts and the panel follows the fight.
class UStageUIContentPanel : public UStageUIPanel
{
public:
    static constexpr float kStartAnimationSeconds = 0.5f;

    void InitReference() override;
    void Enable() override;
    // The opening slide has ended: the panel follows the fight and the mode's time runs.
    void OnFinishiStartAnimation();
    void OnClickRunaway();
    bool IsFollowing() const { return _isActive; }

protected:
    UStageUIContentPanel(eContentsType type, int titleKey, int explanationKey, bool hasStartAnimation)
        : _type(type), _titleKey(titleKey), _explanationKey(explanationKey),
          _hasStartAnimation(hasStartAnimation)
    {
    }
    void OnRefresh() override;
    void LateUpdate() override;

    // The panel's own binding, its reset on showing, and its work each followed frame.
    virtual void BindPanel() = 0;
    virtual void ResetPanel() = 0;
    virtual void Follow() = 0;
    // The run-away button is usable: the hero is alive (and whatever the mode adds).
    virtual bool CanRunAway() const;
    void UpdateRunawayButton();
    StageFramework* ModeFramework() const { return Framework(_type); }

    bool _isActive = false;
    engine::ui::Label* _nameText = nullptr;
    engine::ui::Label* _explanationText = nullptr;
    engine::ui::Image* _timeProgressImg = nullptr;
    SwitchButton* _runawayButton = nullptr;
    engine::ui::Image* _glowImage = nullptr;

private:
    engine::Routine IEStartAnimation();

    eContentsType _type;
    int _titleKey;
    int _explanationKey;
    bool _hasStartAnimation;
};
