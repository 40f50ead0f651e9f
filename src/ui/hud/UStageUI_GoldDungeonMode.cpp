/*
 * Follows the gold dungeon by polling its framework, turning the monster's progress into an amount
 * of gold and the seconds into a clock text. The last values are remembered, so each text is
 * rewritten only on a change. This mode has no opening slide, so ResetPanel sets _isActive and
 * following starts at once.
 */
#include "ui/hud/UStageUI_GoldDungeonMode.h"

#include "battle/stages/GoldDungeonFramework.h"
#include "core/DigitExtension.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <fmt/format.h>

std::string UStageUI_GoldDungeonMode::TimeText(int seconds)
{
    // Negative input shows as 00:00; 75 gives 01:15 and 3700 gives 61:40.
    seconds = std::max(0, seconds);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void UStageUI_GoldDungeonMode::BindPanel()
{
    _progressText = &Require<engine::ui::Label>("Panel_Progress/Text_CurrentProgress");
    _glowImage = &Require<engine::ui::Image>("Panel_Progress/Image_Glow");
    _timeProgressImg = &Require<engine::ui::Image>("Panel_Progress/Img_TimeProgressBG/Img_TimeProgress");
    _timeText = Child("Img_TimeBG").GetComponentInChildren<engine::ui::Label>(true);
    if (!_timeText)
        throw std::runtime_error(fmt::format("screen '{}': 'Img_TimeBG' has no text", gameObject().name()));
}

void UStageUI_GoldDungeonMode::ResetPanel()
{
    _isActive = true;
    _currentProgress = 0.0;
    // Differs from a count of 0 or more, so the first followed frame writes the clock even at 0
    // seconds.
    _currentSecondTime = -1;
    _progressText->SetText("0");
}

void UStageUI_GoldDungeonMode::Follow()
{
    const auto* framework = dynamic_cast<const GoldDungeonFramework*>(ModeFramework());
    if (!framework)
        return;
    // The gold is this share times the full reward: 0.25 of 1000 is 250 before formatting. While
    // the share is still 0, the text set by ResetPanel stands.
    if (framework->MonsterHPPer() != _currentProgress)
    {
        _currentProgress = framework->MonsterHPPer();
        _progressText->SetText(
            DigitExtension::ToCurrencyString(_currentProgress * framework->RewardGoldAmount()));
    }
    if (framework->TimeSecond != _currentSecondTime)
    {
        _currentSecondTime = framework->TimeSecond;
        _timeText->SetText(TimeText(_currentSecondTime));
    }
}
