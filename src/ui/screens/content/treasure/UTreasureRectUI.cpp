/*
 * Runs the treasure screen: it wires the slots to the detail panel, opens the guide, and shows the
 * player's three metal amounts. A tap on a slot passes its type to the detail panel, which in turn
 * holds a callback to Redraw for bringing the slots and amounts up to date. Values are drawn by
 * Redraw and fixed localized texts by OnRefresh, and Enable runs both before showing the screen.
 */
#include "ui/screens/content/treasure/UTreasureRectUI.h"

#include "core/DigitExtension.h"
#include "data/LocalizingManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"
#include "player/PlayerTreasure.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"
#include "ui/screens/content/ContentSupport.h"
#include "ui/screens/content/treasure/UTreasureItemUI.h"
#include "ui/screens/content/treasure/UTreasureUI_Guide.h"
#include "ui/screens/content/treasure/UTreasureUI_ItemDetail.h"

#include <fmt/format.h>
#include <stdexcept>

UTreasureRectUI& UTreasureRectUI::Initialize(engine::Delegate<void()> closeHandler)
{
    // Stored for OnExit, which alone calls it; Disable by itself closes the screen without telling
    // the owner.
    _closeHandler = std::move(closeHandler);
    UBaseSubUI::Initialize();
    return *this;
}

void UTreasureRectUI::InitReference()
{
    _treasure_GuideUI = &Require<UTreasureUI_Guide>(kGuide);
    _treasure_GuideUI->Initialize();
    _treasure_DetailUI = &Require<UTreasureUI_ItemDetail>(kDetail);
    // The panel gets Redraw as its callback because the slots keep their own copy of the equipped
    // index and would not notice a change by themselves.
    _treasure_DetailUI->Initialize([this] { Redraw(); });
    _titleText = &Require<engine::ui::Label>(kTitle);
    _infoText = &Require<engine::ui::Label>(kInfo);
    _guideBtnText = &Require<engine::ui::Label>(kGuideButtonText);
    Require<engine::ui::Button>(kExit).onClick.Add(
        engine::Delegate<void()>::Bind<&UTreasureRectUI::OnExit>(*this));
    Require<engine::ui::Button>(kGuideButton).onClick.Add([this] { _treasure_GuideUI->Enable(); });
    engine::Transform& items = Child(kItems).transform();
    // Children without a slot component are passed over, so decorations may stand among the slots
    // without upsetting the count.
    for (int i = 0; i < items.childCount(); ++i)
        if (auto* slot = items.GetChild(i).gameObject().GetComponent<UTreasureItemUI>())
            _treasure_ItemUIs.push_back(slot);
    // The loop below indexes up to kSlots and each type needs its own slot, so both too few and
    // too many are refused.
    if (static_cast<int>(_treasure_ItemUIs.size()) != kSlots)
        throw std::runtime_error(fmt::format("screen '{}': '{}' holds {} slots, not {}", gameObject().name(),
                                             kItems, _treasure_ItemUIs.size(), kSlots));
    // The order of the children decides the type: the first slot becomes type 1, the second type
    // 2, and so on. Moving slots in the template changes what they hold.
    for (int k = 0; k < kSlots; ++k)
        _treasure_ItemUIs[static_cast<std::size_t>(k)]->Initialize(static_cast<eTreasureType>(k + 1),
                                                                   [this](eTreasureType type)
                                                                   { _treasure_DetailUI->Enable(type); });
    _ownedAssetsAmountTexts = Child(kAssets).GetComponentsInChildren<engine::ui::Label>(true);
    // RedrawTexts writes to indexes 0, 1 and 2 unchecked, as gold, silver and bronze, so the
    // labels must be three and in that order.
    if (_ownedAssetsAmountTexts.size() != 3)
        throw std::runtime_error(
            fmt::format("screen '{}': '{}' needs its three metal labels", gameObject().name(), kAssets));
    // The saved treasures' bonuses come into force here, when the hub is bound at start-up.
    if (ContentSupport::HasPlayer())
        Player::SnapshotDataProperty().Treasure().Initialize();
}

void UTreasureRectUI::OnRefresh()
{
    _titleText->SetText(LocalizingManager::GetLocalizing(kTitleKey));
    _guideBtnText->SetText(LocalizingManager::GetLocalizing(kGuideKey));
    _infoText->SetText(LocalizingManager::GetLocalizing(kInfoKey));
}

void UTreasureRectUI::Enable()
{
    Redraw();
    Refresh();
    gameObject().SetActive(true);
}

void UTreasureRectUI::Disable()
{
    // Both panels are closed along with the screen, so the next Enable does not bring it back with
    // one of them still open.
    _treasure_GuideUI->Disable();
    _treasure_DetailUI->Disable();
    gameObject().SetActive(false);
}

void UTreasureRectUI::OnExit()
{
    // The screen is hidden before the owner is told, so the handler finds it already closed. An
    // empty handler is allowed.
    Disable();
    if (_closeHandler)
        _closeHandler();
}

void UTreasureRectUI::Redraw()
{
    // Slots and amounts both come from player data, so without a player they keep their present
    // look while Enable still shows the screen and its texts.
    if (!ContentSupport::HasPlayer())
        return;
    for (UTreasureItemUI* slot : _treasure_ItemUIs)
        slot->Redraw();
    RedrawTexts();
}

void UTreasureRectUI::RedrawTexts()
{
    const SnapshotData& data = Player::Data();
    _ownedAssetsAmountTexts[0]->SetText(DigitExtension::ToCurrencyStringZeroPoint(data.TreasureGold()));
    _ownedAssetsAmountTexts[1]->SetText(DigitExtension::ToCurrencyStringZeroPoint(data.TreasureSilver()));
    _ownedAssetsAmountTexts[2]->SetText(DigitExtension::ToCurrencyStringZeroPoint(data.TreasureBronze()));
}
