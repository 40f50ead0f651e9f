/*
 * Turns a player record into a JSON document and back, with both directions expanded from the one
 * field list of IDLERPG_SNAPSHOT_FIELDS. Writing goes through EncodeInto, whether for a whole
 * document or for a single field laid over an earlier value. Reading starts from a new record and
 * takes each known field through Decode, which checks the kind of value, and then through the
 * range, table and key checks, which repair or drop what they reject. A value of the wrong kind is
 * an error and leaves the caller without a record, while a repair is a warning and names its field
 * in Repaired. Reader carries the errors and warnings through the templates, and Where says which
 * value a message is about. Dates have their own text form, shared by both directions.
 */
#include "player/SnapshotDocument.h"

#include "core/ClientConst.h"
#include "data/CharacterTable.h"
#include "data/CollectionTable.h"
#include "data/DailyQuestTable.h"
#include "data/EquipmentTable.h"
#include "data/MasteryTable.h"
#include "data/PartnerTable.h"
#include "data/PlunderTable.h"
#include "data/RelicTable.h"
#include "data/ResearchTable.h"
#include "data/SkillTable.h"
#include "data/StageTable.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"
#include "engine/Log.h"
#include "engine/QuotedText.h"
#include "player/SnapshotData.h"
#include "player/SnapshotRange.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <iterator>
#include <limits>
#include <type_traits>

namespace
{

using Json = SnapshotDocument::Json;

// One tick is 100 nanoseconds, so the seven fraction digits of a date text count ticks exactly:
// ".0000001" is 1 tick.
constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
// Days from 1 January of year 1 to 1 January 1970.
constexpr std::int64_t DaysToUnixEpoch = 719'162;

// These traits choose the branch for a collection type in EncodeInto, Decode and the range and key
// checks. A type that matches no branch of EncodeInto or Decode stops the build at their
// static_assert on IsOrderedMap.
template <typename T>
struct IsStdArray : std::false_type
{
};
template <typename T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type
{
};
template <typename T>
struct IsVector : std::false_type
{
};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type
{
};
template <typename T>
struct IsOrderedMap : std::false_type
{
};
template <typename V>
struct IsOrderedMap<engine::OrderedMap<std::string, V>> : std::true_type
{
};

// Where a value sits in the document, spelled out only when something is wrong with it.
struct Where
{
    std::string_view field;
    // Borrowed from the collection or document being walked, so a Where must not outlive that
    // element. At sets either the key or the index and clears the other; with neither set, the
    // whole field is meant.
    const std::string* key = nullptr;
    std::size_t index = static_cast<std::size_t>(-1);

    // Builds on the field name alone, so a position replaces an earlier one instead of extending
    // it: inside nested collections a message names the innermost place.
    Where At(std::size_t i) const { return Where{field, nullptr, i}; }
    Where At(const std::string& k) const { return Where{field, &k, static_cast<std::size_t>(-1)}; }
    std::string Describe() const
    {
        if (key != nullptr)
            return fmt::format("field \"{}\" key \"{}\"", field, engine::QuotedText::Of(*key));
        if (index != static_cast<std::size_t>(-1))
            return fmt::format("field \"{}\" entry {}", field, index);
        return fmt::format("field \"{}\"", field);
    }
};

struct Reader
{
    SnapshotDocument::ReadResult& result;
    // Bound to result.Warnings by Read, which watches its length to learn whether a field was
    // repaired.
    std::vector<std::string>& warnings;

