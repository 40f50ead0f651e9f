#pragma once

#include "flow/QuestViewLink.h"

class QuestRect;

// The quest line's view in the game: both quest panels (the top bar's and the status screen's) and
// the quest-guide event of the pointing hand. Finds the panels through the interface root on each
// call, so it can be set before the interface exists.
class QuestPanelView final : public QuestViewLink
{
public:
    void ShowQuest(const Data::QuestData& quest) override;
    void HideQuest() override;
    void SetClearable(const Data::QuestData& quest) override;
    void QuestGuide(eQuestType type, bool clearable) override;
    void RefreshProgress() override;

private:
    template <typename F>
    static void ForEachPanel(F&& action);
};
