/*
 * Draws one treasure card from its table row and from what the player owns and has equipped.
 * Initialize stores the row, InitReference finds the widgets and makes the first drawing, and
 * Redraw repeats it whenever the holdings have changed. Redraw settles the equipped, owned or
 * locked look first; RedrawTexts then adds the level and description and has the last word on the
 * background.
 */
#include "ui/screens/content/treasure/UTreasureGuide_itemsUI.h"

#include "data/LocalizingManager.h"
#include "data/TreasureData.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/SwitchImage.h"
#include "ui/results/ResultAssets.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
}

void UTreasureGuide_itemsUI::Initialize(const Data::TreasureData& row)
{
    // Only the address is kept, so the row must outlive the card. It is set first because
    // InitReference already reads its icon path and draws from it.
    _currentTreasureData = &row;
    UBaseSubUI::Initialize();
}

void UTreasureGuide_itemsUI::InitReference()
{
    // Redraw and RedrawTexts index these sprites with 0, 1 and 2 without a check, so a template
    // with another count is refused here.
    if (_bgSpr.size() != 3)
        throw std::runtime_error(
            fmt::format("treasure card '{}' needs three backgrounds", gameObject().name()));
    _fieldBG = &Require<engine::ui::Image>("FieldBG");
    _descriptionText = &Require<engine::ui::Label>("DescriptionTxt");
    _nameText = &Require<engine::ui::Label>("NameText");
    _treasureBG = &Require<SwitchImage>("RelicElement");
    engine::Transform& element = _treasureBG->transform();
    // The icon is found by position, not by name: it has to be the first child of the element,
    // ahead of the level text that sits there too.
    _treasureIcon = element.childCount() > 0
                        ? element.GetChild(0).gameObject().GetComponent<engine::ui::Image>()
                        : nullptr;
    if (!_treasureIcon)
        throw std::runtime_error(
            fmt::format("treasure card '{}': 'RelicElement' has no icon", gameObject().name()));
    _levelText = &Require<engine::ui::Label>("RelicElement/levelText");
    _relicEquippedStateObjects = {&Child("EquippedBG"), &Child("Check")};
    _bgLock = &Child("Lock");
    _lockText = &Require<engine::ui::Label>("Lock/Text");
    // Each condition captures its own copy of state, and State returns a single number, so exactly
    // one of the three holds at a time.
    for (int state = 0; state < 3; ++state)
        _treasureBG->SetSwitchCondition(state, [this, state] { return State() == state; });
    _treasureIcon->SetSprite(ResultAssets::Sprite(_currentTreasureData->IconPath));
    Redraw();
}

void UTreasureGuide_itemsUI::Enable()
{
    gameObject().SetActive(true);
}

void UTreasureGuide_itemsUI::Disable()
{
    gameObject().SetActive(false);
}

int UTreasureGuide_itemsUI::State() const
{
    const TreasureTable& table = DataManager::Get<TreasureTable>();
    // Equipped is tested before owned, as a treasure in both groups must give 0 and not 1.
    if (table.IsEquippedCertainTreasure(_currentTreasureData->Type, _currentTreasureData->Index))
        return 0;
    return table.TreasureExists_In_Inventory(_currentTreasureData->Index) ? 1 : 2;
}

void UTreasureGuide_itemsUI::Redraw()
{
    // The switch is refreshed before its state is read, so that the colour, marks and background
    // below follow the present holdings rather than the last drawing.
    _treasureBG->Refresh();
    const int state = _treasureBG->CurrentState();
    _treasureIcon->SetColor(state == 2 ? kGrey : engine::Color::white());
    for (engine::GameObject* mark : _relicEquippedStateObjects)
        mark->SetActive(state == 0);
    // Covers the equipped and not equipped backgrounds only. State 2 gets index 1 for the moment,
    // and RedrawTexts replaces it with index 2, so that call has to come after this line.
    _fieldBG->SetSprite(_bgSpr[state == 0 ? 0 : 1]);
    RedrawTexts();
}

void UTreasureGuide_itemsUI::RedrawTexts()
{
    std::int64_t level = -1;
    const bool owned = DataManager::Get<TreasureTable>().TreasureExists_In_Inventory_TryGetLevel(
        _currentTreasureData->Index, level);
    // A treasure that is not owned has no level, so its description shows the value it would have
    // at level 1.
    _descriptionText->SetText(
        ResultAssets::FillValue(LocalizingManager::GetLocalizing(_currentTreasureData->InfoKey),
                                _currentTreasureData->GetCoefficient(owned ? level : 1)));
    _levelText->gameObject().SetActive(owned);
    _bgLock->SetActive(!owned);
    if (owned)
        _levelText->SetText(fmt::format("Lv.{}", level));
    else
    {
        _fieldBG->SetSprite(_bgSpr[2]);
        _lockText->SetText(LocalizingManager::GetLocalizing(kNotOwnedKey));
    }
    Refresh();
}

void UTreasureGuide_itemsUI::OnRefresh()
{
    _nameText->SetText(LocalizingManager::GetLocalizing(_currentTreasureData->NameKey));
}