    // Returns false in both branches, so that a decoder can report a value and give up on it in
    // one return statement.
    bool Fail(const Where& where, std::string_view expected, const Json& found)
    {
        if (result.Errors.size() < SnapshotDocument::ReadResult::kListedErrors)
            result.AddError(
                fmt::format("{}: expected {}, found {}", where.Describe(), expected, Found(found)));
        else
            ++result.MoreErrors; // not even formatted
        return false;
    }
    static std::string Found(const Json& j)
    {
        // A text is quoted through QuotedText and a number or boolean is shown with its value.
        // Objects, arrays and null give only their type name, which keeps a large nested value out
        // of the message.
        if (j.is_string())
            return fmt::format("the text \"{}\"", engine::QuotedText::Of(j.get_ref<const std::string&>()));
        if (j.is_number() || j.is_boolean())
            return fmt::format("{} {}", j.type_name(), j.dump());
        return j.type_name();
    }
};

// ---- writing ------------------------------------------------------------------------------------

Json WriteReal(double value)
{
    // JSON has no literal for NaN or the infinities. They are stored as these three texts, which
    // ReadReal matches letter for letter, so both places have to change together.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

Json WriteReal(float value)
{
    // Without the cast this call would choose the float overload again and never end.
    if (!std::isfinite(value))
        return WriteReal(static_cast<double>(value));
    // The shortest text that reads back as this float, so 0.1f is stored as 0.1 and not 0.10000000149.
    char buffer[32];
    // to_chars writes no terminating zero, so written.ptr is the only mark of where the text ends.
    // The text is parsed back as a double because that is how the document holds a real; casting
    // the double 0.1 to float on reading gives 0.1f again.
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double wide = 0.0;
    std::from_chars(buffer, written.ptr, wide);
    return wide;
}

// Assigning to the string already held can reuse its buffer, whereas assigning to the document
// value builds a new string.
void AssignText(Json& into, const std::string& text)
{
    if (into.is_string())
        into.get_ref<Json::string_t&>() = text;
    else
        into = text;
}

template <typename Map>
bool SameKeys(const Json& into, const Map& map)
{
    // The size test comes first because the loop below advances `it` without looking for the end.
    // Order counts as well: the keys "1", "2" against "2", "1" are not the same, since EncodeInto
    // pairs the entries by position.
    if (!into.is_object() || into.size() != map.size())
        return false;
    auto it = into.get_ref<const Json::object_t&>().begin();
    for (const auto& entry : map)
        if ((it++)->first != entry.first)
            return false;
    return true;
}

// `into` made the document value of `value`, in the storage it already has where the two have one
// shape (a text, an array, a map with the same keys in order): a change set written over the last
// one allocates only for what grew or changed shape.
template <typename T>
void EncodeInto(Json& into, const T& value)
{
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T>)
        into = value;
    else if constexpr (std::is_floating_point_v<T>)
        into = WriteReal(value);
    else if constexpr (std::is_same_v<T, std::string>)
        AssignText(into, value);
    else if constexpr (std::is_same_v<T, SnapshotData::Text>)
    {
        // A text that is not set becomes null and an empty one stays a text, so Decode can tell
        // the two apart when reading.
        if (value)
            AssignText(into, *value);
        else
            into = nullptr;
    }
    else if constexpr (std::is_same_v<T, DateTime>)
        SnapshotDocument::WriteDateInto(into, value);
    else if constexpr (IsStdArray<T>::value || IsVector<T>::value)
    {
        if (!into.is_array())
            into = Json::array();
        auto& elements = into.template get_ref<Json::array_t&>();
        // Elements that stay keep their storage for the recursive call to write over. Writing two
        // items over [1, 2, 3] cuts the third; writing four adds a null that the loop then fills.
        elements.resize(value.size());
        auto element = elements.begin();
        for (const auto& item : value)
            EncodeInto(*element++, item);
    }
    else
    {
        static_assert(IsOrderedMap<T>::value);
        if (SameKeys(into, value))
        {
            // The keys already match in order, so only the values are overwritten and no key is
            // copied.
            auto entry = into.template get_ref<Json::object_t&>().begin();
            for (const auto& [key, item] : value)
                EncodeInto((entry++)->second, item);
            return;
        }
        // With other keys or another kind of value the object is built anew. Each key goes in with
        // a null first, so that its value is encoded in place instead of being copied in.
        into = Json::object();
        auto& entries = into.template get_ref<Json::object_t&>();
        entries.reserve(value.size());
        for (const auto& [key, item] : value)
            EncodeInto(entries.emplace(key, nullptr).first->second, item);
    }
}

template <typename T>
Json Encode(const T& value)
{
    Json document;
    EncodeInto(document, value);
    return document;
}

// The date form of the document, written over `out`.
void FormatDate(std::string& out, DateTime value)
{
    using namespace std::chrono;
    // A date the form cannot carry would make the document unreadable; keep it at the nearest end.
    value = std::clamp(value, DateTimeMinValue, DateTimeMaxValue);
    // Day and time of day are split from one tick count. For 16:05:09 the rest of the day is
    // 57,909 seconds' worth of ticks: 16 hours leave 309 seconds, 5 minutes leave 9, and what is
    // below a second becomes the fraction.
    const std::int64_t ticks = TicksOf(value);
    const std::int64_t dayNumber = ticks / TicksPerDay;
    std::int64_t rest = ticks % TicksPerDay;
    // Day 0 is 1 January of year 1, while sys_days counts from 1970, so day number 719,162 comes
    // out as 1970-01-01.
    const year_month_day date{sys_days{days{dayNumber - DaysToUnixEpoch}}};
    const auto hour = rest / (3600 * TicksPerSecond);
    rest %= 3600 * TicksPerSecond;
    const auto minute = rest / (60 * TicksPerSecond);
    rest %= 60 * TicksPerSecond;
    const auto second = rest / TicksPerSecond;
    const auto fraction = rest % TicksPerSecond;
    // clear keeps the capacity of the string, so writing a date over an earlier one, as
    // WriteDateInto does, need not allocate.
    out.clear();
    // Every part is padded to a fixed width, which ParseDateText relies on when it looks for
    // separators at fixed positions. The padding of the fraction also carries its value: 5 ticks
    // must read ".0000005", not ".5".
    fmt::format_to(std::back_inserter(out), "{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z",
                   static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                   static_cast<unsigned>(date.day()), hour, minute, second, fraction);
}

// ---- reading ------------------------------------------------------------------------------------

template <typename T>
bool ReadInteger(const Json& j, T& out, const Where& where, Reader& reader)
{
    constexpr auto expected = std::is_signed_v<T> ? "an integer" : "an integer of 0 or more";
    // is_number_integer is true for unsigned numbers too, so this kind has to be tested first:
    // 18446744073709551615 taken as a signed 64-bit number would turn into -1. Comparing before
    // the cast stops 3000000000 from wrapping in a signed 32-bit field, whose largest value is
    // 2147483647.
    if (j.is_number_unsigned())
    {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
            return reader.Fail(where,
                               fmt::format("{} of at most {}", expected, std::numeric_limits<T>::max()), j);
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_integer())
    {
        const auto v = j.get<std::int64_t>();
        // For an unsigned T the minimum is 0, so a negative number is refused here instead of
        // wrapping to a huge one.
        if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()))
            return reader.Fail(where,
                               fmt::format("{} of at least {}", expected, std::numeric_limits<T>::min()), j);
        out = static_cast<T>(v);
        return true;
    }
    // A number stored as a real also ends here, even a whole one such as 3.0; it is not rounded or
    // converted.
    return reader.Fail(where, expected, j);
}

