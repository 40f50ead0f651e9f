#include "ui/hud/UStageUI_TownOffence.h"

#include "battle/stages/TownOffenseFramework.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

void UStageUI_TownOffence::BindPanel()
{
    _glowImage = &Require<engine::ui::Image>("Panel_Progress/Img_BossGlow");
    _progressText = &Require<engine::ui::Label>("Panel_Progress/Text_CurrentProgress");
    _timeProgressImg = &Require<engine::ui::Image>("Img_TimeProgressBG/Img_TimeProgress");
}

void UStageUI_TownOffence::ResetPanel()
{
    _isActive = false;
    _currentCount = 0;
    _progressText->SetText(fmt::format("{}/{}", 0, kLimit));
}

void UStageUI_TownOffence::Follow()
{
    const auto* framework = dynamic_cast<const TownOffenseFramework*>(ModeFramework());
    if (!framework)
        return;
    const int count = framework->CurrentSpawnCount();
    if (count != _currentCount && count <= kLimit)
    {
        _currentCount = count;
        _progressText->SetText(fmt::format("{}/{}", count, kLimit));
    }
}
