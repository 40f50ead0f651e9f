/*
 * Drives a two-page explanation by switching two child rects on and off. The first page's button
 * turns to the second, whose button closes the guide. Enable turns back to the first page,
 * refreshes the texts and only then shows the object.
 */
#include "ui/screens/content/library/ULibraryUI_Guide.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/UISound.h"

void ULibraryUI_Guide::InitReference()
{
    _firstRect = &Child("FirstRect");
    _secondRect = &Child("SecondRect");
    _firstRect_Titletext = &Require<engine::ui::Label>("FirstRect/Text_Subject");
    _firstRect_infotext = &Require<engine::ui::Label>("FirstRect/textInfo");
    _firstRect_buttontext = &Require<engine::ui::Label>("FirstRect/Btn_Ok/text");
    _secondRect_Titletext = &Require<engine::ui::Label>("SecondRect/Text_Subject");
    _secondRect_infotexts[0] = &Require<engine::ui::Label>("SecondRect/FirstRect/text");
    _secondRect_infotexts[1] = &Require<engine::ui::Label>("SecondRect/SecondRect/text");
    _secondRect_infotexts[2] = &Require<engine::ui::Label>("SecondRect/ThirdRect/text");
    _secondRect_buttontext = &Require<engine::ui::Label>("SecondRect/Btn_Ok/text");
    // Both rects are switched in one step because Enable looks at the first alone to tell which
    // page is up.
    Require<engine::ui::Button>("FirstRect/Btn_Ok")
        .onClick.Add(
            [this]
            {
                _firstRect->SetActive(false);
                _secondRect->SetActive(true);
                UISound::Play(kPageSound);
            });
    Require<engine::ui::Button>("SecondRect/Btn_Ok").onClick.Add([this] { Disable(); });
}

void ULibraryUI_Guide::Enable()
{
    // If the first page is already active the second is not touched, so the template has to start
    // with the second one hidden.
    if (!_firstRect->activeSelf())
    {
        _firstRect->SetActive(true);
        _secondRect->SetActive(false);
    }
    UISound::Play(UISound::Open);
    Refresh();
    gameObject().SetActive(true);
}

// The library screen calls this whenever it closes, whether or not the guide is open, so the sound
// is tied to the guide being active.
void ULibraryUI_Guide::Disable()
{
    if (gameObject().activeSelf())
        UISound::Play(UISound::Close);
    gameObject().SetActive(false);
}

void ULibraryUI_Guide::OnRefresh()
{
    _firstRect_Titletext->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _secondRect_Titletext->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _firstRect_infotext->SetText(LocalizingManager::GetLocalizing(kFirstKey));
    _firstRect_buttontext->SetText(LocalizingManager::GetLocalizing(kFirstButtonKey));
    // Key and label are paired by index, top to bottom.
    for (int i = 0; i < 3; ++i)
        _secondRect_infotexts[i]->SetText(LocalizingManager::GetLocalizing(kSecondKeys[i]));
    _secondRect_buttontext->SetText(LocalizingManager::GetLocalizing(kSecondButtonKey));
}
