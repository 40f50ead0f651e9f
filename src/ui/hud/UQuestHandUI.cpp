/*
 * Moves one hand object between targets by reparenting it under the button to press, so it travels
 * with that button. The quest guide signal, which stores the current quest and whether it is
 * cleared, and the main screen's sub-screen signal both end in OnSubUIChanged, which decides where
 * to point or whether to hide. The tutorial overlay sets a flag that Show obeys, and closing it
 * runs the same decision again. InitReference makes the subscriptions and Disable drops them;
 * Enable does not bring them back.
 */
#include "ui/hud/UQuestHandUI.h"

#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/RectTransform.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMenuButtonUI.h"
#include "ui/screens/character/UStatusButtonElement.h"
#include "ui/screens/character/UStatusUI.h"

namespace
{
// The limit is inclusive: order 14 still gets the hand, order 15 disables it.
constexpr std::int64_t kLastGuidedQuest = 14;
// How far left of a stat row the hand sits, in layout units.
constexpr float kRowGap = 85.0f;

// Ties a quest to the stat row it asks for and to the scroll bar value set when the hand points
// there. A quest without an entry hides the hand on the status screen.
struct StatRow
{
    eQuestType quest;
    eStatusType stat;
    float scroll;
};
constexpr StatRow kStatRows[] = {
    {eQuestType::AttackDamage, eStatusType::AttackDamage, 1.0f},
    {eQuestType::HP, eStatusType::HP, 0.75f},
    {eQuestType::HPRecovery, eStatusType::HPRecovery, 0.75f},
    {eQuestType::AttackSpeed, eStatusType::AttackSpeed, 1.0f},
    {eQuestType::CriticalProbability, eStatusType::CriticalProbability, 0.25f},
    {eQuestType::CriticalDamage, eStatusType::CriticalDamage, 0.25f},
};

// Without a save the order reads 0, which counts as an early quest and keeps the hand running.
std::int64_t QuestOrder()
{
    return Player::SnapshotDataProperty().HasData() ? Player::Data().QuestOrder() : 0;
}
} // namespace

void UQuestHandUI::InitReference()
{
    Enable();
    _questHand = dynamic_cast<engine::RectTransform*>(&Child("Hand").transform());
    Hide();
    UIManager& ui = UIManager::Instance();
    _guide = ui.OnAttentionQuestGuide().Connect(
        engine::Delegate<void(eQuestType, bool)>::Bind<&UQuestHandUI::OnAttentionGuide>(*this));
    if (UMainUI* main = ui.Main())
        _subUI = main->OnSubUIChanged().Connect(
            engine::Delegate<void(eSubUI)>::Bind<&UQuestHandUI::OnSubUIChanged>(*this));
}

void UQuestHandUI::Enable()
{
    gameObject().SetActive(true);
}

void UQuestHandUI::Disable()
{
    _guide.Disconnect();
    _subUI.Disconnect();
    gameObject().SetActive(false);
    // The hand may hang under a target button outside this object by now, so it has to be switched
    // off itself.
    Hide();
}

bool UQuestHandUI::IsHandShown() const
{
    return _questHand && _questHand->gameObject().activeInHierarchy();
}

void UQuestHandUI::Hide()
{
    if (_questHand)
        _questHand->gameObject().SetActive(false);
}

void UQuestHandUI::Show()
{
    if (_questHand && !_guideShown)
        _questHand->gameObject().SetActive(true);
}

void UQuestHandUI::OnGuideUI(bool isOn)
{
    // Set before the calls below because Show reads it: cleared any later, Follow would place the
    // hand but leave it hidden.
    _guideShown = isOn;
    if (isOn)
        Hide();
    else if (IsSubscribed())
        Follow();
}

void UQuestHandUI::OnAttentionGuide(eQuestType questType, bool isOn)
{
    _currentQuestType = questType;
    _isQuestClear = isOn;
    Follow();
}