bool ReadReal(const Json& j, double& out, const Where& where, Reader& reader)
{
    // Integers are accepted as well, so a stored 5 reads as 5.0 in a real field.
    if (j.is_number())
    {
        out = j.get<double>();
        return true;
    }
    if (j.is_string())
    {
        const auto& text = j.get_ref<const std::string&>();
        if (text == "NaN")
            out = std::numeric_limits<double>::quiet_NaN();
        else if (text == "Infinity")
            out = std::numeric_limits<double>::infinity();
        else if (text == "-Infinity")
            out = -std::numeric_limits<double>::infinity();
        else
            return reader.Fail(where, "a number", j);
        return true;
    }
    return reader.Fail(where, "a number", j);
}

// Returns false after reporting at least one error. A scalar `out` is then untouched, but a
// collection may be partly filled, so a caller must not use it after a failure.
template <typename T>
bool Decode(const Json& j, T& out, const Where& where, Reader& reader)
{
    if constexpr (std::is_same_v<T, bool>)
    {
        if (!j.is_boolean())
            return reader.Fail(where, "true or false", j);
        out = j.get<bool>();
        return true;
    }
    else if constexpr (std::is_integral_v<T>)
        return ReadInteger(j, out, where, reader);
    else if constexpr (std::is_floating_point_v<T>)
    {
        // Read as a double first, so that the range can be checked before narrowing: 1e39 is
        // refused for a float, which ends near 3.4e38. NaN and the infinities pass this check and
        // are left to KeepNumber.
        double wide = 0.0;
        if (!ReadReal(j, wide, where, reader))
            return false;
        // A finite number the field cannot hold is an error, not a silent infinity.
        if (std::isfinite(wide) && std::abs(wide) > static_cast<double>(std::numeric_limits<T>::max()))
            return reader.Fail(where,
                               fmt::format("a number within the range of a {}-bit real", sizeof(T) * 8), j);
        out = static_cast<T>(wide);
        return true;
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
        if (!j.is_string())
            return reader.Fail(where, "a text", j);
        out = j.get_ref<const std::string&>();
        return true;
    }
    else if constexpr (std::is_same_v<T, SnapshotData::Text>)
    {
        if (j.is_null())
        {
            out.reset();
            return true;
        }
        if (!j.is_string())
            return reader.Fail(where, "a text or null", j);
        out = j.get_ref<const std::string&>();
        return true;
    }
    else if constexpr (std::is_same_v<T, DateTime>)
    {
        auto date = SnapshotDocument::ReadDate(j);
        if (!date)
            return reader.Fail(where, "a UTC date text such as \"2024-03-07T16:05:09.0000000Z\"", j);
        out = *date;
        return true;
    }
    else if constexpr (IsStdArray<T>::value)
    {
        if (!j.is_array())
            return reader.Fail(where, fmt::format("an array of {}", out.size()), j);
        bool ok = true;
        // Only the positions both sides have are read. A wrong length is a warning, not an error,
        // so a document with 3 entries for an array of 5 sets the first three and leaves the last
        // two as they were.
        const std::size_t n = std::min(j.size(), out.size());
        // Decode stands before `&& ok` on purpose: the other way round, the first bad element
        // would end the decoding of the rest and their errors would go unreported.
        for (std::size_t i = 0; i < n; ++i)
            ok = Decode(j[i], out[i], where.At(i), reader) && ok;
        if (j.size() != out.size())
            reader.warnings.push_back(
                fmt::format("{}: holds {} entries instead of {}; {}", where.Describe(), j.size(), out.size(),
                            j.size() < out.size() ? "the missing ones keep their defaults"
                                                  : "the extra ones are dropped"));
        return ok;
    }
    else if constexpr (IsVector<T>::value)
    {
        if (!j.is_array())
            return reader.Fail(where, "an array", j);
        // Emptied before the resize so that each element starts from its default value and nothing
        // of the new record's content shows through.
        out.clear();
        out.resize(j.size());
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i)
            ok = Decode(j[i], out[i], where.At(i), reader) && ok;
        return ok;
    }
    else
    {
        static_assert(IsOrderedMap<T>::value);
        if (!j.is_object())
            return reader.Fail(where, "an object", j);
        // The entries a new record starts with are removed, so a map ends up with the document's
        // entries only. This differs from a fixed array, which keeps its defaults where the
        // document is short.
        out.clear();
        out.reserve(j.size());
        bool ok = true;
        for (const auto& [key, element] : j.items())
        {
            typename T::mapped_type value{};
            if (Decode(element, value, where.At(key), reader))
                out.emplace(key, std::move(value)); // the keys of a document object are unique
            else
                ok = false;
        }
        return ok;
    }
}

