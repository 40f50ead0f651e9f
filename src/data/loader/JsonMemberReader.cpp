/*
 * Looks up members of a JSON object and converts them to 32-bit types, throwing JsonMemberError at
 * the first problem. The constructor checks the document once, so the getters can rely on having
 * an object. Each getter finds its value through Member, tests the JSON type and only then
 * converts. The reader keeps a reference, so the document must outlive it.
 */
#include "data/loader/JsonMemberReader.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace
{

// Keeps messages short: a dump of 41 or more bytes becomes its first 37 plus three dots, 40 in
// all.
std::string Shown(const nlohmann::json& value)
{
    std::string text = value.dump();
    if (text.size() > 40)
        text = text.substr(0, 37) + "...";
    return text;
}

bool IsInt32(const nlohmann::json& value)
{
    // Unsigned values are tested first, since is_number_integer is true for them too and
    // 18446744073709551615 read as int64_t would turn into -1.
    if (value.is_number_unsigned())
        return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    if (value.is_number_integer())
    {
        const int64_t n = value.get<int64_t>();
        return n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
    }
    return false;
}

} // namespace

JsonMemberReader::JsonMemberReader(const nlohmann::json& document) : _document(document)
{
    if (!document.is_object())
        throw JsonMemberError(fmt::format("the document is not a JSON object but {}", Shown(document)));
}

int32_t JsonMemberReader::Int(std::string_view member) const
{
    const nlohmann::json& value = Member(member);
    if (!IsInt32(value))
        throw JsonMemberError(
            fmt::format("member \"{}\" must be a 32-bit integer, not {}", member, Shown(value)));
    return value.get<int32_t>();
}

float JsonMemberReader::Float(std::string_view member) const
{
    const nlohmann::json& value = Member(member);
    if (!value.is_number())
        throw JsonMemberError(fmt::format("member \"{}\" must be a number, not {}", member, Shown(value)));
    const double number = value.get<double>();
    // The test follows the narrowing: 1e39 is finite as a double but infinite as a float.
    if (!std::isfinite(static_cast<float>(number)))
        throw JsonMemberError(fmt::format("member \"{}\" is out of the range of a 32-bit real", member));
    return static_cast<float>(number);
}

std::vector<int32_t> JsonMemberReader::IntArray(std::string_view member) const
{
    const nlohmann::json& value = Member(member);
    if (!value.is_array())
        throw JsonMemberError(
            fmt::format("member \"{}\" must be an array of integers, not {}", member, Shown(value)));
    std::vector<int32_t> values;
    values.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i)
    {
        if (!IsInt32(value[i]))
            throw JsonMemberError(fmt::format("member \"{}\" item {} must be a 32-bit integer, not {}",
                                              member, i, Shown(value[i])));
        values.push_back(value[i].get<int32_t>());
    }
    return values;
}

const nlohmann::json& JsonMemberReader::Member(std::string_view member) const
{
    // A member that is present but null is found here and then refused by the getter's type test.
    const auto found = _document.find(member);
    if (found == _document.end())
        throw JsonMemberError(fmt::format("member \"{}\" is missing", member));
    return *found;
}
