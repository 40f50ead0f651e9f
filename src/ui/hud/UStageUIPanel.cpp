/*
 * Holds what the stage panels share: showing and hiding, lookups of the current stage and mode
 * framework, the glow and the time bar. The lookups give 0, an empty name or null when save data,
 * table row or manager is absent, so panels can call them each frame. The glow's elapsed time is
 * the one value here that changes from frame to frame, and each panel has its own.
 */
#include "ui/hud/UStageUIPanel.h"

#include "battle/stages/StageFramework.h"
#include "battle/stages/StageManager.h"
#include "data/StageData.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

void UStageUIPanel::Enable()
{
    gameObject().SetActive(true);
}

void UStageUIPanel::Disable()
{
    gameObject().SetActive(false);
}

std::int64_t UStageUIPanel::CurrentStageIndex()
{
    return Player::SnapshotDataProperty().HasData() ? Player::Data().CurrentStageIndex() : 0;
}

std::string UStageUIPanel::CurrentStageName()
{
    const auto* table = DataManager::Find<StageTable>();
    const Data::StageData* row = table ? table->Item(CurrentStageIndex()) : nullptr;
    if (!row)
        return {};
    return StageTable::ShownName(*row);
}

StageFramework* UStageUIPanel::Framework(eContentsType type)
{
    return StageManager::HasInstance() ? StageManager::Instance().GetFramework<StageFramework>(type)
                                       : nullptr;
}

void UStageUIPanel::StepGlow(engine::ui::Image* glow)
{
    // The time loops over one second: 0.98 plus a frame of 0.05 wraps to about 0.03. The curve has
    // the same value at both ends, so the wrap causes no visible jump in alpha.
    _glowElapsedTime += engine::Time::unscaledDeltaTime();
    if (_glowElapsedTime > 1.0f)
        _glowElapsedTime -= 1.0f;
    if (glow)
        glow->SetColor({1.0f, 1.0f, 1.0f, _glowCurve.Evaluate(_glowElapsedTime)});
}

void UStageUIPanel::SetTimeBar(engine::ui::Image* bar, const StageFramework* framework)
{
    // TimeAmount is the share already used: 0.25 leaves the bar at 0.75. Without a bar or
    // framework the fill stays as it was.
    if (bar && framework)
        bar->SetFillAmount(1.0f - framework->TimeAmount());
}
