/*
 * Shows a fixed hero offer that sells nothing itself: its main button closes the popup and opens
 * the store's package tab. InitReference binds the labels, the summary and the buttons, and has to
 * run before the other methods, which use those pointers unchecked. Enable places the figure and
 * Disable gives it back, so both the exit and the store button go through Disable.
 */
#include "ui/screens/store/URosePopupUI.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/StoreShortcut.h"
#include "ui/framework/UISound.h"
#include "ui/screens/store/CharacterBrieflyInfoPopup.h"

namespace
{
constexpr std::int32_t kNameKey = 3;
constexpr std::int32_t kTitleKey = 352;
constexpr std::int32_t kInfo1Key = 9520;
// The same key as kNameKey, so the second info line and the name label show the same text.
constexpr std::int32_t kInfo2Key = 3;
constexpr std::int32_t kStoreKey = 34;
constexpr std::int32_t kWarningKey = 9527;
constexpr std::int32_t kIntroduceKey = 9534;
constexpr std::int32_t kBalloonKey = 9547;
} // namespace

void URosePopupUI::InitReference()
{
    _titleText = &Require<engine::ui::Label>(kTitle);
    _nameText2 = &Require<engine::ui::Label>(kName);
    _info1Text = &Require<engine::ui::Label>(kInfo1);
    _info2Text = &Require<engine::ui::Label>(kInfo2);
    _purchaseText = &Require<engine::ui::Label>(kStoreText);
    _warningText = &Require<engine::ui::Label>(kWarning);
    _introduceText = &Require<engine::ui::Label>(kIntroduce);
    _balloonText = &Require<engine::ui::Label>(kBalloon);
    _spineParent = &Child(kSpinePivot).transform();
    _char = &Require<CharacterBrieflyInfoPopup>(kSummary);
    // The summary is initialized here, before the info button that opens it is wired.
    _char->Initialize();
    Require<engine::ui::Button>(kSummaryButton).onClick.Add([this] { _char->Enable(); });
    Require<engine::ui::Button>(kStore).onClick.Add(
        engine::Delegate<void()>::Bind<&URosePopupUI::OnClickStore>(*this));
    Require<engine::ui::Button>(kExit).onClick.Add(
        engine::Delegate<void()>::Bind<&URosePopupUI::Disable>(*this));
}

void URosePopupUI::Enable()
{
    Refresh();
    // The figure is put on its pivot while the popup may still be hidden, so it is in place when
    // the object becomes active.
    _figure.Place(kCharacter, *_spineParent);
    gameObject().SetActive(true);
}

void URosePopupUI::Disable()
{
    _figure.Return();
    // The summary is closed along with the popup, so it does not stay open for the next Enable.
    _char->Disable();
    // Tested before the object is hidden; closing a popup that is not showing makes no sound.
    if (gameObject().activeSelf())
        UISound::Play(UISound::Close);
    gameObject().SetActive(false);
}

void URosePopupUI::OnClickStore()
{
    // Closing comes first, so the figure is returned and the popup hidden before the store opens.
    Disable();
    StoreShortcut::Open(StoreTab::Package);
}

void URosePopupUI::OnRefresh()
{
    _nameText2->SetText(LocalizingManager::GetLocalizing(kNameKey));
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _info1Text->SetText(LocalizingManager::GetLocalizing(kInfo1Key));
    _info2Text->SetText(LocalizingManager::GetLocalizing(kInfo2Key));
    _purchaseText->SetText(LocalizingManager::GetLocalizing(kStoreKey));
    _warningText->SetText(LocalizingManager::GetLocalizing(kWarningKey));
    _introduceText->SetText(LocalizingManager::GetLocalizing(kIntroduceKey));
    _balloonText->SetText(LocalizingManager::GetLocalizing(kBalloonKey));
}