// ---- keeping to the ranges ----------------------------------------------------------------------
// The step after a value is decoded and before it is stored: a number outside its field's range, or
// an id that names no row of its (loaded) table, is repaired, and a warning says what it was and
// what it became.

template <typename T>
std::string Shown(T value)
{
    // Uses the document's own spelling for a value that is not finite, so the warning shows the
    // text that a reader would find in the save.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value))
            return WriteReal(static_cast<double>(value)).template get<std::string>();
    return fmt::format("{}", value);
}

// Ids are checked only against tables that are loaded: tools read documents without them.
template <typename Table>
const char* RowMissing(std::int64_t index, const char* missing)
{
    const Table* table = DataManager::Find<Table>();
    return table && !table->Item(index) ? missing : nullptr;
}

// Null means there is nothing to report: the row exists, the table is not loaded, or the field's
// range names no table. A research id of 0 passes without a lookup.
const char* MissingRowOf(SnapshotRange::Table table, std::int64_t id)
{
    switch (table)
    {
    case SnapshotRange::Table::Stage:
        return RowMissing<StageTable>(id, "names no stage of the stage table");
    case SnapshotRange::Table::Character:
        return RowMissing<CharacterTable>(id, "names no hero of the character table");
    case SnapshotRange::Table::Research:
        // A research the table does not know could never be finished, nor another started.
        return id != 0 ? RowMissing<ResearchTable>(id, "names no research of the research table") : nullptr;
    case SnapshotRange::Table::None:
        break;
    }
    return nullptr;
}

