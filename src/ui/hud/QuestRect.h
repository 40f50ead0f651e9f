#pragma once

#include "ui/framework/UBaseSubUI.h"

#include <string>
#include <vector>

namespace engine
{
class GameObject;
class RectTransform;
} // namespace engine
namespace engine::ui
{
class Button;
class Image;
class Label;
} // namespace engine::ui
namespace Data
{
struct QuestData;
}

// One of the two main-quest panels (the top bar's and the status screen's): the current quest's
// title, progress and reward. A tap claims a met quest, or jumps to where the quest is progressed.
class QuestRect : public UBaseSubUI
{
public:
    void InitReference() override;
    void Enable() override;
    void Disable() override;

    // Draws a new quest, in progress.
    void SetQuestInfo();
    // Rewrites the progress text of the current quest.
    void SetValueAmount();
    // Shows the quest as claimable.
    void SetQuestClearableState();
    void CheckShowTutorialHand();
    void OnQuestRectClicked();
    void OnQuestClear();
    void MoveQuestRelevantUI();

    bool IsClaimableShown() const;

protected:
    void OnRefresh() override;

private:
    friend class HudComponents;
    void WriteTitle();

    engine::ui::Button* _questButton = nullptr;
    engine::ui::Label* _questName = nullptr;
    engine::ui::Label* _questExplanation = nullptr;
    engine::ui::Image* _questRewardImage = nullptr;
    engine::ui::Label* _questRewardText = nullptr;
    engine::GameObject* _highlightReward = nullptr;
    engine::RectTransform* _tutorialHand = nullptr;
    bool _showTutorialHand = true;
    engine::ui::Image* questImg = nullptr;
    // Element 0 while in progress, 1 when claimable.
    std::vector<std::string> questSprite;
};
