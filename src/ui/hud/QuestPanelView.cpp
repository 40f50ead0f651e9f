/*
 * Passes quest changes on to the panels that display them, through ForEachPanel. The guide request
 * is the exception: it goes out as an event of the UI manager.
 */
#include "ui/hud/QuestPanelView.h"

#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/hud/QuestRect.h"
#include "ui/hud/UPlayerPropertyUI.h"

// Up to two panels are visited, the top bar's and then the main UI's. Either may be missing
// without affecting the other.
template <typename F>
void QuestPanelView::ForEachPanel(F&& action)
{
    if (!UIManager::HasInstance())
        return;
    if (UPlayerPropertyUI* bar = UPlayerPropertyUI::Current())
        if (::QuestRect* panel = bar->QuestRect())
            action(*panel);
    if (UMainUI* main = UIManager::Instance().Main())
        if (auto* panel = dynamic_cast<::QuestRect*>(main->QuestRect()))
            action(*panel);
}

// The quest passed in is not used; the panel is enabled first and then told to set its own
// information.
void QuestPanelView::ShowQuest(const Data::QuestData&)
{
    ForEachPanel(
        [](QuestRect& panel)
        {
            panel.Enable();
            panel.SetQuestInfo();
        });
}

void QuestPanelView::HideQuest()
{
    ForEachPanel([](QuestRect& panel) { panel.Disable(); });
}

void QuestPanelView::SetClearable(const Data::QuestData&)
{
    ForEachPanel([](QuestRect& panel) { panel.SetQuestClearableState(); });
}

void QuestPanelView::QuestGuide(eQuestType type, bool clearable)
{
    if (UIManager::HasInstance())
        UIManager::Instance().OnAttentionQuestGuide().Raise(type, clearable);
}

void QuestPanelView::RefreshProgress()
{
    ForEachPanel([](QuestRect& panel) { panel.SetValueAmount(); });
}
