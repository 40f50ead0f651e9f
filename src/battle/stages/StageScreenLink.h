#pragma once

#include "core/Enums.h"
#include "engine/Routine.h"

// The screens a stage drives: the stage HUD, the battle banners, the menus and the hero tag panel.
// The interface layer registers it with the stage manager; without it the stages play unseen.
class StageScreenLink
{
public:
    virtual ~StageScreenLink() = default;

    // Shows the normal-stage HUD panel of a stage kind (and hides the one shown now).
    virtual void SetStageUI(eStageType type) = 0;
    // Shows the HUD panel of a content mode (and hides the one shown now).
    virtual void SetContentUI(eContentsType type) = 0;
    // Shows or hides the main menu bar and both main-quest panels.
    virtual void SetMenusActive(bool active) = 0;
    // Shows or hides the in-battle hero tag panel.
    virtual void SetTagPanelActive(bool active) = 0;
    // The boss banner, which the boss stage waits for.
    virtual engine::Routine IEStartBossAppearAnimation() = 0;
    // The new-chapter banner, which the first race stage of a chapter waits for.
    virtual engine::Routine IEStartNewChapterAnimation() = 0;
};
