/*
 * Eases a progress bar towards the normal stage's progress. Each update reads a step from 0 to 5,
 * takes the target fill for it from kTargetRateArr and moves the shown fill closer, while the boss
 * image glows throughout.
 */
#include "ui/hud/UStageUI_RaceMode.h"

#include "battle/stages/NormalStageFramework.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>

void UStageUI_RaceMode::InitReference()
{
    _nameText = &Require<engine::ui::Label>("Name_BG/Text_Name");
    _progressbar = &Require<engine::ui::Image>("Img_ProgressBG/Img_ProgressFill");
    _bossImage = &Require<engine::ui::Image>("Img_ProgressBG/Img_BossGlow");
}

void UStageUI_RaceMode::Enable()
{
    _currentProgress = 0;
    _targetGageAmount = 0.0f;
    _selectIndex = CurrentStageIndex();
    _nameText->SetText(CurrentStageName());
    _progressbar->SetFillAmount(0.0f);
    UStageUIPanel::Enable();
}

void UStageUI_RaceMode::OnRefresh()
{
    _nameText->SetText(CurrentStageName());
}

void UStageUI_RaceMode::Update()
{
    const auto* framework = dynamic_cast<const NormalStageFramework*>(Framework(eContentsType::Normal));
    // The clamp bounds the table index, so a progress of 7 is treated as 5. Without a normal-stage
    // framework the last step is kept and the target does not move.
    const int p = framework ? std::clamp(framework->CurrentStageProgress(), 0, 5) : _currentProgress;
    if (p != _currentProgress)
    {
        _currentProgress = p;
        _targetGageAmount = kTargetRateArr[static_cast<std::size_t>(p)];
    }
    if (_currentGageAmount != _targetGageAmount)
    {
        // An empty bar jumps straight to its target; after that each frame covers 1.5 times its
        // duration of the remaining gap. A frame of 0.1 seconds covers 15 percent, so 0.2 moves to
        // 0.26 on the way to 0.6. The limit of 1 stops a long frame from overshooting.
        if (_currentGageAmount == 0.0f)
            _currentGageAmount = _targetGageAmount;
        else
            _currentGageAmount += (_targetGageAmount - _currentGageAmount) *
                                  std::min(1.0f, std::max(0.0f, 1.5f * TimeManager::DeltaTime()));
        _progressbar->SetFillAmount(_currentGageAmount);
    }
    StepGlow(_bossImage);
}
