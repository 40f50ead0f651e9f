#pragma once

#include "core/Enums.h"
#include "data/ContentsSkillObjects.h"
#include "data/TreasureBasedSkillConfig.h"
#include "data/TreasureData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <array>
#include <cstdint>
#include <memory>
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
    // The skill object a treasure casts, bound to the treasure; null for a treasure without a skill.
    SkillObject* GetSkillData(std::int64_t index) { return _treasureWithSkills.Find(index); }
    const SkillObject* GetSkillData(std::int64_t index) const { return _treasureWithSkills.Find(index); }
    const ContentsSkillObjects::Map& GetTreasureSkills() const { return _treasureWithSkills.All(); }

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

    // The class names of the skills that treasures 17, 20 and 14 cast, made without a skill row.
    static constexpr std::string_view CurseSkillClass = "Treasure_Curse";
    static constexpr std::string_view SuicideBomberSkillClass = "Treasure_SuicideBomber";
    static constexpr std::string_view ThrowWeaponSkillClass = "Treasure_ThrowWeapon";
    // Their fixed cooldowns in seconds.
    static constexpr float SuicideBomberCooltime = 4.0f;
    static constexpr float ThrowWeaponCooltime = 1.0f;

    // Nothing fills it; kept for the screens that read it.
    std::string DisabledIconPath;

    // Every kind with its four treasures, every index the game names, icons, formulas and texts.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    // A new object of the skill-table skill of the row, bound to the treasure; throws TableError on
    // `row` when the skill table has no such skill or its class is unknown.
    void CloneSkillInstanceFromSkillTable(const RawRow& row, const Data::TreasureData& treasure);
    // A skill made by class name without a skill row, bound to treasure `index`.
    void CreateCustomSkillInstacne(std::int64_t index, std::string_view className,
                                   ContentBasedSkillParameter parameter);

    engine::OrderedMap<std::int64_t, Data::TreasureData> _treausreDic;
    std::unordered_map<std::string, const Data::TreasureData*> _treausreDicStringKey;
    std::unordered_map<eTreasureType, TypeArray> _treasureDatasByTypeDic;
    std::unordered_map<eTreasureType, std::string> _treasureEnabledTagIcons;
    ContentsSkillObjects _treasureWithSkills{&ContentsSkillObjects::Make<TreasureBasedSkillConfig>};
};
