#pragma once

#include "core/Enums.h"
#include "engine/Connection.h"
#include "ui/framework/UBaseSubUI.h"
#include "ui/framework/UMainUI.h"

namespace engine
{
class RectTransform;
}

// The pointing hand of the first quests: it leads the player to the menu button and the stat row
// that the current quest asks for, and retires for good once the early quests are done.
class UQuestHandUI : public UBaseSubUI
{
public:
    using eSubUI = UMainUI::eSubUI;

    void InitReference() override;
    void Enable() override;
    void Disable() override;

    // The tutorial overlay hides the hand while it is open; once it closes the hand points again
    // where the quest leads.
    void OnGuideUI(bool isOn);
    void OnAttentionGuide(eQuestType questType, bool isOn);
    void OnSubUIChanged(eSubUI subUI);
    void QuestHandMoveToTarget(engine::RectTransform& targetRect);
    void QuestHandMoveToTarget(engine::RectTransform& targetRect, eSubUI type);

    bool IsHandShown() const;
    bool IsSubscribed() const { return _guide.Connected(); }

private:
    // Points at what the current quest asks for on the screen now open, or hides.
    void Follow();
    void Hide();
    void Show();

    engine::RectTransform* _questHand = nullptr;
    eQuestType _currentQuestType = eQuestType::AttackDamage;
    bool _isQuestClear = false;
    bool _guideShown = false;
    engine::Connection _guide;
    engine::Connection _subUI;
};
