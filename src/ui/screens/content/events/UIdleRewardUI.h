#pragma once

#include "player/IdleRewardStruct.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/screens/content/events/IdleRewardView.h"

#include <optional>
#include <string>

namespace engine::ui
{
class Label;
}
class BonusRect;
class SwitchButton;

// The reward for the time away: gold, trait points and equipment of the whole minutes since the
// last claim (at most 12 hours), computed when the popup opens and granted by its claim, which
// moves the idle date by the minutes it paid. Inside, once an hour, the bonus panel offers six
// hours' worth for a rewarded ad. Opens from the top bar's idle button, or by itself when the game
// starts after an hour away.
class UIdleRewardUI : public UBaseSubUI
{
public:
    // Child paths of the popup.
    static constexpr const char* kTitlePath = "RewardLayer/NameTag/Text_Subject";
    static constexpr const char* kTimePath = "RewardLayer/Text_Time";
    static constexpr const char* kGoldPath = "RewardLayer/RewardGoldLayer/Text_Reward";
    static constexpr const char* kGoldPerMinutePath = "RewardLayer/RewardGoldLayer/Text_RewardPerMinute";
    static constexpr const char* kGridPath = "RewardLayer/RewardItemLayer/Viewport/Content";
    static constexpr const char* kBonusButtonPath = "RewardLayer/Btn_Bonus";
    static constexpr const char* kGetPath = "RewardLayer/Btn_Get";
    static constexpr const char* kBonusPath = "BonusLayer";
    // The bonus is offered again this long after the last offer or grant.
    static constexpr double kBonusSeconds = 3600.0;

    void InitReference() override;
    void Enable() override;
    void Disable() override;

    // The claim: grants the reward shown, once per opening, and closes the popup.
    void OnClickGetReward();
    // Opens the bonus panel with the offer the popup made.
    void OnClickBonus();
    // Turns the bonus button on with a new offer when an hour has passed, else off.
    void GenerateBonusRect();

    const IdleRewardView& View() const { return _view; }
    const ::BonusRect& BonusRect() const { return *_bonusRect; }

protected:
    void OnRefresh() override;

private:
    friend class FrameworkComponents;

    std::string _gradeSprite = "UI/ResultUI/GradeSprite";
    // The reward shown; none once it was claimed or the popup closed.
    std::optional<IdleRewardStruct> _idleRewawrdStruct;
    std::optional<IdleRewardStruct> _bonusRewardStruct;
    IdleRewardView _view;
    ::BonusRect* _bonusRect = nullptr;
    SwitchButton* _bonusButton = nullptr;
    engine::ui::Label* _subjectText = nullptr;
    engine::ui::Label* _timeText = nullptr;
    engine::ui::Label* _goldPerMinuteText = nullptr;
    engine::ui::Label* _bonusText = nullptr;
    engine::ui::Label* _getText = nullptr;
};
