#pragma once

#include "core/Enums.h"
#include "data/StatusData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <optional>
#include <vector>

// The upgrade bands of the eight upgradable stats (AttackDamage to TripleShot), in file order per
// stat. A level beyond the last band is the stat's maximum.
class StatusTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::StatusTable;
    static constexpr eStatusType LastUpgradableStat = eStatusType::TripleShot;

    StatusTable();

    // From the first band of `type` that holds `level`; 0 when none does. A stat above TripleShot
    // throws std::out_of_range.
    double GetValue(eStatusType type, int64_t level) const;
    double GetGold(eStatusType type, int64_t level) const;
    bool IsContainsLevel(eStatusType type, int64_t level) const;
    // The last level of `type`'s bands; 0 for a stat without bands.
    int64_t MaxLevel(eStatusType type) const;
    const std::vector<Data::StatusData>& GetBands(eStatusType type) const;

    void CheckReferences(std::vector<TableDefect>& defects) const override;

    static bool IsUpgradable(eStatusType type)
    {
        return type >= eStatusType::AttackDamage && type <= LastUpgradableStat;
    }
    // The stat that must be at its maximum level before `type` can be bought: AttackSpeed for
    // DoubleShot, DoubleShot for TripleShot; none for the others.
    static std::optional<eStatusType> Prerequisite(eStatusType type)
    {
        if (type == eStatusType::DoubleShot)
            return eStatusType::AttackSpeed;
        if (type == eStatusType::TripleShot)
            return eStatusType::DoubleShot;
        return std::nullopt;
    }

protected:
    void OnLoad() override;

private:
    const Data::StatusData* FindBand(eStatusType type, int64_t level) const;

    engine::OrderedMap<eStatusType, std::vector<Data::StatusData>> _statusDataDic;
};
