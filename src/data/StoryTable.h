#pragma once

#include "core/Enums.h"
#include "data/StoryData.h"
#include "data/loader/TableBase.h"
#include "engine/OrderedMap.h"

#include <array>
#include <string>
#include <unordered_map>

// The heroes' story pages by story index, with the addresses of each page's four portraits and
// four icons (built from the raw "PortraitPath" and "IconPath" cells on first request).
class StoryTable final : public TableBase
{
public:
    static constexpr eTableName TableName = eTableName::StoryTable;
    static constexpr size_t PortraitCount = 4;
    using PathArray = std::array<std::string, PortraitCount>;

    StoryTable() = default;

    // The story of `index`, or null.
    const Data::StoryData* Item(int64_t index) const;
    const engine::OrderedMap<int64_t, Data::StoryData>& GetDataDic() const { return _storyDataDic; }

    // "Sprite/Portrait/Chara_" + each of the first four parts of the row's "PortraitPath" cell.
    // A story that is not in the table, or a cell of fewer than four parts, throws std::out_of_range.
    const PathArray& GetPortraitArray(int64_t storyIndex) const;
    // The same from the "IconPath" cell, each address ending in "_140x140.png".
    const PathArray& GetIconArray(int64_t storyIndex) const;

    void CheckReferences(std::vector<TableDefect>& defects) const override;

protected:
    void OnLoad() override;

private:
    PathArray BuildPaths(int64_t storyIndex, std::string_view column, std::string_view suffix) const;

    engine::OrderedMap<int64_t, Data::StoryData> _storyDataDic;
    mutable std::unordered_map<int64_t, PathArray> _portraitDic;
    mutable std::unordered_map<int64_t, PathArray> _iconDic;
};
