/*
 * Shows the mode's spawn count against a fixed limit and rewrites the text only when the number
 * changes. ResetPanel clears _isActive, so counting waits for the end of the opening slide.
 */
#include "ui/hud/UStageUISpawnCountPanel.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

void UStageUISpawnCountPanel::BindPanel()
{
    _glowImage = &Require<engine::ui::Image>("Panel_Progress/Img_BossGlow");
    _progressText = &Require<engine::ui::Label>("Panel_Progress/Text_CurrentProgress");
    _timeProgressImg = &Require<engine::ui::Image>(_timeProgressPath);
}

void UStageUISpawnCountPanel::ResetPanel()
{
    _isActive = false;
    ShowCount(0);
}

void UStageUISpawnCountPanel::Follow()
{
    const std::optional<int> count = SpawnCount();
    // With a limit of 10 and 3 on show, a count of 4 is written, while 3, 11 or no count leaves
    // the text alone.
    if (count && *count != _currentCount && *count <= _limit)
        ShowCount(*count);
}

void UStageUISpawnCountPanel::ShowCount(int count)
{
    _currentCount = count;
    _progressText->SetText(fmt::format("{}/{}", count, _limit));
}
