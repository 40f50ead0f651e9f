/*
 * Lists the five gems in a popup. InitReference sets up the entries and OnRefresh puts in the
 * localized texts. Enable also has each entry count the player's gems again, since the traits may
 * have changed while the popup was shut.
 */
#include "ui/screens/character/UTraitSynergyEffectRect.h"

#include "core/Enums.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/UISound.h"
#include "ui/screens/character/UTraitSynergyEffectElement.h"

#include <fmt/format.h>

namespace
{
constexpr std::int32_t kTitleKey = 1033;
constexpr std::int32_t kOkKey = 110;
} // namespace

void UTraitSynergyEffectRect::InitReference()
{
    _subjectText = &Require<engine::ui::Label>("Text_Subject");
    _btnOkText = &Require<engine::ui::Label>("Btn_OK/Text");
    for (const char* close : {"Btn_OK", "Btn_Exit", "Btn_Back"})
        Require<engine::ui::Button>(close).onClick.Add([this] { Disable(); });
    // Entry_1 gets synergy type 1 and Entry_5 type 5, so the enum's gem values must run from 1 to
    // 5 without gaps.
    for (int i = 0; i < kEntryCount; ++i)
        _traitSynergyEffectElements.push_back(
            &Require<UTraitSynergyEffectElement>(fmt::format("{}/Entry_{}", kEntries, i + 1))
                 .Initialize(static_cast<eSynergyType>(i + 1)));
    Refresh();
}

void UTraitSynergyEffectRect::Enable()
{
    Refresh();
    UISound::Play(UISound::Open);
    for (UTraitSynergyEffectElement* entry : _traitSynergyEffectElements)
        entry->Redraw();
    gameObject().SetActive(true);
}

void UTraitSynergyEffectRect::Disable()
{
    // The trait tab's Disable calls this as well; returning early keeps the close sound for a
    // popup that was open.
    if (!gameObject().activeSelf())
        return;
    UISound::Play(UISound::Close);
    gameObject().SetActive(false);
}

void UTraitSynergyEffectRect::OnRefresh()
{
    _subjectText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _btnOkText->SetText(LocalizingManager::GetLocalizing(kOkKey));
    for (UTraitSynergyEffectElement* entry : _traitSynergyEffectElements)
        entry->Refresh();
}