template <typename T>
T KeepNumber(const Where& where, SnapshotRange range, T value, Reader& reader)
{
    // Booleans, texts, dates and nested collections have no numeric range and are handed back
    // unchanged.
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
    {
        const T kept = range.Keep(value);
        // NaN differs from everything, its repair included.
        if (!(kept == value))
            reader.warnings.push_back(fmt::format("{}: {} is outside {} to {}; it became {}",
                                                  where.Describe(), Shown(value), range.Min(), range.Max(),
                                                  Shown(kept)));
        return kept;
    }
    else
        return value;
}

// A scalar: its range, then, for an id, its table; an id without a row becomes the new record's.
template <typename T>
T KeepToRange(const Where& where, SnapshotRange range, T value, const T& fresh, Reader& reader)
{
    // The range comes first, so the table is asked about the number that would really be stored.
    // One value can therefore leave two warnings, the second naming the number the first one
    // produced.
    T kept = KeepNumber(where, range, std::move(value), reader);
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
        if (const char* missing = MissingRowOf(range.RowsOf(), kept))
        {
            reader.warnings.push_back(
                fmt::format("{}: {} {}; it became {}", where.Describe(), kept, missing, fresh));
            kept = fresh;
        }
    return kept;
}

// Every number of a collection.
template <typename T>
void KeepEachToRange(const Where& where, SnapshotRange range, T& collection, Reader& reader)
{
    // Elements get the range only. The table lookup of KeepToRange is made for single values, and
    // the keys of a map are checked separately by KeepKeys.
    if constexpr (IsOrderedMap<T>::value)
    {
        for (auto& [key, element] : collection)
            element = KeepNumber(where.At(key), range, element, reader);
    }
    else
    {
        for (std::size_t i = 0; i < collection.size(); ++i)
            collection[i] = KeepNumber(where.At(i), range, collection[i], reader);
    }
}

// ---- keeping to the tables' keys -----------------------------------------------------------------
// The keyed collections hold an entry per item, hero or building, under its index as text. The
// screens read those keys back as item indexes, so a key that is none ("0", "999", "abc"), or that
// names no row of its (loaded) table, is dropped with a warning as the document is read.

enum class KeyRows : std::uint8_t
{
    None,
    Character,
    Collection,
    DailyQuest,
    Equipment,
    Mastery,
    Partner,
    Plunder,
    Relic,
    Research,
    Skill,
    Treasure,
};

// A keyed field not listed here falls to the default, and its keys are then kept unchecked. A new
// keyed collection needs its case here, and a new table also needs one in MissingKeyRow.
KeyRows KeysOf(SnapshotField field)
{
    switch (field)
    {
    case SnapshotField::CharacterLevelDictionary:
    case SnapshotField::CharacterExpDictionary:
        return KeyRows::Character;
    case SnapshotField::EncyclopediaLevelDictionary:
        return KeyRows::Collection;
    case SnapshotField::DailyQuestsDictionary:
        return KeyRows::DailyQuest;
    case SnapshotField::EquipmentLevelDictionary:
    case SnapshotField::EquipmentExpDictionary:
        return KeyRows::Equipment;
    case SnapshotField::MasteryLevelDictionary:
        return KeyRows::Mastery;
    case SnapshotField::PartnerLevelDictionary:
    case SnapshotField::PartnerExpDictionary:
        return KeyRows::Partner;
    case SnapshotField::PlunderBuildingLevelDictionary:
    case SnapshotField::PlunderBuildingLastReceivedDate:
    case SnapshotField::PlunderBuildingAccumulatedAssets:
    case SnapshotField::PlunderBuildingAccumulatedExp:
        return KeyRows::Plunder;
    case SnapshotField::RelicLevelDictionary:
        return KeyRows::Relic;
    case SnapshotField::ResearchLevelDictionary:
        return KeyRows::Research;
    case SnapshotField::SkillLevelDictionary:
    case SnapshotField::SkillExpDictionary:
        return KeyRows::Skill;
    case SnapshotField::TreasureLevelDictionary:
        return KeyRows::Treasure;
    default:
        return KeyRows::None;
    }
}

