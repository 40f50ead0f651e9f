/*
 * Picks one treasure to buy or put on and walks the taps that do it. The choice is made from the
 * treasure table and the save, once to tell whether a visit is wanted and again when it begins;
 * the visit then keeps that plan and goes from the type's slot to the item to its button. What was
 * bought and equipped is counted by comparing the save before and after, not by counting taps.
 */
#include "app/headless/TreasureMove.h"

#include "app/headless/HeadlessTapper.h"
#include "data/TreasureData.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/SnapshotDataProperty.h"

#include <fmt/format.h>

namespace app
{

namespace
{
// The paths below are built from this one as the program starts, so it has to stay declared ahead
// of them.
const std::string kScreen = "UIManager/GameUI/USafeArea/UMainUI/ExtensionContentsRect/TreasureRect/";
const std::string kDetail = kScreen + "DetailRect/";
const std::string kBuy = kDetail + "ItemDetailRect/ButtonsRect/Btn_Purchase";
const std::string kEquip = kDetail + "ItemDetailRect/ButtonsRect/Btn_Equip";
const std::string kDetailExit = kDetail + "ItemsListRect/Btn_Exit";
// Game seconds at least between two visits.
constexpr double kLeastGap = 120.0;

double Held(eAssetType metal)
{
    const SnapshotData& data = Player::Data();
    return metal == eAssetType::TreasureBronze   ? data.TreasureBronze()
           : metal == eAssetType::TreasureSilver ? data.TreasureSilver()
                                                 : data.TreasureGold();
}

std::size_t Owned()
{
    return Player::Data().TreasureLevelDictionary().size();
}

// An index of 0 marks an empty slot.
std::size_t Equipped()
{
    std::size_t worn = 0;
    for (const std::int64_t index : Player::Data().SelectTreasureArray())
        worn += index != 0 ? 1 : 0;
    return worn;
}

// A row may cost several metals, and one that falls short is enough to refuse it.
bool Affordable(const Data::TreasureData& row)
{
    for (std::size_t i = 0; i < row.EnhanceCostFormulas().size(); ++i)
        if (Held(Data::TreasureData::EnhanceCostCurrency(static_cast<int>(i), row.Type)) <
            static_cast<double>(row.GetPurchaseCost(static_cast<int>(i))))
            return false;
    return true;
}
} // namespace

// The first match wins, by type and then by position. With an empty slot, an owned treasure at
// position 0 goes before an affordable one at position 1; with the slot filled, the purchase is
// chosen. A plan whose treasure is 0 means nothing to do.
TreasureMove::Plan TreasureMove::Choose()
{
    const TreasureTable& table = DataManager::Get<TreasureTable>();
    for (int type = 1; type <= TreasureTable::SlotCount; ++type)
    {
        const TreasureTable::TypeArray* rows = table.Item(static_cast<eTreasureType>(type));
        if (rows == nullptr)
            continue;
        for (int position = 0; position < static_cast<int>(rows->size()); ++position)
        {
            const Data::TreasureData* row = (*rows)[static_cast<std::size_t>(position)];
            if (row == nullptr)
                continue;
            const bool owned = table.TreasureExists_In_Inventory(row->Index);
            if (!owned && Affordable(*row))
                return {row->Index, type, position, true};
            // Types count from 1 and worn slots from 0, so type 1 is checked at slot 0.
            if (owned && !table.IsEquippedAnyTreasure(type - 1))
                return {row->Index, type, position, false};
        }
    }
    return {};
}

TreasureMove::TreasureMove() : HubVisitMove("Treasure", {{kDetailExit}, {kScreen + "Btn_Exit"}}, kLeastGap) {}

bool TreasureMove::Playing() const
{
    const SnapshotDataProperty& owner = Player::SnapshotDataProperty();
    return owner.HasData() && owner.HasModules() && DataManager::Find<TreasureTable>() != nullptr;
}

bool TreasureMove::Wanted() const
{
    return Choose().treasure != 0;
}

void TreasureMove::Begin()
{
    plan_ = Choose();
    ownedBefore_ = Owned();
    equippedBefore_ = Equipped();
    phase_ = Phase::Screen;
}

void TreasureMove::Next(Phase phase)
{
    phase_ = phase;
    // Each phase starts with its patience whole.
    NewStep();
}

bool TreasureMove::Visit(HeadlessTapper& tapper)
{
    switch (phase_)
    {
    case Phase::Screen:
        if (Tap(tapper, fmt::format("{}ElementsItemsRect/Slot{}/BGButton", kScreen, plan_.type)))
            Next(Phase::Detail);
        return true;
    case Phase::Detail:
        // Positions count from 0 and the items on screen from 1: position 3 taps Item_4.
        if (Tap(tapper, fmt::format("{}ItemsListRect/ItemsRect/Item_{}/Slot", kDetail, plan_.position + 1)))
            Next(Phase::Act);
        return true;
    case Phase::Act:
        if (!Tap(tapper, plan_.buy ? kBuy : kEquip))
            return true;
        // A bought treasure fills an empty slot at once.
        if (plan_.buy && !DataManager::Get<TreasureTable>().IsEquippedAnyTreasure(plan_.type - 1))
        {
            // The phase stays at Act, so the next call taps the equip button for the same
            // treasure.
            plan_.buy = false;
            return true;
        }
        return false;
    }
    return false;
}

void TreasureMove::End()
{
    // Five owned at the start and six now adds 1.
    bought_ += static_cast<int>(Owned() - ownedBefore_);
    equipped_ += static_cast<int>(Equipped() - equippedBefore_);
}

MoveTally TreasureMove::Tally() const
{
    return {{"treasures bought", bought_}, {"equipped", equipped_}};
}

} // namespace app
