/*
 * Runs one foldable section of the relic guide. Initialize fixes the relic kind, and InitReference
 * then sets the title icon, hands a table row to each card found under the cards node, and hooks
 * up the title tap. Whether the section is open is not stored but read from the active flag of the
 * cards node, and the arrow sprite has to be switched along with it. Redraw passes down to the
 * cards and then refreshes the title.
 */
#include "ui/screens/character/URelicGuide_TypesRectUI.h"

#include "core/ClientConst.h"
#include "data/LocalizingManager.h"
#include "data/RelicTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/UISound.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/character/URelicGuide_itemsUI.h"

#include <fmt/format.h>
#include <stdexcept>

void URelicGuide_TypesRectUI::Initialize(eRelicType type)
{
    // InitReference picks the icon and the rows by this kind, so it is stored before the base
    // initialisation.
    _relicType = type;
    UBaseSubUI::Initialize();
}

void URelicGuide_TypesRectUI::InitReference()
{
    _arrowImage = &Require<SwitchImage>("TitleImage/Arrow");
    _titleText = &Require<engine::ui::Label>("TitleImage/titleText");
    const RelicTable& table = DataManager::Get<RelicTable>();
    if (const std::string* tag = table.GetRelicEnabledTagIconPath(_relicType))
        Require<engine::ui::Image>("TitleImage/Icon").SetSprite(ResultAssets::Sprite(*tag));
    _guideItemsRect = &Child(kCards);
    std::vector<const Data::RelicData*> rows;
    if (const RelicTable::TypeArray* typeRows = table.Item(_relicType))
        for (const Data::RelicData* row : *typeRows)
            if (row)
                rows.push_back(row);
    const std::vector<URelicGuide_itemsUI*> cards = _guideItemsRect->GetComponentsInChildren<URelicGuide_itemsUI>(true);
    // Cards and rows are paired by position after null rows are dropped. More cards than rows
    // would read past the end of the list, so that throws; with 5 rows and 4 cards, the fifth
    // relic simply gets no card.
    if (cards.size() > rows.size())
        throw std::runtime_error(fmt::format("relic guide section '{}' has {} cards for {} relics", gameObject().name(),
                                             cards.size(), rows.size()));
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        cards[i]->Initialize(*rows[i]);
        relicGuide_Items.push_back(cards[i]);
    }
    Require<engine::ui::Button>(kTitle).onClick.Add([this] { OnClickedBackgroundButton(); });
    // Taken from the node's present state, so the arrow is right whether the layout starts folded
    // or open.
    _arrowImage->SwitchSpriteWithoutCondition(IsOpen() ? 1 : 0);
}

void URelicGuide_TypesRectUI::Redraw()
{
    for (URelicGuide_itemsUI* card : relicGuide_Items)
        card->Redraw();
    Refresh();
}

bool URelicGuide_TypesRectUI::IsOpen() const
{
    return _guideItemsRect->activeSelf();
}

void URelicGuide_TypesRectUI::OnClickedBackgroundButton()
{
    // Read before SetActive, since IsOpen looks at the very flag that the next line changes.
    const bool open = !IsOpen();
    _guideItemsRect->SetActive(open);
    UISound::Play(open ? UISound::Open : UISound::Close);
    _arrowImage->SwitchSpriteWithoutCondition(open ? 1 : 0);
}

void URelicGuide_TypesRectUI::OnRefresh()
{
    const auto& keys = ClientConst::RelicToLocalizingKey();
    if (const auto key = keys.find(_relicType); key != keys.end())
        _titleText->SetText(LocalizingManager::GetLocalizing(key->second));
}

void URelicGuide_TypesRectUI::Enable()
{
    gameObject().SetActive(true);
}

void URelicGuide_TypesRectUI::Disable()
{
    gameObject().SetActive(false);
}
