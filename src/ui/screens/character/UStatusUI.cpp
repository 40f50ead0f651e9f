/*
 * Runs the stat screen from binding to closing. InitReference finds the scroll list, labels and
 * rows once and hands each row its stat and the HoldScroll callback. Enable fills the texts,
 * subscribes to combat power changes and starts the slide in, while Disable drops the subscription
 * and starts the slide out. LateUpdate moves the slide on and hides the object when the slide
 * reports that it is done.
 */
#include "ui/screens/character/UStatusUI.h"

#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "player/Player.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UMainUI.h"
#include "ui/framework/UMenuButtonUI.h"
#include "ui/screens/character/UStatusButtonElement.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr int kTitleKey = 16;
} // namespace

const std::array<std::string_view, UStatusUI::kRowCount>& UStatusUI::RowPaths()
{
    static constexpr std::array<std::string_view, kRowCount> paths{
        "Panel/Scroll View/Viewport/Content/Row_AttackDamage",
        "Panel/Scroll View/Viewport/Content/Row_AttackSpeed",
        "Panel/Scroll View/Viewport/Content/Row_HP",
        "Panel/Scroll View/Viewport/Content/Row_HPRecovery",
        "Panel/Scroll View/Viewport/Content/Row_CriticalProbability",
        "Panel/Scroll View/Viewport/Content/Row_CriticalDamage",
        "Panel/Scroll View/Viewport/Content/Row_DoubleShot",
        "Panel/Scroll View/Viewport/Content/Row_TripleShot",
    };
    return paths;
}

void UStatusUI::InitReference()
{
    // The slide moves a rectangle, so an object with a plain transform is refused here, before
    // Bind dereferences the pointer.
    _rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    if (_rectTransform == nullptr)
        throw std::runtime_error(
            fmt::format("screen '{}' is not laid out in a rectangle", gameObject().name()));
    _slide.Bind(*_rectTransform);
    _scrollRect = &Require<engine::ui::ScrollRect>(kScrollPath);
    // Checked once at binding because SetScrollBar uses the bar without a test of its own.
    if (_scrollRect->verticalScrollbar() == nullptr)
        throw std::runtime_error(
            fmt::format("screen '{}': '{}' has no vertical scroll bar", gameObject().name(), kScrollPath));
    // The loop index is both the position in RowPaths and the stat's enum value, so the two orders
    // must match: i = 2 binds Row_HP and gives it the type with value 2.
    for (int i = 0; i < kRowCount; ++i)
    {
        auto& row = Require<UStatusButtonElement>(RowPaths()[static_cast<std::size_t>(i)]);
        row.Initialize(engine::Delegate<void(bool)>::Bind<&UStatusUI::HoldScroll>(*this),
                       static_cast<eStatusType>(i));
        _statusButtonArray[static_cast<std::size_t>(i)] = &row;
    }
    Require<engine::ui::Button>(kExitPath).onClick.Add(
        engine::Delegate<void()>::Bind<&UStatusUI::OnClickExit>(*this));
    _titleText = &Require<engine::ui::Label>(kTitlePath);
    _combatText = &Require<engine::ui::Label>(kCombatPath);
}

void UStatusUI::OnClickExit()
{
    // The panel closes the screen; the bar's own None then plays the close sound and clears its
    // highlight.
    UIManager& ui = UIManager::Instance();
    if (UMainUI* main = ui.Main())
        main->SetSubUI(UMainUI::eSubUI::None);
    if (UMenuButtonUI* bar = ui.MainMenu())
        bar->SetSubUI(UMainUI::eSubUI::None);
}

void UStatusUI::Enable()
{
    Refresh();
    // The connection is kept so that both ways of closing can drop it. The event brings only later
    // changes, so the present power is written separately below.
    _combatPower = Player::ChangeCombatPowerEvent().Connect(
        engine::Delegate<void(double, double)>::Bind<&UStatusUI::OnChangeCombatPower>(*this));
    AnimationStart(true);
    for (UStatusButtonElement* row : _statusButtonArray)
        row->Enable();
    _combatText->SetText(DigitExtension::ToCurrencyString(Player::GetCombatPower()));
    gameObject().SetActive(true);
}

void UStatusUI::Disable()
{
    // The object stays active here, since LateUpdate still has to step the slide out and hides the
    // object afterwards.
    _combatPower.Disconnect();
    AnimationStart(false);
    for (UStatusButtonElement* row : _statusButtonArray)
        row->Disable();
}

void UStatusUI::DisableWithoutAnimation()
{
    _combatPower.Disconnect();
    for (UStatusButtonElement* row : _statusButtonArray)
        row->Disable();
    // No slide is started on this path, so nothing later would hide the screen; it is done at
    // once.
    gameObject().SetActive(false);
}

void UStatusUI::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    for (UStatusButtonElement* row : _statusButtonArray)
        row->ResetLocalizing();
}

void UStatusUI::HoldScroll(bool isHold)
{
    // Runs at the start and at the end of a hold: leftover scroll speed is dropped both times, so
    // the list neither drifts under the finger nor moves on when it is enabled again.
    _scrollRect->StopMovement();
    _scrollRect->SetEnabled(!isHold);
}

void UStatusUI::SetScrollBar(float value)
{
    _scrollRect->verticalScrollbar()->SetValue(value);
}

UStatusButtonElement* UStatusUI::GetStatusButtonElement(eStatusType type) const
{
    UStatusButtonElement* found = nullptr;
    // Null entries are skipped, so a call before InitReference gives null. The search runs to the
    // end, so the last match would win.
    for (UStatusButtonElement* row : _statusButtonArray)
        if (row && row->StatusType() == type)
            found = row;
    return found;
}

void UStatusUI::OnChangeCombatPower(double, double current)
{
    if (gameObject().activeInHierarchy())
        _combatText->SetText(DigitExtension::ToCurrencyString(current));
}

void UStatusUI::AnimationStart(bool isOpen)
{
    _slide.Start(isOpen);
}

void UStatusUI::LateUpdate()
{
    if (_slide.Step(engine::Time::deltaTime()))
        gameObject().SetActive(false);
}
