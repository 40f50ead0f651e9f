#pragma once

#include "core/Enums.h"
#include "data/TableBase.h"
#include "data/TreasureData.h"
#include "engine/OrderedMap.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

// The treasure catalogue by index, by index text and by kind, the kinds' tag icons, and the equip
// and ownership queries against the current save.
class TreasureTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::TreasureTable;
    static constexpr size_t TreasuresPerType = 4;
    static constexpr int SlotCount = 6;
    using TypeArray = std::array<const Data::TreasureData*, TreasuresPerType>;

    TreasureTable() = default;

    // Rows; null when absent.
    const Data::TreasureData* Item(std::int64_t index) const;
    const Data::TreasureData* Item(std::string_view index) const;
    // The kind's four treasures in table order (slots past its rows are null), or null.
    const TypeArray* Item(eTreasureType type) const;
    const engine::OrderedMap<std::int64_t, Data::TreasureData>& GetTreasureDic() const
    {
        return _treausreDic;
    }
    // The equipped-tag icon address of a kind (from its first row), or null; the screens look the
    // icon up in the preloaded cache.
    const std::string* GetTreasureEnabledTagIconPath(eTreasureType type) const;

    // Equip and ownership queries against the current save (ProgressSaveView). A slot outside
    // 0..5 (a kind outside 1..6) holds nothing.
    bool IsEquippedCertainTreasure(std::int64_t treasureIndex) const;
    bool IsEquippedCertainTreasure(eTreasureType type, std::int64_t treasureIndex) const;
    bool IsEquippedCertainTreasure(int typeInt, std::int64_t treasureIndex) const;
    bool IsEquippedAnyTreasure(int typeInt) const;
    bool IsEquippedAnyTreasure(eTreasureType type) const;
    // The treasure in 0-based slot `typeInt`, 0 when none.
    std::int64_t GetEquippedIndexByType(int typeInt) const;
    bool TreasureExists_In_Inventory(std::int64_t index) const;
    // Also gives the level; -1 when not owned.
    bool TreasureExists_In_Inventory_TryGetLevel(std::int64_t index, std::int64_t& level) const;
    bool TreasureExists_In_Inventory_TryGetLevel(std::string_view indexToString, std::int64_t& level) const;

    // Nothing fills it; kept for the screens that read it.
    std::string DisabledIconPath;

    // Every kind with its four treasures, every index the game names, icons, formulas and texts.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<std::int64_t, Data::TreasureData> _treausreDic;
    std::unordered_map<std::string, const Data::TreasureData*> _treausreDicStringKey;
    std::unordered_map<eTreasureType, TypeArray> _treasureDatasByTypeDic;
    std::unordered_map<eTreasureType, std::string> _treasureEnabledTagIcons;
};
