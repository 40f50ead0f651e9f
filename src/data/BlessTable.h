#pragma once

#include "core/Enums.h"
#include "data/BlessData.h"
#include "data/loader/TableBase.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

// The levels of the three blessings. Each blessing has 30 places; the row of level L sits at
// place L - 1, which is also the blessing's 0-based level in the save.
class BlessTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::BlessTable;
    static constexpr size_t LevelCount = 30;
    using Levels = std::array<std::optional<Data::BlessData>, LevelCount>;

    BlessTable() = default;

    // The 30 places of a blessing, or null when the table has no row of that blessing.
    const Levels* Item(eBlessType type) const;
    // The row of a blessing at its 0-based level; null when the table has none there.
    const Data::BlessData* Item(eBlessType type, std::int64_t level) const;

    // Every blessing has all 30 levels, each needing at least one start.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    std::map<eBlessType, Levels> _blessDic;
};
