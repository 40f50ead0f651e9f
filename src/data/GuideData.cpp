/*
 * Builds one guide from its table row, turning the cells into typed conditions, values, button
 * paths and a parsed script. The conditions are read first because ReadValues needs them to decide
 * how to read each value. Errors raised while the script loads are turned into a failure of the
 * row, like those of a bad cell.
 */
#include "data/GuideData.h"

#include "core/ClientConst.h"
#include "core/Culture.h"
#include "data/loader/RawRow.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Data
{

namespace
{

std::vector<int32_t> ReadValues(const RawRow& row, const std::vector<eGuideConditionType>& conditions)
{
    const auto parts = row.GetTextList("GuideConditionValue");
    if (parts.size() < conditions.size())
        row.Fail("GuideConditionValue",
                 fmt::format("{} conditions but {} values", conditions.size(), parts.size()));
    // Sized by the values, not the conditions, so that GuideTable::CheckReferences can count and
    // report a surplus: one condition with three values gives three entries, the last two left at
    // 0.
    std::vector<int32_t> values(parts.size(), 0);
    for (size_t i = 0; i < conditions.size(); ++i)
    {
        if (conditions[i] == eGuideConditionType::ContentsType)
        {
            const auto found = ClientConst::ContentsType().find(parts[i]);
            if (found == ClientConst::ContentsType().end())
                row.Fail("GuideConditionValue",
                         fmt::format("\"{}\" is no content mode (value {})", parts[i], i + 1));
            values[i] = static_cast<int32_t>(found->second);
        }
        else
        {
            const auto value = Culture::ParseInt(parts[i]);
            if (!value)
                row.Fail("GuideConditionValue",
                         fmt::format("\"{}\" is not a number (value {})", parts[i], i + 1));
            values[i] = *value;
        }
    }
    return values;
}

std::string LastPart(std::string_view path)
{
    // "Guides/Intro" gives "Intro"; a path without a slash is kept whole.
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

int32_t ReadLocalKey(const RawRow& row)
{
    return row.GetText("LocalKey").empty() ? 1 : row.GetInt("LocalKey");
}

std::vector<std::string> ReadPaths(const RawRow& row)
{
    std::vector<std::string> paths;
    for (const std::string_view part : row.GetTextList("ActiveButtonPath"))
        paths.emplace_back(part);
    return paths;
}

} // namespace

// Members are initialised in the order of their declaration, so GuideConditionType must stay
// declared ahead of GuideConditionValue, whose reader uses it.
GuideData::GuideData(int32_t index, const RawRow& row)
    : Index(index),
      GuideConditionType(row.GetEnumList(ClientConst::GuideConditionType(), "GuideConditionType")),
      GuideConditionValue(ReadValues(row, GuideConditionType)),
      GuideFunction(ReadScript(row, "ReferenceJsonPath")), Name(LastPart(row.GetText("ReferenceJsonPath"))),
      ActiveButtonPath(ReadPaths(row)), LocalKey(ReadLocalKey(row))
{
}

JsonFunction GuideData::ReadScript(const RawRow& row, std::string_view column)
{
    try
    {
        return JsonFunction::Load(row.GetText(column));
    }
    catch (const std::invalid_argument& e)
    {
        // No return follows, so the function depends on Fail not coming back.
        row.Fail(column, e.what());
    }
}

} // namespace Data
