/*
 * Feeds the damage dummy's level and HP into the panel. The dummy is fetched through the mode's
 * framework on each use and not cached, so while there is none the widgets keep their last state
 * and running away is refused.
 */
#include "ui/hud/UStageUI_SBDMode.h"

#include "battle/actors/Muscleman.h"
#include "battle/actors/StatComponent.h"
#include "battle/stages/SBDFramework.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>
#include <string>

namespace
{
// Null when the framework is null or of another mode, or when SpawnMonster gives null, so callers
// must test it.
const Muscleman* Dummy(const StageFramework* framework)
{
    const auto* sbd = dynamic_cast<const SBDFramework*>(framework);
    return sbd ? sbd->SpawnMonster() : nullptr;
}
} // namespace

void UStageUI_SBDMode::BindPanel()
{
    _hpProgressImg = &Require<engine::ui::Image>("Img_HPProgressRect/Img_HPProgress");
    _levelText = Child("Img_RewardBox/Image_Level").GetComponentInChildren<engine::ui::Label>(true);
    if (!_levelText)
        throw std::runtime_error(
            fmt::format("screen '{}': 'Img_RewardBox/Image_Level' has no text", gameObject().name()));
    _glowImage = &Require<engine::ui::Image>("Img_RewardBox/Image_Glow");
    _timeProgressImg = &Require<engine::ui::Image>("Img_TimeProgressBG/Img_TimeProgress");
}

// The cached level and its text are reset together, because Follow rewrites the text only when the
// dummy's level differs from the cache.
void UStageUI_SBDMode::ResetPanel()
{
    _isActive = false;
    _hpProgressImg->SetFillAmount(1.0f);
    _currentLevel = 1;
    _levelText->SetText("1");
}

void UStageUI_SBDMode::Follow()
{
    const Muscleman* dummy = Dummy(ModeFramework());
    if (!dummy)
        return;
    if (dummy->CurrentLevel != _currentLevel)
    {
        _currentLevel = dummy->CurrentLevel;
        _levelText->SetText(std::to_string(_currentLevel));
    }
    // With 250 of 1000 HP the fill is 0.25; a maximum of zero empties the bar instead of dividing
    // by it.
    const double max = dummy->StatComponent().HP();
    _hpProgressImg->SetFillAmount(max > 0.0 ? static_cast<float>(dummy->CurrentHP() / max) : 0.0f);
}

bool UStageUI_SBDMode::CanRunAway() const
{
    const Muscleman* dummy = Dummy(ModeFramework());
    return UStageUIContentPanel::CanRunAway() && dummy && dummy->FSMState() != eFSMState::Death;
}
