/*
 * Runs a menu of tabs in which _currentSubUI names the open one and End means none. InitReference
 * pairs each entry of kTabs with its button, label and screen, and a click leads to SetSubUI,
 * which closes the old screen before it opens the new one. Bookmark movement is only requested
 * there; LateUpdate advances it frame by frame.
 */
#include "ui/screens/character/UCharacterUI.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerRelic.h"
#include "player/PlayerTrait.h"
#include "player/SnapshotDataProperty.h"
#include "ui/framework/UAttentionButton.h"
#include "ui/framework/UISound.h"
#include "ui/screens/character/UInformationUI.h"

#include <fmt/format.h>

namespace
{
engine::RectTransform& RectOf(const UAttentionButton& button)
{
    return static_cast<engine::RectTransform&>(button.transform());
}
} // namespace

void UCharacterUI::InitReference()
{
    // Entries are stored by position but looked up by enum value in Find, so kTabs has to stay in
    // the order of eSubUI.
    for (std::size_t i = 0; i < kTabs.size(); ++i)
    {
        const Tab& tab = kTabs[i];
        Hosted& hosted = _hosted[i];
        hosted.button = &Require<UAttentionButton>(tab.button);
        hosted.button->Initialize();
        hosted.label = &Require<engine::ui::Label>(fmt::format("{}/Text", tab.button));
        const eSubUI value = tab.tab;
        hosted.button->Button()->onClick.Add([this, value] { SetSubUI(value); });
        // All events of a tab drive the same button, and the connections are kept with the tab.
        // Without a UIManager the tabs still work but get no dots.
        if (UIManager::HasInstance())
            for (const Ev ev : tab.dots)
                hosted.dots.push_back(UIManager::Instance().OnAttention(ev).Connect(
                    engine::Delegate<void(eAttentionType, bool)>::Bind<&UAttentionButton::SetAttention>(
                        *hosted.button)));
    }
    for (const eSubUI value : kBindOrder)
    {
        const std::size_t i = static_cast<std::size_t>(value);
        _hosted[i].screen = &Require<UBaseSubUI>(kTabs[i].screen);
        _hosted[i].screen->Initialize();
    }
    _bookmarks.Bind(static_cast<const engine::RectTransform&>(Child(kPivotButton).transform()),
                    {_bookmarkSlide, _focusSize, _restSize});
}

const UCharacterUI::Hosted* UCharacterUI::Find(eSubUI value) const
{
    // End converts to 5, one past the last slot, and so gives null. A negative value would turn
    // into a huge index and fail the same test.
    const auto i = static_cast<std::size_t>(value);
    return i < _hosted.size() ? &_hosted[i] : nullptr;
}

UBaseSubUI* UCharacterUI::Screen(eSubUI value) const
{
    const Hosted* hosted = Find(value);
    return hosted ? hosted->screen : nullptr;
}

UInformationUI& UCharacterUI::Information() const
{
    return *dynamic_cast<UInformationUI*>(Screen(eSubUI::Information));
}

void UCharacterUI::SetSubUI(eSubUI value)
{
    const Hosted* next = Find(value);
    if (!next || value == _currentSubUI)
        return;
    // When the menu has just opened no tab is current, so the sound and the closing steps are
    // skipped.
    if (const Hosted* open = Find(_currentSubUI))
    {
        UISound::Play(UISound::Open);
        open->screen->Disable();
        FocusBookmarkButton(_currentSubUI, false);
    }
    _currentSubUI = value;
    next->screen->Enable();
    FocusBookmarkButton(value, true);
}

void UCharacterUI::FocusBookmarkButton(eSubUI value, bool isFocus)
{
    if (const Hosted* hosted = Find(value))
    {
        _bookmarks.Focus(RectOf(*hosted->button), isFocus);
        hosted->button->SwitchImage(isFocus);
    }
}

void UCharacterUI::SetAttentionAtButton()
{
    const ::SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    if (!UIManager::HasInstance() || !owner.HasData() || !owner.HasModules())
        return;
    if (owner.Trait().IsAffordableToResetTrait())
        UIManager::Instance().RaiseAttention(eAttentionType::Trait, true);
    if (owner.Relic().IsAffordableToDrawRelic())
        UIManager::Instance().RaiseAttention(eAttentionType::Relic, true);
}

void UCharacterUI::Enable()
{
    Refresh();
    gameObject().SetActive(true);
    SetSubUI(eSubUI::Information);
    SetAttentionAtButton();
}

void UCharacterUI::Disable()
{
    // Snapping comes before the bookmark loses focus; in the other order the slide requested below
    // would be snapped too.
    _bookmarks.SnapAll();
    if (const Hosted* open = Find(_currentSubUI))
    {
        // Its slide back stays registered and runs when the menu shows again.
        FocusBookmarkButton(_currentSubUI, false);
        open->screen->Disable();
    }
    // Without this reset the next Enable would ask for the information tab, find it already
    // current if it was open last, and return without enabling its screen.
    _currentSubUI = eSubUI::End;
    gameObject().SetActive(false);
}

void UCharacterUI::LateUpdate()
{
    _bookmarks.Step(engine::Time::deltaTime());
}

void UCharacterUI::OnRefresh()
{
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        _hosted[i].label->SetText(LocalizingManager::GetLocalizing(kTabs[i].captionKey));
}
