/*
 * Draws one relic card of the guide from its table row and the player's inventory. Initialize
 * stores the row, which must outlive the card because its address is kept. State works out
 * equipped, owned or missing, and the icon's switch image uses it as its conditions; Redraw then
 * reads the state back from that image to choose the card background and the equipped marks. Texts
 * are drawn at binding too, but the background and marks wait for Redraw.
 */
#include "ui/screens/character/URelicGuide_itemsUI.h"

#include "data/LocalizingManager.h"
#include "data/RelicData.h"
#include "data/RelicTable.h"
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
// The background entry of each card state (equipped, owned, not owned).
constexpr std::array<std::size_t, 3> kBackgroundOfState{1, 0, 2};
} // namespace

void URelicGuide_itemsUI::Initialize(const Data::RelicData& row)
{
    _currentRelicData = &row;
    UBaseSubUI::Initialize();
}

void URelicGuide_itemsUI::InitReference()
{
    // Redraw indexes this list without a check, so a template with the wrong number of backgrounds
    // is refused here.
    if (_bgImg.size() != kBackgroundOfState.size())
        throw std::runtime_error(fmt::format("relic card '{}' needs three backgrounds", gameObject().name()));
    _fieldBG = &Require<engine::ui::Image>("FieldBG");
    _descriptionText = &Require<engine::ui::Label>("DescriptionTxt");
    _nameText = &Require<engine::ui::Label>("NameText");
    _relicBG = &Require<SwitchImage>("RelicElement");
    engine::Transform& element = _relicBG->transform();
    _relicIcon = element.childCount() > 0 ? element.GetChild(0).gameObject().GetComponent<engine::ui::Image>() : nullptr;
    if (!_relicIcon)
        throw std::runtime_error(fmt::format("relic card '{}': 'RelicElement' has no icon", gameObject().name()));
    _levelText = &Require<engine::ui::Label>("RelicElement/levelText");
    _relicEquippedStateObjects = {&Child("EquippedBG"), &Child("Check")};
    // One condition for each state. The loop variable is captured by value, so each condition
    // keeps its own number after the loop ends.
    for (int state = 0; state < 3; ++state)
        _relicBG->SetSwitchCondition(state, [this, state] { return State() == state; });
    _relicBG->Refresh();
    _relicIcon->SetSprite(ResultAssets::Sprite(_currentRelicData->IconPath));
    RedrawTexts();
}

int URelicGuide_itemsUI::State() const
{
    const RelicTable& table = DataManager::Get<RelicTable>();
    // Equipped is tested first, so a relic that is both equipped and owned gives 0, not 1.
    if (table.GetEquippedIndexByType(_currentRelicData->Type) == _currentRelicData->Index)
        return 0;
    return table.RelicExists_In_Inventory(_currentRelicData->Index) ? 1 : 2;
}

void URelicGuide_itemsUI::Redraw()
{
    _relicBG->Refresh();
    const int state = _relicBG->CurrentState();
    // The list's order differs from the state numbers: state 0 (equipped) takes entry 1, state 1
    // (owned) entry 0 and state 2 entry 2. A negative state leaves the old background, as it
    // cannot be an index.
    if (state >= 0)
        _fieldBG->SetSprite(_bgImg[kBackgroundOfState[static_cast<std::size_t>(state)]]);
    for (engine::GameObject* mark : _relicEquippedStateObjects)
        if (mark->activeSelf() != (state == 0))
            mark->SetActive(state == 0);
    RedrawTexts();
}

void URelicGuide_itemsUI::RedrawTexts()
{
    std::int64_t level = -1;
    const bool owned = DataManager::Get<RelicTable>().RelicExists_In_Inventory(_currentRelicData->Index, level);
    // A missing relic shows its level 1 effect as a preview; the -1 that level starts with never
    // reaches the coefficient.
    _descriptionText->SetText(ResultAssets::FillValue(LocalizingManager::GetLocalizing(_currentRelicData->InfoKey),
                                                      _currentRelicData->GetCoefficient(owned ? level : 1)));
    _levelText->gameObject().SetActive(owned);
    if (owned)
        _levelText->SetText(fmt::format("Lv.{}", level));
    Refresh();
}

void URelicGuide_itemsUI::OnRefresh()
{
    _nameText->SetText(LocalizingManager::GetLocalizing(_currentRelicData->NameKey));
}

void URelicGuide_itemsUI::Enable()
{
    gameObject().SetActive(true);
}

void URelicGuide_itemsUI::Disable()
{
    gameObject().SetActive(false);
}
