#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "player/IdleRewardStruct.h"
#include "ui/screens/content/events/IdleRewardView.h"

#include <functional>
#include <string>

namespace engine::ui
{
class Label;
}

// The bonus panel of the idle-reward popup: six hours' worth of idle reward for a rewarded ad (at
// once with the ad pass), offered at most once an hour. A grant that arrives after the popup closed
// (or after the screens are gone) still reaches the save, and touches only screens that still exist.
class BonusRect : public engine::Behaviour
{
public:
    static constexpr const char* kPlacement = "AD_IdleRewardBonus";
    // Child paths of the panel.
    static constexpr const char* kTitlePath = "Background/NameTag/Text_Subject";
    static constexpr const char* kGoldPath = "Background/RewardGoldLayer/Text_Reward";
    static constexpr const char* kGridPath = "Background/RewardItemLayer/Viewport/Content";
    static constexpr const char* kGetPath = "Background/Btn_Get";
    static constexpr const char* kExitPath = "Background/Btn_Exit";

    // Binds the panel once; `refreshBonus` redraws the popup's bonus button after a grant.
    void Initialize(std::function<void()> refreshBonus);
    // Shows the offer the popup made.
    void Enable(const IdleRewardStruct& reward);
    void Disable();
    // The texts of the current language.
    void Refresh();
    void OnClickGetReward();

    bool IsShown() const;
    const IdleRewardView& View() const { return _view; }

private:
    friend class FrameworkComponents;
    // Pays the bonus; `self` reads empty once the panel is gone.
    static void Grant(engine::Ref<BonusRect> self, const IdleRewardStruct& reward);

    std::string _gradeSprite = "UI/ResultUI/GradeSprite";
    IdleRewardStruct _bonusRewardStruct;
    std::function<void()> Action_RefreshBonus;
    IdleRewardView _view;
    engine::ui::Label* _subjectText = nullptr;
    engine::ui::Label* _getText = nullptr;
};
