/*
 * Looks up the parts that single-reward panels share and leaves filling them to the derived
 * panels.
 */
#include "ui/results/UResultSingleRewardPanel.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void UResultSingleRewardPanel::InitReference()
{
    _rewardImage = &Require<engine::ui::Image>("ImageRect/RewardIcon");
    _titleText = &Require<engine::ui::Label>("ImageRect/titleText");
    _itemNameText = &Require<engine::ui::Label>("ImageRect/itemNameText");
    _valueText = &Require<engine::ui::Label>("ImageRect/valueText");
    _buttonText = &Require<engine::ui::Label>("ImageRect/Btn_Exit/Text_Title");
    // Disable is virtual, so the button runs the derived panel's own close effects.
    Require<engine::ui::Button>("ImageRect/Btn_Exit").onClick.Add([this] { Disable(); });
}