// Why an index names no row of its table; null when it does, or when the table is not loaded.
const char* MissingKeyRow(KeyRows rows, std::int64_t index)
{
    switch (rows)
    {
    case KeyRows::Character:
        return RowMissing<CharacterTable>(index, "names no hero of the character table");
    case KeyRows::Collection:
        return RowMissing<CollectionTable>(index, "names no row of the collection table");
    case KeyRows::DailyQuest:
        return RowMissing<DailyQuestTable>(index, "names no quest of the daily quest table");
    case KeyRows::Equipment:
        return RowMissing<EquipmentTable>(index, "names no item of the equipment table");
    case KeyRows::Mastery:
        return RowMissing<MasteryTable>(index, "names no node of the mastery table");
    case KeyRows::Partner:
        return RowMissing<PartnerTable>(index, "names no partner of the partner table");
    case KeyRows::Plunder:
        return RowMissing<PlunderTable>(index, "names no building of the plunder table");
    case KeyRows::Relic:
        return RowMissing<RelicTable>(index, "names no relic of the relic table");
    case KeyRows::Research:
        return RowMissing<ResearchTable>(index, "names no research of the research table");
    case KeyRows::Skill:
        return RowMissing<SkillTable>(index, "names no skill of the skill table");
    case KeyRows::Treasure:
        return RowMissing<TreasureTable>(index, "names no treasure of the treasure table");
    case KeyRows::None:
        break;
    }
    return nullptr;
}

template <typename T>
void KeepKeys(const Where& where, KeyRows rows, T& collection, Reader& reader)
{
    if constexpr (IsOrderedMap<T>::value)
    {
        if (rows == KeyRows::None)
            return;
        // The keys are gathered first and erased after the loop, because erasing from the map
        // during the walk could invalidate its iterators. They are copies, so they stay valid
        // while entries are removed.
        std::vector<std::string> dropped;
        for (const auto& [key, element] : collection)
        {
            const std::optional<std::int64_t> index = ClientConst::TryStringToLong(key);
            std::string why;
            // The table is asked only once the key has parsed, since `index` holds nothing
            // otherwise. An empty `why` after both tests means the entry stays.
            if (!index)
                why = fmt::format("is no index (\"1\" to \"{}\")", ClientConst::NumberCacheSize);
            else if (const char* missing = MissingKeyRow(rows, *index))
                why = missing;
            if (why.empty())
                continue;
            reader.warnings.push_back(
                fmt::format("{}: {}; the entry is dropped", where.At(key).Describe(), why));
            dropped.push_back(key);
        }
        for (const std::string& key : dropped)
            collection.erase(key);
    }
}

void ReadField(SnapshotData& data, SnapshotField field, const Json& value, Reader& reader)
{
    const Where where{SnapshotFieldName(field)};
    // The field list expands to one case per field. A single value is copied from the new record,
    // decoded, repaired and stored through its setter, so after an error the setter is not called;
    // the untouched copy `fresh` is the fallback for an id without a row.
    switch (field)
    {
#define IDLERPG_READ_VALUE(type, name, range, ...)                                                           \
    case SnapshotField::name:                                                                                \
    {                                                                                                        \
        auto v = data.name();                                                                                \
        const auto fresh = v;                                                                                \
        if (Decode(value, v, where, reader))                                                                 \
            data.Set##name(KeepToRange(where, SnapshotRange::range(), std::move(v), fresh, reader));         \
        break;                                                                                               \
    }
// Collections are read in place: a record with errors is thrown away, and a fixed array keeps the new
// record's elements where the document has none.
#define IDLERPG_READ_COLLECTION(type, name, range, ...)                                                      \
    case SnapshotField::name:                                                                                \
        if (Decode(value, data.name(), where, reader))                                                       \
        {                                                                                                    \
            KeepEachToRange(where, SnapshotRange::range(), data.name(), reader);                             \
            KeepKeys(where, KeysOf(field), data.name(), reader);                                             \
        }                                                                                                    \
        break;
// A masked field is read exactly like a plain one, as its plain type and through the same getter
// and setter; the other arguments play no part here.
#define IDLERPG_READ_MASKED(masked, plain, name, held, range, ...) IDLERPG_READ_VALUE(plain, name, range)
        IDLERPG_SNAPSHOT_FIELDS(IDLERPG_READ_VALUE, IDLERPG_READ_COLLECTION, IDLERPG_READ_MASKED,
                                IDLERPG_READ_MASKED)
#undef IDLERPG_READ_VALUE
#undef IDLERPG_READ_COLLECTION
#undef IDLERPG_READ_MASKED
    case SnapshotField::Count:
        break;
    }
}

