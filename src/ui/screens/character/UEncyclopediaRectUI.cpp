/*
 * Ties three tab buttons to three card lists and keeps exactly one list open while the screen is
 * shown. Each list reports through a callback whether it has an upgradable card; the report sets
 * that tab's red dot, and the dots together set the menu's. Opening picks its tab from these dots,
 * so the lists must be redrawn first. Tables and arrays share one index, the tab's numeric value,
 * and End means that no tab is open.
 */
#include "ui/screens/character/UEncyclopediaRectUI.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerEncyclopedia.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"

#include <fmt/format.h>

namespace
{
std::size_t Slot(UEncyclopediaRectUI::eSubUI tab)
{
    return static_cast<std::size_t>(tab);
}
} // namespace

void UEncyclopediaRectUI::InitReference()
{
    // The click handler and the list callback both capture this screen, and the tab value is
    // copied into the click handler because the loop variable changes with each pass.
    for (const Tab& tab : kTabs)
    {
        UAttentionButton& button = Require<UAttentionButton>(tab.button);
        button.Initialize();
        const eSubUI value = tab.tab;
        button.Button()->onClick.Add([this, value] { SetSubUI(value); });
        _buttonDic[Slot(value)] = &button;
        _buttonTextDic[Slot(value)] = &Require<engine::ui::Label>(fmt::format("{}/Text", tab.button));
        UEncyclopediaTypeRect& list = Require<UEncyclopediaTypeRect>(tab.list);
        list.Initialize(value, [this](eAttentionType type, bool on) { RedrawAttentionButtons(type, on); });
        _subUIDic[Slot(value)] = &list;
    }
    _bookmarks.Bind(static_cast<const engine::RectTransform&>(Child(kPivotButton).transform()),
                    {_bookmarkSlide, _focusSize, _restSize});
    // Without player data or the interface manager the tabs stay wired, but no attention is raised
    // and no refresh callback is lent out.
    if (!Player::SnapshotDataProperty().HasData() || !UIManager::HasInstance())
        return;
    Player::SnapshotDataProperty().Encyclopedia().Initialize();
    UIManager& ui = UIManager::Instance();
    ui.RaiseAttention(eAttentionType::Encyclopedia, RefreshItemsAndAvailableState());
    ui.RefreshEncyclopediaAttentionState = [this]
    { UIManager::Instance().RaiseAttention(eAttentionType::Encyclopedia, RefreshItemsAndAvailableState()); };
}

bool UEncyclopediaRectUI::RefreshItemsAndAvailableState()
{
    // Stops at the first hit, so later lists keep their previous state; Enable redraws all three
    // instead.
    for (UEncyclopediaTypeRect* list : _subUIDic)
    {
        list->Redraw();
        if (list->Upgradable())
            return true;
    }
    return false;
}

void UEncyclopediaRectUI::RedrawAttentionButtons(eAttentionType type, bool on)
{
    // The tab's own dot is set before the sum is taken: if Skill goes off while Partner is still
    // on, the menu's dot stays on.
    _buttonDic[Slot(GetSubUIType(type))]->SetAttention(type, on);
    bool any = false;
    for (const UAttentionButton* button : _buttonDic)
        any = any || button->IsAttention();
    if (UIManager::HasInstance())
        UIManager::Instance().RaiseAttention(eAttentionType::Encyclopedia, any);
}

UEncyclopediaRectUI::eSubUI UEncyclopediaRectUI::GetSubUIType(eAttentionType type)
{
    switch (type)
    {
    case eAttentionType::Skill:
        return eSubUI::Skill;
    case eAttentionType::Partner:
        return eSubUI::Partner;
    // Weapon, the type the equipment list reports, lands here.
    default:
        return eSubUI::Equipment;
    }
}

void UEncyclopediaRectUI::SelectTargetSubUI()
{
    for (const Tab& tab : kTabs)
        if (_buttonDic[Slot(tab.tab)]->IsAttention())
        {
            SetSubUI(tab.tab);
            return;
        }
    SetSubUI(eSubUI::Equipment);
}

void UEncyclopediaRectUI::SetSubUI(eSubUI value)
{
    // End has slot 3, equal to the table size, and is refused along with the tab already open.
    if (Slot(value) >= kTabs.size() || value == _currentSubUI)
        return;
    // On the first selection after opening there is no old tab to close, and slot 3 would lie
    // outside the arrays.
    if (_currentSubUI != eSubUI::End)
    {
        UISound::Play(UISound::Open);
        _subUIDic[Slot(_currentSubUI)]->Disable();
        FocusBookmarkButton(_currentSubUI, false);
    }
    _currentSubUI = value;
    _subUIDic[Slot(value)]->Enable();
    FocusBookmarkButton(value, true);
}

void UEncyclopediaRectUI::FocusBookmarkButton(eSubUI tab, bool isFocus, bool instant)
{
    UAttentionButton& button = *_buttonDic[Slot(tab)];
    _bookmarks.Focus(static_cast<engine::RectTransform&>(button.transform()), isFocus, instant);
    button.SwitchImage(isFocus);
}

void UEncyclopediaRectUI::Enable()
{
    for (UEncyclopediaTypeRect* list : _subUIDic)
        list->Redraw();
    // The screen must be active before the scroll below, which does nothing in an inactive
    // hierarchy.
    gameObject().SetActive(true);
    SelectTargetSubUI();
    UEncyclopediaTypeRect& open = *_subUIDic[Slot(_currentSubUI)];
    // Comes after the tab's own Enable, which puts the list back at the top.
    if (open.Upgradable())
        open.MoveRectToTargetElement();
    Refresh();
}

void UEncyclopediaRectUI::Disable()
{
    if (_currentSubUI == eSubUI::End)
        return;
    _bookmarks.SnapAll();
    FocusBookmarkButton(_currentSubUI, false);
    _subUIDic[Slot(_currentSubUI)]->Disable();
    // Lets the next Enable select even the same tab in full; it also makes a second Disable return
    // early.
    _currentSubUI = eSubUI::End;
    // The main panel plays the close sound once for every exit.
    gameObject().SetActive(false);
}

void UEncyclopediaRectUI::LateUpdate()
{
    _bookmarks.Step(engine::Time::deltaTime());
}

void UEncyclopediaRectUI::OnRefresh()
{
    for (const Tab& tab : kTabs)
    {
        _subUIDic[Slot(tab.tab)]->Refresh();
        _buttonTextDic[Slot(tab.tab)]->SetText(LocalizingManager::GetLocalizing(tab.captionKey));
    }
}
