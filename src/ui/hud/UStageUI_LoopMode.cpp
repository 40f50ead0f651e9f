/*
 * Shows the name of the save's stage and a pulsing boss button that leads on to the next battle.
 * The name is written on showing and on refresh, and again when the late update sees another stage
 * index in the save. A click reads the stage table afresh, so it acts on the stage current at that
 * moment.
 */
#include "ui/hud/UStageUI_LoopMode.h"

#include "battle/stages/StageManager.h"
#include "data/StageData.h"
#include "data/StageTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void UStageUI_LoopMode::InitReference()
{
    _nameText = &Require<engine::ui::Label>("Text_Name");
    _bossButton = &Require<engine::ui::Button>("Btn_Boss");
    _glowImage = &Require<engine::ui::Image>("Btn_BossGlow");
    _bossButton->onClick.Add(engine::Delegate<void()>::Bind<&UStageUI_LoopMode::OnClickBoss>(*this));
}

void UStageUI_LoopMode::Enable()
{
    // Remembered together with the name, so the first late update does not write it again.
    _selectIndex = CurrentStageIndex();
    _nameText->SetText(CurrentStageName());
    Refresh();
    UStageUIPanel::Enable();
}

void UStageUI_LoopMode::OnRefresh()
{
    _nameText->SetText(CurrentStageName());
}

void UStageUI_LoopMode::OnClickBoss()
{
    const auto* table = DataManager::Find<StageTable>();
    // The stage to set up comes from the row's SuccessIndex, not from counting up the current
    // index. Without a table, row or stage manager the click does nothing.
    const Data::StageData* row = table ? table->Item(CurrentStageIndex()) : nullptr;
    if (row && StageManager::HasInstance())
        StageManager::Instance().SetupStage(eContentsType::Normal, row->SuccessIndex);
}

void UStageUI_LoopMode::LateUpdate()
{
    if (CurrentStageIndex() != _selectIndex)
    {
        _selectIndex = CurrentStageIndex();
        _nameText->SetText(CurrentStageName());
    }
    StepGlow(_glowImage);
}
