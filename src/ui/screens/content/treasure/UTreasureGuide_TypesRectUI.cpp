/*
 * Binds one group of the treasure guide to a treasure type and folds its list open or shut.
 * Initialize sets the type, by which InitReference picks the table rows and hands one to each card
 * already present in the template. Whether the group is open is not stored in a field: the active
 * flag of the list object is the only record, and the arrow is set to match it.
 */
#include "ui/screens/content/treasure/UTreasureGuide_TypesRectUI.h"

#include "data/LocalizingManager.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/SwitchImage.h"
#include "ui/framework/UISound.h"
#include "ui/results/ResultAssets.h"
#include "ui/screens/content/treasure/UTreasureGuide_itemsUI.h"
#include "ui/screens/content/treasure/UTreasureUI_ItemDetail.h"

#include <fmt/format.h>
#include <stdexcept>

void UTreasureGuide_TypesRectUI::Initialize(eTreasureType type)
{
    // Set before the base Initialize, because InitReference chooses the icon and the rows by this
    // type.
    _treasureType = type;
    UBaseSubUI::Initialize();
}

void UTreasureGuide_TypesRectUI::InitReference()
{
    _arrowImage = &Require<SwitchImage>("TitleImage/Arrow");
    _titleText = &Require<engine::ui::Label>("TitleImage/titleText");
    const TreasureTable& table = DataManager::Get<TreasureTable>();
    // A type without a tag path leaves the icon as the template has it.
    if (const std::string* tag = table.GetTreasureEnabledTagIconPath(_treasureType))
        Require<engine::ui::Image>("TitleImage/Icon").SetSprite(ResultAssets::Sprite(*tag));
    _guideItemsRect = &Child(kItems);
    // Null entries are left out, so the cards pair with real rows only and the count below
    // compares like with like.
    std::vector<const Data::TreasureData*> rows;
    if (const TreasureTable::TypeArray* typeRows = table.Item(_treasureType))
        for (const Data::TreasureData* row : *typeRows)
            if (row)
                rows.push_back(row);
    const auto cards = _guideItemsRect->GetComponentsInChildren<UTreasureGuide_itemsUI>(true);
    // Cards and rows are paired by index, so the counts must be equal: 12 cards for 11 rows would
    // read past the end of rows, and 11 cards for 12 would leave a treasure out unnoticed.
    if (cards.size() != rows.size())
        throw std::runtime_error(fmt::format("treasure guide group '{}' has {} entries for {} treasures",
                                             gameObject().name(), cards.size(), rows.size()));
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        cards[i]->Initialize(*rows[i]);
        treasureGuide_Items.push_back(cards[i]);
    }
    Require<engine::ui::Button>(kTitle).onClick.Add([this] { OnClickedBackgroundButton(); });
    // The template decides whether the group starts open, and the arrow follows it from the start.
    _arrowImage->SwitchSpriteWithoutCondition(IsOpen() ? 1 : 0);
}

void UTreasureGuide_TypesRectUI::Enable()
{
    gameObject().SetActive(true);
}

void UTreasureGuide_TypesRectUI::Disable()
{
    gameObject().SetActive(false);
}

void UTreasureGuide_TypesRectUI::Redraw()
{
    for (UTreasureGuide_itemsUI* card : treasureGuide_Items)
        card->Redraw();
    Refresh();
}

bool UTreasureGuide_TypesRectUI::IsOpen() const
{
    return _guideItemsRect->activeSelf();
}

void UTreasureGuide_TypesRectUI::OnClickedBackgroundButton()
{
    // Read once before the list is switched, since IsOpen looks at the very flag that the next
    // line changes; the sound and the arrow then use the new state.
    const bool open = !IsOpen();
    _guideItemsRect->SetActive(open);
    UISound::Play(open ? UISound::Open : UISound::Close);
    _arrowImage->SwitchSpriteWithoutCondition(open ? 1 : 0);
}

void UTreasureGuide_TypesRectUI::OnRefresh()
{
    // Types count from 1 and the keys from 0, so type 1 takes key 0. A type of 0 wraps round to
    // the largest size_t, fails the bound check and leaves the title unchanged.
    const auto at = static_cast<std::size_t>(_treasureType) - 1;
    if (at < UTreasureUI_ItemDetail::kTypeKeys.size())
        _titleText->SetText(LocalizingManager::GetLocalizing(UTreasureUI_ItemDetail::kTypeKeys[at]));
}
