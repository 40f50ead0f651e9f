/*
 * Runs a choice between two save cards and raises one answer for each showing. ViewProvider fills
 * the found card and calls Enable, which fills the current card from Player::Data(), clears the
 * selection and arms _asking. A card click goes through SetTarget, Select opens the confirm box,
 * and Yes passes the stored target to Choose. Answer is the single gate for the event: it works
 * only while _asking is set, so Disable can call it on every path without answering twice.
 */
#include "ui/screens/account/SelectAccountLayer.h"

#include "core/DigitExtension.h"
#include "core/TimeManager.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"

namespace
{
constexpr std::int32_t kTitleKey = 9658;
constexpr std::int32_t kDescribeKey = 9911;
constexpr std::int32_t kSelectKey = 110;
constexpr std::int32_t kCancelKey = 1129;
} // namespace

void SelectAccountLayer::InitReference()
{
    _currentViewer.emplace(Child(kCurrent).transform());
    _loadViewer.emplace(Child(kLoad).transform());
    Require<engine::ui::Button>(kCurrent).onClick.Add([this] { SetTarget(eSelectTarget::Current); });
    Require<engine::ui::Button>(kLoad).onClick.Add([this] { SetTarget(eSelectTarget::Load); });
    Require<engine::ui::Button>(kCancel).onClick.Add([this] { Choose(eSelectTarget::None); });
    Require<engine::ui::Button>(kSelect).onClick.Add([this] { OnClickSelect(); });
    // Yes reads _selectTarget at click time, so it answers with the card that is selected then. No
    // only hides the question and keeps the selection.
    Require<engine::ui::Button>(kConfirmYes).onClick.Add([this] { Choose(_selectTarget); });
    Require<engine::ui::Button>(kConfirmNo).onClick.Add([this] { Child(kConfirm).SetActive(false); });
    gameObject().SetActive(false);
}

void SelectAccountLayer::ViewProvider(eSignProvider provider, const SnapshotData& found)
{
    _loadViewer->ViewData(provider, found);
    // The stage and power are copied because the caller's snapshot may be gone when Select is
    // clicked; SignInLayer passes one that is local to its callback.
    _foundStage = SnapshotDataViewerReference::StageText(found);
    _foundPower = found.CombatPower();
    Enable();
}

void SelectAccountLayer::Enable()
{
    _asking = true;
    Refresh();
    _currentViewer->ViewData(eSignProvider::None, Player::Data());
    // Nothing is chosen for the player.
    _currentViewer->Select(false);
    _loadViewer->Select(false);
    _selectTarget = eSelectTarget::None;
    // Select stays disabled until SetTarget gets a card, in step with _selectTarget being None.
    Require<engine::ui::Button>(kSelect).SetInteractable(false);
    Child(kConfirm).SetActive(false);
    gameObject().SetActive(true);
    // The flow is stopped only if it was running, and the flag records that this layer stopped it.
    // If it was already stopped, Disable leaves it stopped.
    if (TimeManager::HasInstance() && TimeManager::Instance().IsActiveTimeFlow)
    {
        TimeManager::Instance().IsActiveTimeFlow = false;
        _isTimeFlowBefore = true;
    }
}

void SelectAccountLayer::Disable()
{
    // However the choice goes away (the back key, the menu bar, the panel closing), it is answered:
    // as a Cancel, unless Select or Cancel answered it.
    Answer(eSelectTarget::None);
    gameObject().SetActive(false);
    if (_isTimeFlowBefore && TimeManager::HasInstance())
        TimeManager::Instance().IsActiveTimeFlow = true;
    _isTimeFlowBefore = false;
}

void SelectAccountLayer::SetTarget(eSelectTarget target)
{
    if (target == _selectTarget)
        return;
    _currentViewer->Select(target == eSelectTarget::Current);
    _loadViewer->Select(target == eSelectTarget::Load);
    _selectTarget = target;
    Require<engine::ui::Button>(kSelect).SetInteractable(target != eSelectTarget::None);
}

void SelectAccountLayer::OnClickSelect()
{
    if (_selectTarget == eSelectTarget::None)
        return;
    // The save given up: the found one when the current is kept, else the one being played.
    const bool keepCurrent = _selectTarget == eSelectTarget::Current;
    // Stage and power must describe the same save: with Current chosen both come from the stored
    // found values, with Load both are read from Player::Data().
    const std::string stage =
        keepCurrent ? _foundStage : SnapshotDataViewerReference::StageText(Player::Data());
    const double power = keepCurrent ? _foundPower : Player::Data().CombatPower();
    Require<engine::ui::Label>(kConfirmText)
        .SetText(
            LocalizingManager::GetLocalizing(kGiveUpKey, stage, DigitExtension::ToCurrencyString(power)));
    Child(kConfirm).SetActive(true);
}

void SelectAccountLayer::Answer(eSelectTarget target)
{
    if (!_asking)
        return;
    // Cleared before the event is raised, so a handler that leads back into Disable finds nothing
    // left to answer.
    _asking = false;
    Child(kConfirm).SetActive(false);
    OnSelectSignEvent.Raise(target);
}

void SelectAccountLayer::Choose(eSelectTarget target)
{
    // The answer goes out before the panel closes. In the other order, a close that reaches
    // Disable would answer None first and the real choice would be dropped.
    Answer(target);
    if (UIManager::HasInstance())
        if (UMainUI* main = UIManager::Instance().Main())
            main->SetSubUI(UMainUI::eSubUI::None);
}

void SelectAccountLayer::OnRefresh()
{
    Require<engine::ui::Label>(kTitle).SetText(LocalizingManager::GetLocalizing(kTitleKey));
    Require<engine::ui::Label>(kDescribe).SetText(LocalizingManager::GetLocalizing(kDescribeKey));
    Require<engine::ui::Label>(std::string(kSelect) + "/Text")
        .SetText(LocalizingManager::GetLocalizing(kSelectKey));
    Require<engine::ui::Label>(std::string(kCancel) + "/Text")
        .SetText(LocalizingManager::GetLocalizing(kCancelKey));
}