void UQuestHandUI::Follow()
{
    const UMenuButtonUI* bar = UIManager::HasInstance() ? UIManager::Instance().MainMenu() : nullptr;
    OnSubUIChanged(bar ? bar->SubUI() : eSubUI::None);
}

void UQuestHandUI::OnSubUIChanged(eSubUI subUI)
{
    if (QuestOrder() > kLastGuidedQuest)
    {
        Disable();
        return;
    }
    if (_isQuestClear)
    {
        Hide();
        return;
    }
    const int type = static_cast<int>(_currentQuestType);
    // With no sub-screen open, quest values 0 to 5 lead to the status menu button. If the bar or
    // that button is missing, the code falls through to the final Hide.
    if (subUI == eSubUI::None && type >= 0 && type <= 5)
    {
        const UMenuButtonUI* bar = UIManager::Instance().MainMenu();
        if (engine::RectTransform* status = bar ? bar->GetMenuButtonRect(eSubUI::Status) : nullptr)
        {
            QuestHandMoveToTarget(*status);
            return;
        }
    }
    if (subUI == eSubUI::Status)
    {
        for (const StatRow& row : kStatRows)
            if (row.quest == _currentQuestType)
            {
                UMainUI* main = UIManager::Instance().Main();
                auto* status = main ? dynamic_cast<UStatusUI*>(main->GetSubUI(eSubUI::Status)) : nullptr;
                const UStatusButtonElement* element =
                    status ? status->GetStatusButtonElement(row.stat) : nullptr;
                if (engine::RectTransform* button = element ? element->ButtonRect() : nullptr)
                {
                    QuestHandMoveToTarget(*button, eSubUI::Status);
                    // The hand is already a child of the row's button, so it scrolls along with
                    // the row.
                    status->SetScrollBar(row.scroll);
                    return;
                }
                break;
            }
    }
    Hide();
}

void UQuestHandUI::QuestHandMoveToTarget(engine::RectTransform& targetRect)
{
    if (!_questHand)
        return;
    _questHand->SetParent(&targetRect, false);
    const engine::Rect target = targetRect.rect();
    const engine::Rect hand = _questHand->rect();
    // Horizontal offset from the target's pivot to its middle: 0 for a centred pivot, and 100 for
    // a pivot at the left edge of a 200 wide button.
    const float a = (0.5f - targetRect.pivot().x) * target.width;
    // Above the middle of the screen the hand sits below the button pointing up, else above it
    // pointing down. The safe area's centre is the middle of the screen.
    const engine::RectTransform* root = UIManager::Instance().Root();
    const float middle = root ? root->position().y : 0.0f;
    // Half of both heights, so the two rectangles touch without overlapping when the hand's pivot
    // is centred. A target 100 high and a hand 60 high give 80.
    const float reach = (target.height + hand.height) * 0.5f;
    const float centreY = target.y + target.height * 0.5f;
    if (targetRect.position().y > middle)
    {
        _questHand->SetLocalPosition({a, centreY - reach, 0.0f});
        _questHand->SetLocalRotation(engine::Quaternion::identity());
    }
    else
    {
        _questHand->SetLocalPosition({a, centreY + reach, 0.0f});
        _questHand->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 180.0f));
    }
    Show();
}

void UQuestHandUI::QuestHandMoveToTarget(engine::RectTransform& targetRect, eSubUI type)
{
    if (type != eSubUI::Status || !_questHand)
    {
        QuestHandMoveToTarget(targetRect);
        return;
    }
    _questHand->SetParent(&targetRect, false);
    const engine::Rect target = targetRect.rect();
    const float a = (0.5f - targetRect.pivot().x) * target.width;
    // Turned by 90 degrees, the hand extends sideways by its height, so half of that height is
    // taken off the row's left edge. A centred row 200 wide and a hand 60 high give -130, and the
    // gap then puts the hand at -215.
    const float left = target.x - _questHand->rect().height * 0.5f;
    _questHand->SetLocalPosition({left + a - kRowGap, target.y + target.height * 0.5f, 0.0f});
    _questHand->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, -90.0f));
    Show();
}
