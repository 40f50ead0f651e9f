/*
 * Turns taps on the menu buttons into requests to the main panel and mirrors the panel's answer as
 * a highlight. A tap goes OnClickMenu, SetSubUI, UMainUI::SetSubUI, then back through the change
 * event to OnMainSubUIChanged and Highlight, which alone writes _currentMenu. That round trip
 * needs FollowPanel to have been called. Attention events reach the buttons through delegates
 * bound in InitReference, while the post and daily-quest badges also choose between two looks.
 */
#include "ui/framework/UMenuButtonUI.h"

#include "core/TimeManager.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "player/CloudMessage.h"
#include "player/Player.h"
#include "player/PlayerCloudMessage.h"
#include "player/PlayerDailyQuest.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/framework/UIAnimator.h"
#include "ui/framework/UIManager.h"

#include <initializer_list>

namespace
{
using eSubUI = UMainUI::eSubUI;
using Ev = UIManager::eAttentionEvent;

// One button of the bar: its child path, the screen it opens and the attention events that light
// its dot.
struct MenuButton
{
    const char* path;
    eSubUI value;
    std::initializer_list<Ev> dots;
};

// The order of rows is free, because each button is stored by its eSubUI value. Encyclopedia lists
// no events here: its dot goes through a handler of its own that first checks whether the button
// is interactable.
const MenuButton kButtons[] = {
    {"Layout/Btn_Status", eSubUI::Status, {}},
    {"Layout/Btn_Character",
     eSubUI::Character,
     {Ev::Weapon, Ev::WeaponAutoButten, Ev::Armor, Ev::ArmorAutoButten, Ev::Relic, Ev::Skill, Ev::Trait,
      Ev::Mastery, Ev::Consolidate}},
    {"Layout/Btn_Partner", eSubUI::Partner, {Ev::Partner, Ev::PartnerAuto}},
    {"Layout/Btn_BattleContents", eSubUI::BattleContents, {Ev::Battle}},
    {"Layout/Btn_ExtensionContents", eSubUI::ExtensionContents, {Ev::Extension, Ev::Plunder}},
    {"Layout/Btn_Store", eSubUI::Store, {Ev::Store}},
    {"Btn_Post", eSubUI::Post, {Ev::Post}},
    {"Btn_Option", eSubUI::Option, {}},
    {"Btn_Collection", eSubUI::Encyclopedia, {}},
    {"Btn_Quest", eSubUI::DailyQuest, {Ev::DailyQuest}},
};

// Status (1) gives 0 and DailyQuest (10) gives 9. None must not be passed: -1 becomes a huge
// unsigned index, which is why GetButton checks the range first.
std::size_t Slot(eSubUI value)
{
    return static_cast<std::size_t>(static_cast<int>(value) - 1);
}

constexpr const char* kTapState = "Ani_AttentionScaling";

bool HasModules()
{
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    return owner.HasData() && owner.HasModules();
}
} // namespace

void UMenuButtonUI::InitReference()
{
    UIManager& ui = UIManager::Instance();
    for (const MenuButton& row : kButtons)
    {
        auto& button = Require<UAttentionButton>(row.path);
        button.Initialize();
        // The click handler outlives the loop, so it captures a copy of the value.
        const eSubUI value = row.value;
        if (engine::ui::Button* b = button.Button())
            b->onClick.Add([this, value] { OnClickMenu(value); });
        _buttonDic[Slot(value)] = &button;
        // One button can listen to several events; Character's dot hears nine of them.
        for (Ev ev : row.dots)
            ui.OnAttention(ev).Add(
                engine::Delegate<void(eAttentionType, bool)>::Bind<&UAttentionButton::SetAttention>(button));
    }
    _encyclopediaAttentionButton = _buttonDic[Slot(eSubUI::Encyclopedia)];
    _postBadgeImage = &Require<SwitchImage>("Btn_Post/Img_Attention");
    _dailyQuestsBadgeImage = &Require<SwitchImage>("Btn_Quest/Img_Attention");
    // Both badges start in the normal look and size until an event reports that only
    // advertisements remain.
    ShowBadge(_postBadgeImage, false);
    ShowBadge(_dailyQuestsBadgeImage, false);
    for (const std::string& path : _aniPaths)
        ani.push_back(&Require<UIAnimator>(path));
    // The daily-quest module exists only once the player's modules do. RefreshDailyQuestBadge gets
    // its answer through this connection.
    if (HasModules())
        _dailyQuestBadge =
            Player::SnapshotDataProperty().DailyQuest().OnChangedRemainedQuestsEvent_ForBadgeChange.Connect(
                engine::Delegate<void(bool)>::Bind<&UMenuButtonUI::ChangeDailyQuestBadge>(*this));
    using Handler = engine::Delegate<void(eAttentionType, bool)>;
    ui.OnAttention(Ev::Post).Add(Handler::Bind<&UMenuButtonUI::RefreshPostBadge>(*this));
    ui.OnAttention(Ev::DailyQuest).Add(Handler::Bind<&UMenuButtonUI::RefreshDailyQuestBadge>(*this));
    ui.OnAttention(Ev::Encyclopedia)
        .Add(Handler::Bind<&UMenuButtonUI::SetAttentionOnlyInteractable_Encyclopedia>(*this));
    Refresh();
}

