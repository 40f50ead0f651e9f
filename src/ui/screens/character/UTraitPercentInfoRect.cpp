/*
 * Builds and shows a popup of ten sections, one for each entry of _statusTypesForGuide.
 * InitReference looks up the labels and section objects and hands each section its stat. Enable
 * then writes the localized texts before the popup becomes active. The sections keep their own
 * rows, so a refresh here only passes the call on to them.
 */
#include "ui/screens/character/UTraitPercentInfoRect.h"

#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/UISound.h"
#include "ui/screens/character/UTraitPercentInfoUI.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr std::int32_t kOkKey = 110;
constexpr std::int32_t kFlagKey = 9608;
constexpr std::int32_t kItemInfoKey = 9659;
constexpr std::int32_t kItemInfo2Key = 9660;
constexpr std::int32_t kOpenSound = 10009;
} // namespace

void UTraitPercentInfoRect::InitReference()
{
    _btntext = &Require<engine::ui::Label>("InfoRect/Btn_Ok/text");
    _flagtext = &Require<engine::ui::Label>("InfoRect/Text_Flag");
    _itemInfotext = &Require<engine::ui::Label>("InfoRect/Text_ItemInfo");
    _itemInfotext2 = &Require<engine::ui::Label>("InfoRect/Text_ItemInfo2");
    Require<engine::ui::Button>("InfoRect/Btn_Ok").onClick.Add([this] { Disable(); });
    // Section objects count from 1 and the stat array from 0: index 0, the grade odds, goes to
    // Section_1 and index 9 to Section_10.
    for (std::size_t i = 0; i < _statusTypesForGuide.size(); ++i)
    {
        auto& section = Require<UTraitPercentInfoUI>(fmt::format("{}/Section_{}", kSections, i + 1));
        section.Initialize(_statusTypesForGuide[i]);
        _uTraitPercentInfoUIs.push_back(&section);
    }
}

void UTraitPercentInfoRect::Enable()
{
    Refresh();
    UISound::Play(kOpenSound);
    gameObject().SetActive(true);
}

void UTraitPercentInfoRect::Disable()
{
    // The trait tab calls this on its own closing too, so a popup already shut must return before
    // the close sound.
    if (!gameObject().activeSelf())
        return;
    UISound::Play(UISound::Close);
    gameObject().SetActive(false);
}

void UTraitPercentInfoRect::OnRefresh()
{
    _btntext->SetText(LocalizingManager::GetLocalizing(kOkKey));
    _flagtext->SetText(LocalizingManager::GetLocalizing(kFlagKey));
    _itemInfotext->SetText(LocalizingManager::GetLocalizing(kItemInfoKey));
    _itemInfotext2->SetText(LocalizingManager::GetLocalizing(kItemInfo2Key));
    for (UTraitPercentInfoUI* section : _uTraitPercentInfoUIs)
        section->Refresh();
}
