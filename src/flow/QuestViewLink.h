#pragma once

#include "core/Enums.h"

namespace Data
{
struct QuestData;
}

// The two main-quest panels (player-property panel and main panel), the flying reward icons'
// start and the red-dot layer's quest-guide hand, as the quest line tells them. The HUD
// implements it.
class QuestViewLink
{
public:
    virtual ~QuestViewLink() = default;

    // Both panels show a new current quest, in progress.
    virtual void ShowQuest(const Data::QuestData& quest) = 0;
    // No quest is left: both panels hide.
    virtual void HideQuest() = 0;
    // Both panels show the current quest as clearable.
    virtual void SetClearable(const Data::QuestData& quest) = 0;
    // The quest-guide hand for the early quests: pointed at a quest kind, clearable or not.
    virtual void QuestGuide(eQuestType type, bool clearable) = 0;
    // Both panels redraw the progress of the current quest.
    virtual void RefreshProgress() = 0;
};
