/*
 * Turns story rows into typed records at load time, but leaves the picture cells as text until a
 * story's portraits or icons are first asked for. OnLoad has to run first, because the lookups
 * read the map it fills and BuildPaths goes back to the raw rows in _dataDic. The two path getters
 * are const yet fill mutable caches: the first request for a story builds its array, and later
 * ones return the stored entry. CheckReferences collects defects in the caller's list.
 */
#include "data/StoryTable.h"

#include "data/loader/PackagedPath.h"
#include "data/loader/ReferenceCheck.h"

#include <fmt/format.h>
#include <stdexcept>

namespace
{

constexpr std::string_view PortraitPrefix = "Sprite/Portrait/Chara_";
constexpr std::string_view IconSuffix = "_140x140.png";

} // namespace

const Data::StoryData* StoryTable::Item(int64_t index) const
{
    const auto found = _storyDataDic.find(index);
    return found == _storyDataDic.end() ? nullptr : &found->second;
}

const StoryTable::PathArray& StoryTable::GetPortraitArray(int64_t storyIndex) const
{
    // References into an unordered_map survive a rehash, so an array handed out earlier stays
    // valid while other stories are added. If BuildPaths throws, nothing is stored and the next
    // request tries again.
    auto found = _portraitDic.find(storyIndex);
    if (found == _portraitDic.end())
        found = _portraitDic.emplace(storyIndex, BuildPaths(storyIndex, "PortraitPath", "")).first;
    return found->second;
}

const StoryTable::PathArray& StoryTable::GetIconArray(int64_t storyIndex) const
{
    auto found = _iconDic.find(storyIndex);
    if (found == _iconDic.end())
        found = _iconDic.emplace(storyIndex, BuildPaths(storyIndex, "IconPath", IconSuffix)).first;
    return found->second;
}

StoryTable::PathArray StoryTable::BuildPaths(int64_t storyIndex, std::string_view column,
                                             std::string_view suffix) const
{
    // The raw row is sought by the narrowed index, the typed story by the full one. An index of
    // 4294967297 narrows to 1, so the second test is what keeps it from quietly getting story 1's
    // pictures.
    const auto row = _dataDic.Find(static_cast<int32_t>(storyIndex));
    if (!row || !_storyDataDic.contains(storyIndex))
        throw std::out_of_range(fmt::format("story {} is not in the story table", storyIndex));
    const std::vector<std::string_view> parts = RawRow::SplitList(row->GetText(column));
    if (parts.size() < PortraitCount)
        throw std::out_of_range(fmt::format("story {} names {} pictures in \"{}\"; four are needed",
                                            storyIndex, parts.size(), column));
    PathArray paths;
    // Parts after the fourth are ignored. A part "12" becomes "Sprite/Portrait/Chara_12" for a
    // portrait and "Sprite/Portrait/Chara_12_140x140.png" for an icon.
    for (size_t i = 0; i < PortraitCount; ++i)
        paths[i] = std::string(PortraitPrefix) + std::string(parts[i]) + std::string(suffix);
    return paths;
}

void StoryTable::OnLoad()
{
    LoadData(_tableName);
    ForEachRow(
        [this](const RawRow& row)
        {
            // The picture cells are read on demand; check them now so that a bad one fails the load.
            for (const std::string_view column : {"PortraitPath", "IconPath"})
            {
                // Every part is checked here, even those after the fourth, which BuildPaths does
                // not use.
                for (const std::string_view part : row.GetTextList(column))
                {
                    if (std::string problem =
                            PackagedPath::Problem(std::string(PortraitPrefix) + std::string(part));
                        !problem.empty())
                        row.Fail(column, std::move(problem));
                }
            }
            _storyDataDic.emplace(row.Key(), row);
        });
}

void StoryTable::CheckReferences(std::vector<TableDefect>& defects) const
{
    ReferenceCheck check(*this, defects, ReferenceCheck::eWording::KeyOnly);
    for (const auto& [index, story] : _storyDataDic)
    {
        for (const auto& [column, key] : {std::pair<std::string_view, int32_t>{"NameKey", story.NameKey},
                                          {"StoryKey", story.StoryKey},
                                          {"TypeKey", story.TypeKey},
                                          {"HabitKey", story.Habit},
                                          {"FavouriteKey", story.Favourite}})
            check.Text(index, column, key);
        // Zero is accepted as "no text" in this list only; the five single keys above are checked
        // without that allowance.
        check.Texts(index, "NarrationKey", story.Narrationkeys, ReferenceCheck::eZeroKey::MeansNone);
        if (story.UnlockLevel.size() != PortraitCount)
            check.Fail(index, "OpenPortaitLevel",
                       fmt::format("{} levels for {} portraits", story.UnlockLevel.size(), PortraitCount));
        const auto row = _dataDic.Find(static_cast<int32_t>(index));
        for (const std::string_view column : {"PortraitPath", "IconPath"})
        {
            // This is the same limit BuildPaths enforces by throwing, so a short cell shows up in
            // the data check before a getter is called for it.
            if (row && RawRow::SplitList(row->GetText(column)).size() < PortraitCount)
                check.Fail(index, column, "names fewer than four pictures");
        }
    }
}