// Sets sprite and size together, since the looks differ in both: by default 40 x 48 for the normal
// one (state 0) and 56 x 52 for the ad one (state 1).
void UMenuButtonUI::ShowBadge(SwitchImage* badge, bool adLook)
{
    if (!badge)
        return;
    badge->SwitchSpriteWithoutCondition(adLook ? 1 : 0);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&badge->transform()))
        rect->SetSizeDelta(adLook ? _adBadgeSize : _badgeSize);
}

void UMenuButtonUI::RefreshPostBadge(eAttentionType type, bool isOn)
{
    // Switching the dot off leaves the look as it was; it is chosen anew the next time the dot is
    // switched on.
    if (type != eAttentionType::Post || !isOn || !HasModules())
        return;
    ShowBadge(_postBadgeImage, Player::SnapshotDataProperty().CloudMessage().OnlyAdvertisementsExists());
}

void UMenuButtonUI::RefreshDailyQuestBadge(eAttentionType type, bool isOn)
{
    if (type != eAttentionType::DailyQuest || !isOn || !HasModules())
        return;
    // The module answers through its badge event.
    Player::SnapshotDataProperty().DailyQuest().RefreshAttentionIconState();
}

void UMenuButtonUI::ChangeDailyQuestBadge(bool onlyAdvertisements)
{
    ShowBadge(_dailyQuestsBadgeImage, onlyAdvertisements);
}

void UMenuButtonUI::FollowPanel(UMainUI& main)
{
    _mainChanges = main.OnSubUIChanged().Connect(
        engine::Delegate<void(eSubUI)>::Bind<&UMenuButtonUI::OnMainSubUIChanged>(*this));
}

UAttentionButton* UMenuButtonUI::GetButton(eSubUI value) const
{
    const int i = static_cast<int>(value);
    return i >= 1 && i <= UMainUI::kSubUICount ? _buttonDic[Slot(value)] : nullptr;
}

engine::RectTransform* UMenuButtonUI::GetMenuButtonRect(eSubUI value) const
{
    UAttentionButton* button = GetButton(value);
    return button ? dynamic_cast<engine::RectTransform*>(&button->transform()) : nullptr;
}

// The old button is switched off before the new one goes on, so naming the same screen twice
// leaves it lit. None just clears the highlight.
void UMenuButtonUI::Highlight(eSubUI value)
{
    if (UAttentionButton* old = GetButton(_currentMenu))
        old->SwitchImage(false);
    _currentMenu = value;
    if (UAttentionButton* now = GetButton(value))
        now->SwitchImage(true);
}

// Only forwards the request: _currentMenu stays untouched here, and without a main panel nothing
// happens.
void UMenuButtonUI::SetSubUI(eSubUI value)
{
    // The highlight comes back through the panel's change event.
    if (UMainUI* main = UIManager::Instance().Main())
        main->SetSubUI(value);
}

void UMenuButtonUI::OnMainSubUIChanged(eSubUI value)
{
    Highlight(value);
}

void UMenuButtonUI::OnClickMenu(eSubUI value)
{
    SetSubUI(value);
    // By now the change event has updated _currentMenu, so this tests the outcome of the tap, not
    // the button. A tap that closed Post leaves None and the background stays untouchable; one
    // that opened it lets a press beside the screen close it. Battle contents, extension contents
    // and store are left out, so a press beside them does nothing.
    switch (_currentMenu)
    {
    case eSubUI::Status:
    case eSubUI::Character:
    case eSubUI::Partner:
    case eSubUI::Encyclopedia:
    case eSubUI::Post:
    case eSubUI::Option:
    case eSubUI::DailyQuest:
        if (UMainUI* main = UIManager::Instance().Main())
            main->SetBackgroundCatchesTouches(true);
        break;
    default:
        break;
    }
    // Replayed on every tap, whether it opened or closed a screen.
    for (UIAnimator* animator : ani)
        animator->Play(kTapState);
}

void UMenuButtonUI::SetAttentionOnlyInteractable_Encyclopedia(eAttentionType type, bool isOn)
{
    if (!_encyclopediaAttentionButton)
        return;
    // A button that is not interactable ignores the event in both directions, so its dot keeps its
    // last state.
    if (engine::ui::Button* b = _encyclopediaAttentionButton->Button(); b && b->interactable())
        _encyclopediaAttentionButton->SetAttention(type, isOn);
}

void UMenuButtonUI::Enable()
{
    UIManager& ui = UIManager::Instance();
    if (HasModules() && ui.OnAttention(Ev::Post).Count() > 0)
    {
        const DateTime now = TimeManager::UtcNow();
        // One mail already due is enough to light the dot, so the search stops there; mails dated
        // later than now do not count.
        for (const auto& [index, mail] : Player::SnapshotDataProperty().CloudMessage().GetMessageDictionary())
            if (mail.RegistDate <= now)
            {
                ui.RaiseAttention(eAttentionType::Post, true);
                break;
            }
    }
    gameObject().SetActive(true);
}

void UMenuButtonUI::Disable()
{
    gameObject().SetActive(false);
}

void UMenuButtonUI::OnRefresh()
{
    for (UAttentionButton* button : _buttonDic)
        if (button)
            button->Refresh();
}
