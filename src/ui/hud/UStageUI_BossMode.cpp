/*
 * Shows the name of the save's stage and a bar for the time left. The bar reads the framework of
 * the Normal content, and each late update also checks whether the save has moved to another
 * stage.
 */
#include "ui/hud/UStageUI_BossMode.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void UStageUI_BossMode::InitReference()
{
    _nameText = &Require<engine::ui::Label>("Name_BG/Text_Name");
    _timeProgressImg = &Require<engine::ui::Image>("Img_TimeProgressBG/Img_TimeProgress");
}

void UStageUI_BossMode::Enable()
{
    _selectIndex = CurrentStageIndex();
    _nameText->SetText(CurrentStageName());
    Refresh();
    UStageUIPanel::Enable();
}

void UStageUI_BossMode::OnRefresh()
{
    _nameText->SetText(CurrentStageName());
}

void UStageUI_BossMode::LateUpdate()
{
    SetTimeBar(_timeProgressImg, Framework(eContentsType::Normal));
    // _selectIndex is the stage whose name is on show, so the name is rebuilt only after a change.
    if (CurrentStageIndex() != _selectIndex)
    {
        _selectIndex = CurrentStageIndex();
        _nameText->SetText(CurrentStageName());
    }
}