// Checks its own bounds, so it may be called before the length of the text is known. It takes
// digits only, with no sign or blank, and `out` means nothing after a false result. There is no
// overflow check: the count must stay small, and the date parser asks for at most 4.
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& out)
{
    if (at + count > text.size())
        return false;
    out = 0;
    for (std::size_t i = at; i < at + count; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

// Keeps the list at kListedErrors entries and only counts the rest, the same limit that
// Reader::Fail tests before it formats a message.
void SnapshotDocument::ReadResult::AddError(std::string error)
{
    if (Errors.size() < kListedErrors)
        Errors.push_back(std::move(error));
    else
        ++MoreErrors;
}

// One error per line, with a last line for those that were only counted; the text is empty when
// there are no errors.
std::string SnapshotDocument::ReadResult::ErrorText() const
{
    std::string text;
    for (const auto& e : Errors)
    {
        if (!text.empty())
            text += '\n';
        text += e;
    }
    if (MoreErrors > 0)
        text += fmt::format("\n… and {} more", MoreErrors);
    return text;
}

// Writes every field of the list, changed or not, under its property name and in list order.
// WriteFieldInto uses the same encoding for a single field, so a full document and a change set
// agree on the form of a value.
SnapshotDocument::Json SnapshotDocument::Write(const SnapshotData& data)
{
    Json document = Json::object();
    auto& entries = document.get_ref<Json::object_t&>();
    entries.reserve(SnapshotFieldCount);
#define IDLERPG_WRITE_VALUE(type, name, ...) entries.emplace(#name, Encode(data.name()));
#define IDLERPG_WRITE_MASKED(masked, plain, name, ...) IDLERPG_WRITE_VALUE(plain, name)
    IDLERPG_SNAPSHOT_FIELDS(IDLERPG_WRITE_VALUE, IDLERPG_WRITE_VALUE, IDLERPG_WRITE_MASKED,
                            IDLERPG_WRITE_MASKED)
#undef IDLERPG_WRITE_VALUE
#undef IDLERPG_WRITE_MASKED
    return document;
}

SnapshotDocument::ReadResult SnapshotDocument::Read(const Json& document, DateTime now)
{
    ReadResult result;
    if (!document.is_object())
    {
        result.AddError(fmt::format("the save document is not an object but {}", Reader::Found(document)));
        return result;
    }
    // Starting from a new record for `now` gives a field that the document lacks its default,
    // without an error or a warning.
    auto data = std::make_unique<SnapshotData>(now);
    Reader reader{result, result.Warnings};
    // Names that belong to no field are skipped silently. Reading goes on after a failed field, so
    // one pass collects the errors of the whole document.
    for (const auto& [key, value] : document.items())
        if (auto field = SnapshotFieldFromName(key))
        {
            // Every warning is about a value read as something else than the document holds.
            const std::size_t warned = result.Warnings.size();
            ReadField(*data, *field, value, reader);
            // A longer warning list means this field was read as something other than what is
            // stored. It is noted once, however many of its entries were repaired.
            if (result.Warnings.size() != warned)
                result.Repaired.push_back(*field);
        }
    for (const auto& w : result.Warnings)
        engine::Log::Warning("save document: {}", w);
    // All or nothing: a single error withholds the whole record. Repaired is emptied with it,
    // because without a record there are no repaired values to send back.
    if (result.Errors.empty())
        result.Data = std::move(data);
    else
        result.Repaired.clear();
    return result;
}

void SnapshotDocument::WriteFieldInto(Json& into, const SnapshotData& data, SnapshotField field)
{
    switch (field)
    {
#define IDLERPG_FIELD_VALUE(type, name, ...)                                                                 \
    case SnapshotField::name:                                                                                \
        EncodeInto(into, data.name());                                                                       \
        return;
#define IDLERPG_FIELD_MASKED(masked, plain, name, ...) IDLERPG_FIELD_VALUE(plain, name)
        IDLERPG_SNAPSHOT_FIELDS(IDLERPG_FIELD_VALUE, IDLERPG_FIELD_VALUE, IDLERPG_FIELD_MASKED,
                                IDLERPG_FIELD_MASKED)
#undef IDLERPG_FIELD_VALUE
#undef IDLERPG_FIELD_MASKED
    case SnapshotField::Count:
        break;
    }
    // Reached when `field` names no property. Null replaces whatever an earlier use left in
    // `into`, so an old value cannot pass for this field's.
    into = nullptr;
}

SnapshotDocument::Json SnapshotDocument::WriteDate(DateTime value)
{
    return DateText(value);
}

void SnapshotDocument::WriteDateInto(Json& into, DateTime value)
{
    // get_ref throws when the value is not a string, so any other kind is replaced by an empty
    // string first.
    if (!into.is_string())
        into = Json::string_t{};
    FormatDate(into.get_ref<Json::string_t&>(), value);
}

// Gives nothing for a value that is no text or a text that is no date, and logs nothing; reporting
// is left to the caller, as Decode does with the field's name.
std::optional<DateTime> SnapshotDocument::ReadDate(const Json& value)
{
    if (!value.is_string())
        return std::nullopt;
    return ParseDateText(value.get_ref<const std::string&>());
}

std::string SnapshotDocument::DateText(DateTime value)
{
    std::string text;
    FormatDate(text, value);
    return text;
}

std::optional<DateTime> SnapshotDocument::ParseDateText(std::string_view text)
{
    // yyyy-MM-ddTHH:mm:ss, an optional fraction of 1 to 7 digits, then Z.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The order of the tests matters. The length test has to come before text[4] and the later
    // fixed positions, and it also covers text[19] below. Twenty characters is the shortest form,
    // without a fraction: "2024-03-07T16:05:09Z".
    if (!ReadDigits(text, 0, 4, y) || text.size() < 20 || text[4] != '-' || !ReadDigits(text, 5, 2, mo) ||
        text[7] != '-' || !ReadDigits(text, 8, 2, d) || text[10] != 'T' || !ReadDigits(text, 11, 2, h) ||
        text[13] != ':' || !ReadDigits(text, 14, 2, mi) || text[16] != ':' || !ReadDigits(text, 17, 2, s))
        return std::nullopt;
    std::size_t at = 19;
    std::int64_t fraction = 0;
    if (text[at] == '.')
    {
        ++at;
        std::size_t digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        {
            // An eighth digit is refused, not rounded, because it would be finer than a tick.
            if (++digits > 7)
                return std::nullopt;
            fraction = fraction * 10 + (text[at] - '0');
            ++at;
        }
        if (digits == 0)
            return std::nullopt;
        // Scales a short fraction to ticks: ".5" gives 5 with one digit, and six multiplications
        // make it 5,000,000 ticks, which is half a second.
        for (; digits < 7; ++digits)
            fraction *= 10;
    }
    // The Z must be the last character. The length is compared first, so a text that ends right
    // after its digits is refused without reading past its end.
    if (at + 1 != text.size() || text[at] != 'Z')
        return std::nullopt;

    using namespace std::chrono;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() refuses days the calendar lacks: 2023-02-29 fails and 2024-02-29 passes. Year 0 needs
    // its own test, since chrono accepts it although it lies before day 0 and would give negative
    // ticks. A leap second written as 60 is refused too.
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    // The reverse of the split in FormatDate: 1970-01-01 is day 0 for chrono and becomes day
    // 719,162 here.
    const std::int64_t dayNumber = sys_days{date}.time_since_epoch().count() + DaysToUnixEpoch;
    // The time of day is summed in seconds before it is scaled: 16:05:09 is 57,909 seconds, or
    // 579,090,000,000 ticks. That is far beyond 32 bits, so the sum is kept in 64-bit arithmetic.
    return DateTimeFromTicks(dayNumber * TicksPerDay + (h * 3600LL + mi * 60LL + s) * TicksPerSecond +
                             fraction);
}
