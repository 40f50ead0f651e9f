#pragma once

#include "core/Enums.h"
#include "data/CollectionData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The encyclopedia's collections by index, by index text and by kind (Equipment, then Skill, then
// Partner), and the collections the player owns grouped by stat.
class CollectionTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::CollectionTable;
    // Collection levels the data check computes the bonus for.
    static constexpr std::int64_t CheckedLevels = 100;

    CollectionTable() = default;

    // Rows; null when absent.
    const Data::CollectionData* Item(std::int64_t index) const;
    const Data::CollectionData* Item(std::string_view index) const;
    // The kind's collections in table order, or null.
    const std::vector<const Data::CollectionData*>* Item(eEncyclopedia_CollectionType type) const;
    const engine::OrderedMap<std::int64_t, Data::CollectionData>& GetCollectionDic() const
    {
        return _collectionDataDic;
    }
    // The owned collections of a stat, in the order they were added, or null.
    const std::vector<const Data::CollectionData*>* GetOwnedDatas(eStatusType type) const;

    // Adds every collection of the current save's EncyclopediaLevelDictionary to the owned lists. A
    // saved index without a row (an old or edited save) is skipped with a warning.
    void RefreshDataState();
    // Appends the row to the owned list of its stat unless it is there already.
    void AddDataToOwnedList(const Data::CollectionData& data);

    // Kinds in the order Equipment, Skill, Partner; members that exist in the equipment, skill and
    // partner tables; formulas and texts.
    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    engine::OrderedMap<std::int64_t, Data::CollectionData> _collectionDataDic;
    std::unordered_map<std::string, const Data::CollectionData*> _collectionDataDicStringKey;
    std::unordered_map<eEncyclopedia_CollectionType, std::vector<const Data::CollectionData*>>
        _collectionDataByType;
    std::unordered_map<eStatusType, std::vector<const Data::CollectionData*>> _OwnedDatasByStatusType;
};
