/*
 * Keeps one current sub-screen and swaps it on request: the old one is disabled, the new one
 * enabled, then the change event is raised. Menu taps and background presses both end in SetSubUI,
 * and the menu bar takes its highlight from the event rather than from the call. InitReference
 * must run first, since it fills the table that GetSubUI reads. Attention dots are raised from the
 * player's snapshot and only ever switched on here.
 */
#include "ui/framework/UMainUI.h"

#include "engine/ui/Image.h"
#include "player/Player.h"
#include "player/PlayerRelic.h"
#include "player/PlayerTrait.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/framework/UMenuButtonUI.h"

const std::array<const char*, UMainUI::kSubUICount>& UMainUI::SubUIChildNames()
{
    // The order must follow eSubUI: entry 0 belongs to Status (1), entry 9 to DailyQuest (10).
    static const std::array<const char*, kSubUICount> names{
        "StatusButtonRect", "CharacterRect",    "PartnerRect", "BattleContentsRect", "ExtensionContentsRect",
        "StoreRect",        "EncyclopediaRect", "PostRect",    "OptionRect",         "DailyQuestRect"};
    return names;
}

void UMainUI::InitReference()
{
    _background = gameObject().GetComponent<engine::ui::Image>();
    // The quest strip is optional and enabled at once; it stays outside the sub-screen table, so
    // SetSubUI never closes it.
    if (auto* quest = OptionalChild("StatusButtonRect/QuestRect"))
        if ((_questRect = quest->GetComponent<UBaseSubUI>()))
        {
            _questRect->Initialize();
            _questRect->Enable();
        }
    for (int i = 0; i < kSubUICount; ++i)
    {
        auto& screen = Require<UBaseSubUI>(SubUIChildNames()[static_cast<std::size_t>(i)]);
        screen.Initialize();
        _subUIDic[static_cast<std::size_t>(i)] = &screen;
    }
    SetAttention();
    Refresh();
}

UBaseSubUI* UMainUI::GetSubUI(eSubUI value) const
{
    const int i = static_cast<int>(value);
    return i >= 1 && i <= kSubUICount ? _subUIDic[static_cast<std::size_t>(i - 1)] : nullptr;
}

// Asking for the open screen closes it: Store while Store is open plays the close sound and leaves
// None. Asking for None while Store is open also closes it, but silently, so such a caller plays
// the sound itself.
void UMainUI::SetSubUI(eSubUI value)
{
    const eSubUI previous = _currentMenu;
    if (UBaseSubUI* open = GetSubUI(previous))
    {
        // Switched off for each screen that closes; OnClickMenu in the menu bar turns it on again
        // for the screens that want it.
        SetBackgroundCatchesTouches(false);
        open->Disable();
    }
    if (value == previous)
    {
        UISound::Play(UISound::Close);
        _currentMenu = eSubUI::None;
    }
    else
    {
        _currentMenu = value;
        if (value != eSubUI::None)
        {
            UISound::Play(UISound::Open);
            if (UBaseSubUI* next = GetSubUI(value))
                next->Enable();
        }
    }
    // Raised after the state is settled, so a listener that reads SubUI() sees the new value.
    _subUIChanged.Raise(_currentMenu);
}

void UMainUI::DisableWithoutAnimation()
{
    const eSubUI previous = _currentMenu;
    if (UBaseSubUI* open = GetSubUI(previous))
        open->DisableWithoutAnimation();
    _currentMenu = eSubUI::None;
    SetBackgroundCatchesTouches(false);
    // The menu bar follows this event: without it its highlight would outlive the screen.
    if (previous != eSubUI::None)
        _subUIChanged.Raise(eSubUI::None);
}

void UMainUI::SetBackgroundCatchesTouches(bool on)
{
    if (_background)
        _background->SetRaycastTarget(on);
}

void UMainUI::SetAttention()
{
    const ::SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    if (!owner.HasData() || !owner.HasModules())
        return;
    // Both limits on QuestOrder are strict: 14 raises no store dot, 15 does. Gem counts from
    // exactly 1500.
    const SnapshotData& data = owner.Data();
    UIManager& ui = UIManager::Instance();
    const bool traitReset = owner.Trait().IsAffordableToResetTrait();
    if (data.LibraryManaStoneCount() > 0 || traitReset)
        ui.RaiseAttention(eAttentionType::Consolidate, true);
    if (data.IsGivedGem() && data.QuestOrder() > 14)
    {
        ui.RaiseAttention(eAttentionType::Store, true);
        ui.RaiseAttention(eAttentionType::Store2, true);
    }
    if (data.Gem() >= 1500 && data.QuestOrder() > 14)
    {
        ui.RaiseAttention(eAttentionType::Store, true);
        ui.RaiseAttention(eAttentionType::Store3, true);
    }
    if (traitReset)
        ui.RaiseAttention(eAttentionType::Trait, true);
    if (owner.Relic().IsAffordableToDrawRelic())
        ui.RaiseAttention(eAttentionType::Relic, true);
}

void UMainUI::Enable()
{
    gameObject().SetActive(true);
}

void UMainUI::Disable()
{
    gameObject().SetActive(false);
}

void UMainUI::OnRefresh()
{
    if (_questRect)
        _questRect->Refresh();
}

unsigned UMainUI::HandledPointerEvents() const
{
    return static_cast<unsigned>(engine::ui::PointerEventType::Down);
}

void UMainUI::HandlePointerEvent(engine::ui::PointerEventType type, engine::ui::PointerEventData& data)
{
    // Only a press that lands on this very object counts; one on a child, such as the open screen,
    // leaves it open.
    if (type != engine::ui::PointerEventType::Down || data.pointerEnter.Get() != &gameObject())
        return;
    SetBackgroundCatchesTouches(false);
    // The panel's close, as its screens' own exits sound it; then once through the bar: it closes
    // the panel's screen and clears its own highlight, so the change event comes once.
    UISound::Play(UISound::Close);
    if (UMenuButtonUI* bar = UIManager::Instance().MainMenu())
        bar->SetSubUI(eSubUI::None);
    else
        SetSubUI(eSubUI::None);
}
