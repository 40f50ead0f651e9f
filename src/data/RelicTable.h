#pragma once

#include "core/Enums.h"
#include "data/ContentsSkillObjects.h"
#include "data/DrawableRelicDatasConfiguration.h"
#include "data/RelicBasedSkillConfig.h"
#include "data/RelicData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

// The relic catalogue: the relics by index and by kind, the kinds' icons, the ownership and equip
// queries against the current save, and the drawable-relic view that the relic draw reads.
class RelicTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::RelicTable;
    static constexpr size_t RelicsPerType = 4;
    using TypeArray = std::array<const Data::RelicData*, RelicsPerType>;

    RelicTable() = default;

    // Rows; null when absent.
    const Data::RelicData* Item(std::int64_t index) const;
    // The kind's four relics in table order (slots past its rows are null), or null.
    const TypeArray* Item(eRelicType type) const;
    const engine::OrderedMap<std::int64_t, Data::RelicData>& GetRellicDic() const { return _relicDic; }
    size_t RelicDataCounts() const { return _relicDic.size(); }
    // Icon addresses of a kind, taken from its first row: greyed, and the equipped tag. Null when
    // the kind has no rows; the screens look the icons up in the preloaded cache.
    const std::string* GetRelicDisabledIconPath(eRelicType type) const;
    const std::string* GetRelicEnabledTagIconPath(eRelicType type) const;
    // The skill object a relic casts, bound to the relic; null for a relic without a skill.
    SkillObject* GetSkillData(std::int64_t index) { return _relicWithSkills.Find(index); }
    const SkillObject* GetSkillData(std::int64_t index) const { return _relicWithSkills.Find(index); }
    const ContentsSkillObjects::Map& GetRelicSkills() const { return _relicWithSkills.All(); }

    // Equip and ownership queries against the current save (ProgressSaveView).
    // The index stands in one of the seven equip slots.
    bool IsEquippedRelic(std::int64_t index) const;
    // The relic equipped for a kind 1..7 (0 when the slot is empty); -1 for any other kind.
    std::int64_t GetEquippedIndexByType(eRelicType type) const;
    std::int64_t GetEquippedIndexByType(int type) const;
    bool RelicExists_In_Inventory(std::int64_t index) const;
    // Also gives the level; -1 when not owned.
    bool RelicExists_In_Inventory(std::int64_t index, std::int64_t& level) const;
    // Owned, and not the relic equipped for its own kind.
    bool RelicExist_But_Not_Equipped(std::int64_t index) const;
    // Owned, and not the relic equipped for the given kind.
    bool RelicExist_But_Not_Equipped(eRelicType type, std::int64_t index) const;
    // Some owned relic is of that kind.
    bool TargetTypeRelicExist_In_Inventory(eRelicType type) const;

    // Rebuilds the drawable view from the current save and returns it; every read rebuilds. An
    // owned index without a row (an old or edited save) is skipped with a warning.
    const ::DrawableRelicDatasConfiguration& DrawableRelicDatasConfiguration();

    // The class names of the skills that relics 27 and 7 cast, made without a skill row.
    static constexpr std::string_view RandomMysticSkillClass = "Relic_RandomMystic";
    static constexpr std::string_view InvincibleSkillClass = "Relic_Invincible";

    // Every relic kind with its four relics, every index the game names, the two relics whose
    // skills are made by name, formulas and texts.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    // A new object of the skill-table skill `skillKey`, bound to the relic; throws TableError on `row`
    // when the skill table has no such skill or its class is unknown.
    void CloneSkillInstanceFromSkillTable(const RawRow& row, const Data::RelicData& relic);
    // A skill made by class name without a skill row, bound to relic `index` (when there is one).
    void CreateCustomSkillInstance(std::int64_t index, std::string_view className,
                                   ContentBasedSkillParameter parameter);

    struct TypeIcons
    {
        std::string disabled;
        std::string enabledTag;
    };

    engine::OrderedMap<std::int64_t, Data::RelicData> _relicDic;
    std::unordered_map<eRelicType, TypeArray> _relicDatasByType_Dic;
    std::unordered_map<eRelicType, TypeIcons> _relicIcons;
    ContentsSkillObjects _relicWithSkills{&ContentsSkillObjects::Make<RelicBasedSkillConfig>};
    ::DrawableRelicDatasConfiguration _drawableDatas;
};
