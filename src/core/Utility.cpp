/*
 * Spends copies of summoned items on levels, rounds and converts numbers and vectors, reads dates
 * written in several forms, and opens a support mail. The level and copy maps belong to the caller
 * and are changed in place. A single level-up checks first and then pays; the bulk one walks a
 * whole category, passes surplus copies of top-level items on to the next index, and then calls
 * the combat-power updater, the one piece of state held here.
 */
#include "core/Utility.h"

#include "core/ClientConst.h"
#include "core/Culture.h"
#include "core/Platform.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <numbers>

namespace
{

// Levels index the cost table directly, so the table needs an entry for 100 too: the price of
// passing one copy on to the next item.
constexpr std::int64_t kTopLevel = 100;
constexpr std::int64_t kHighestCachedIndex = 200;

// A static inside the function is built on first use, so the updater can be set during static
// initialisation as well. It stays empty until someone sets it.
std::function<void()>& CombatPowerUpdater()
{
    static std::function<void()> updater;
    return updater;
}

std::int64_t ValueOr(const Utility::LevelMap& map, const std::string& key, std::int64_t fallback)
{
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

// The key of the next item of the same kind, when there is one to pass copies on to.
const std::string* NextItemKey(std::int64_t index, std::span<const Utility::SummonItemKey> keyArray,
                               SummonLevelRagneStruct indexRange)
{
    const std::int64_t next = index + 1;
    if (next < 1 || next > kHighestCachedIndex)
        return nullptr;
    // The Null range sets no limit; any other range must contain the next index, so copies never
    // leave the range the caller works on.
    if (indexRange != SummonLevelRagneStruct::Null && !indexRange.IsContainsLevelRange(next))
        return nullptr;
    const auto found =
        std::find_if(keyArray.begin(), keyArray.end(), [&](const auto& key) { return key.first == next; });
    return found == keyArray.end() ? nullptr : &found->second;
}

// Guards the cost table: a level outside 0..100 must not be used as an index into it.
bool IsKnownLevel(std::int64_t level)
{
    return level >= 0 && level <= kTopLevel;
}

// Empty parts are kept, so "a//b" gives three parts and an empty text gives one; callers can rely
// on the count. The parts are views into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// year/month/day (or day/month/year) and h:m:s of a 12-hour clock with the afternoon flag.
std::optional<DateTime> BuildTwelveHourDate(std::string_view dateText, std::string_view timeText,
                                            bool dayFirst, bool afternoon)
{
    using namespace std::chrono;
    const auto date = Split(dateText, '/');
    const auto time = Split(timeText, ':');
    if (date.size() != 3 || time.size() != 3)
        return std::nullopt;
    const auto first = Culture::ParseInt(date[0]);
    const auto month = Culture::ParseInt(date[1]);
    const auto last = Culture::ParseInt(date[2]);
    const auto hour = Culture::ParseInt(time[0]);
    const auto minute = Culture::ParseInt(time[1]);
    const auto second = Culture::ParseInt(time[2]);
    if (!first || !month || !last || !hour || !minute || !second)
        return std::nullopt;
    const int y = dayFirst ? *last : *first;
    const int d = dayFirst ? *first : *last;
    // Checked before the casts to unsigned and the calendar types, which would otherwise take a
    // negative or oversized number. A day that the month lacks, such as 30 February, is caught by
    // ok() below.
    if (y < 1 || y > 9999 || *month < 1 || *month > 12 || d < 1 || d > 31)
        return std::nullopt;
    const year_month_day ymd{year{y}, std::chrono::month{static_cast<unsigned>(*month)},
                             day{static_cast<unsigned>(d)}};
    if (!ymd.ok() || *hour < 0 || *hour > 12 || *minute < 0 || *minute > 59 || *second < 0 || *second > 59)
        return std::nullopt;
    // 12 o'clock is the first hour of its half of the day: 12:30 in the morning is 00:30.
    const int hour24 = *hour % 12 + (afternoon ? 12 : 0);
    return DateTime{sys_days{ymd}} + hours{hour24} + minutes{*minute} + seconds{*second};
}

// Takes an unsigned char because plain char may be signed, and bytes above 0x7F must compare as
// large values, not negative ones.
bool IsUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '*';
}

// A support address must not be able to add fields or lines to the mail link.
bool IsUsableMailAddress(std::string_view address)
{
    if (address.empty() || address.find('@') == std::string_view::npos)
        return false;
    return std::all_of(address.begin(), address.end(),
                       [](char ch)
                       {
                           const auto c = static_cast<unsigned char>(ch);
                           // The two bounds shut out spaces, line breaks and other control
                           // characters, and every non-ASCII byte. The listed characters have a
                           // meaning of their own in a link or in markup.
                           return c > 0x20 && c < 0x7F && c != '?' && c != '&' && c != '#' && c != '%' &&
                                  c != '"' && c != '<' && c != '>';
                       });
}

} // namespace

bool Utility::IsPossibleSummonItemLevelUpper(const LevelMap& exp, const LevelMap& level, std::int64_t index,
                                             std::span<const SummonItemKey> keyArray,
                                             SummonLevelRagneStruct indexRange)
{
    if (!ClientConst::HasLongToString(index))
        return false;
    const std::string& key = ClientConst::LongToString(index);
    const auto copies = exp.find(key);
    const auto current = level.find(key);
    if (copies == exp.end() || current == level.end() || !IsKnownLevel(current->second))
        return false;
    // At the top level the copies can only be passed on, so without a next item there is nothing
    // to buy, however many copies are held.
    if (current->second == kTopLevel && !NextItemKey(index, keyArray, indexRange))
        return false;
    return copies->second >=
           ClientConst::RequireSummonItemLevelEXP()[static_cast<std::size_t>(current->second)];
}

// Raises an item by one level, or at level 100 trades the top cost for a single copy of the next
// item. Nothing changes when it returns false.
bool Utility::SummonItemLevelUpper(LevelMap& exp, LevelMap& level, std::int64_t index,
                                   std::span<const SummonItemKey> keyArray, SummonLevelRagneStruct indexRange)
{
    // This check also proves that both map entries exist, that the level fits the cost table and
    // that a top-level item has a next one; the at() calls and the dereference below depend on it.
    if (!IsPossibleSummonItemLevelUpper(exp, level, index, keyArray, indexRange))
        return false;
    const std::string& key = ClientConst::LongToString(index);
    const std::int64_t current = level.at(key);
    exp.at(key) -= ClientConst::RequireSummonItemLevelEXP()[static_cast<std::size_t>(current)];
    if (current == kTopLevel)
    {
        const std::string& next = *NextItemKey(index, keyArray, indexRange);
        if (!level.contains(next))
        {
            // The copy passed on is used up by unlocking the next item, which therefore starts at
            // level 1 with no copies. An item already owned gets the copy added instead.
            level.insert_or_assign(next, 1);
            exp.insert_or_assign(next, 0);
        }
        else
            exp[next] += 1;
    }
    else
        level.at(key) = current + 1;
    return true;
}

// Levels every owned item of the category as far as its copies reach. The order of keyArray
// matters: when the next item comes later in it, copies passed on are spent on that item in the
// same call.
std::vector<UpgradeResultStruct> Utility::AllLevelUpperSummonContents(eSummonType type,
                                                                      std::span<const SummonItemKey> keyArray,
                                                                      LevelMap& expContainer,
                                                                      LevelMap& levelContainer,
                                                                      SummonLevelRagneStruct indexRange)
{
    std::vector<UpgradeResultStruct> results;
    const std::int64_t topCost = ClientConst::RequireSummonItemLevelEXP()[kTopLevel];
    for (const auto& [index, key] : keyArray)
    {
        if (indexRange != SummonLevelRagneStruct::Null && !indexRange.IsContainsLevelRange(index))
            continue;
        const auto owned = levelContainer.find(key);
        if (owned == levelContainer.end())
            continue;
        const std::int64_t start = owned->second;
        if (!IsKnownLevel(start))
        {
            engine::Log::Warning("summon item {} has level {}, outside 0..100; left as it is", key, start);
            continue;
        }
        std::int64_t left = 0;
        const std::int64_t reached = CalculateSummonItemLevel(start, ValueOr(expContainer, key, 0), left);
        owned->second = reached;
        if (reached == kTopLevel)
        {
            // With a top cost of 3 and 7 copies left, two sets are passed on and 1 copy stays. The
            // result reports 2; a next item not owned yet uses one to unlock and keeps the other.
            // Without a next item all 7 copies stay here.
            std::int64_t sets = left / topCost;
            const std::string* next = sets > 0 ? NextItemKey(index, keyArray, indexRange) : nullptr;
            if (next)
            {
                left %= topCost;
                results.emplace_back(type, index + 1, sets, true);
                if (!levelContainer.contains(*next))
                {
                    levelContainer.insert_or_assign(*next, 1);
                    expContainer.insert_or_assign(*next, 0);
                    --sets;
                }
                expContainer[*next] += sets;
            }
        }
        else if (reached > start)
            results.emplace_back(type, index, reached - start, false);
        expContainer.insert_or_assign(key, left);
    }
    // Runs once after the whole walk, when both maps hold their final values, and also when no
    // item gained a level.
    if (CombatPowerUpdater())
        CombatPowerUpdater()();
    return results;
}

// Pays level after level until the copies run short or level 100 is reached; the rest goes to
// overCount. If levels 4 and 5 cost 2 and 3 and level 6 costs more than 1, then 6 copies at level
// 4 give level 6 with 1 left. A start level outside 0..99 comes back unchanged with all its
// copies.
std::int64_t Utility::CalculateSummonItemLevel(std::int64_t startLevel, std::int64_t numberOf,
                                               std::int64_t& overCount)
{
    const auto& costs = ClientConst::RequireSummonItemLevelEXP();
    while (startLevel >= 0 && startLevel < kTopLevel &&
           numberOf >= costs[static_cast<std::size_t>(startLevel)])
    {
        numberOf -= costs[static_cast<std::size_t>(startLevel)];
        ++startLevel;
    }
    overCount = numberOf;
    return startLevel;
}

// One step at a cost the caller supplies, with no upper limit on the level. Both arguments stay
// untouched when the copies fall short.
bool Utility::OnCalculateSummonItemLevel(std::int64_t& level, std::int64_t& numberOf,
                                         std::int64_t requireCount)
{
    if (numberOf < requireCount)
        return false;
    ++level;
    numberOf -= requireCount;
    return true;
}

void Utility::SetCombatPowerUpdater(std::function<void()> updater)
{
    CombatPowerUpdater() = std::move(updater);
}

int Utility::RoundToInt(float value)
{
    if (std::isnan(value))
        return 0;
    // Double holds both the half added to a small float and the int limits exactly. Halves go away
    // from zero: 2.5 gives 3 and -2.5 gives -3.
    const double v = static_cast<double>(value);
    const double rounded = std::trunc(v >= 0.0 ? v + 0.5 : v - 0.5);
    // Clamped before the cast, since casting a value that int cannot hold is undefined behaviour;
    // infinities end at the int limits.
    return static_cast<int>(std::clamp(rounded, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

float Utility::Round(float value, int decimals)
{
    if (decimals < 0)
        return value;
    if (value == 0.0f)
        return 0.0f;
    // One digit more than wanted is kept, and it decides the rounding. For 1.25 to one decimal, t
    // is 125 and b is 5, so kept becomes 130 and the result 1.3. Digits further right are cut off
    // beforehand.
    const double factor = std::pow(10.0, decimals + 1);
    const auto t = static_cast<float>(std::trunc(static_cast<double>(value) * factor));
    const float b = std::fmod(t, 10.0f);
    const float kept = t - b + (b >= 5.0f ? 10.0f : 0.0f);
    return static_cast<float>(static_cast<double>(kept) * std::pow(0.1, decimals + 1));
}

float Utility::Round(float value)
{
    return std::round(value);
}

double Utility::Round(double value)
{
    return std::round(value);
}

double Utility::Round(double value, int decimals)
{
    if (decimals < 0)
        return value;
    const double factor = std::pow(10.0, decimals);
    return std::round(value * factor) / factor;
}

Vector3Int Utility::FloorToInt(engine::Vector3 value)
{
    // A cast alone would cut toward zero; floor goes down on both sides of it, so -0.5 lands in
    // cell -1 and not in 0.
    return {static_cast<int>(std::floor(FixedFloatBoundary(value.x))),
            static_cast<int>(std::floor(FixedFloatBoundary(value.y))),
            static_cast<int>(std::floor(FixedFloatBoundary(value.z)))};
}

Vector2Int Utility::FloorToInt(engine::Vector2 value)
{
    return {static_cast<int>(std::floor(FixedFloatBoundary(value.x))),
            static_cast<int>(std::floor(FixedFloatBoundary(value.y)))};
}

// A parabola with its turning point at (b, c): a = 2, b = 1, c = 3 and x = 4 give 2 * 9 + 3 = 21.
float Utility::QuadraticFunction(float a, float b, float c, float x)
{
    return a * (x - b) * (x - b) + c;
}

// A lower y gives a higher order, 20 steps per unit: y = 0 gives 14600 and y = 1 gives 14580.
int Utility::GetLayerOrder(float y)
{
    return static_cast<int>(std::floor(15000.0f - (y + 20.0f) * 20.0f));
}

// Turns the vector counter-clockwise by an angle in degrees: (1, 0) at 90 becomes (0, 1), up to
// float rounding.
engine::Vector3 Utility::GetDirectionFromOriginPoint(engine::Vector2 origin, float angle)
{
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {origin.x * c - origin.y * s, origin.x * s + origin.y * c, 0.0f};
}

engine::Quaternion Utility::LookAt(engine::Vector3 from, engine::Vector3 to)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float distance = engine::Vector3::Distance(from, to);
    // Points that nearly coincide have no direction, and the division below needs a distance above
    // zero.
    if (distance <= 0.00001f)
        return engine::Quaternion::identity();
    const float z = std::atan2(dy / distance, dx / distance) * 180.0f / std::numbers::pi_v<float>;
    return engine::Quaternion::Euler(0.0f, 0.0f, z);
}

// An unreadable text gives DateTimeMinValue; a caller that must tell failure from a date uses the
// Try form.
DateTime Utility::MigrationParseDateTime(std::string_view text)
{
    return TryMigrationParseDateTime(text).value_or(DateTimeMinValue);
}

std::optional<DateTime> Utility::TryMigrationParseDateTime(std::string_view text)
{
    if (const auto standard = Culture::ParseDateTime(text))
        return standard;
    std::optional<DateTime> result;
    // Chinese form: year first, then the morning or afternoon word, then the time. With the
    // afternoon word, 2:07:09 becomes 14:07:09.
    if (text.find("上午") != std::string_view::npos || text.find("下午") != std::string_view::npos)
    {
        const auto parts = Split(text, ' ');
        if (parts.size() >= 3)
            result = BuildTwelveHourDate(parts[0], parts[2], false, parts[1] == "下午");
    }
    // Vietnamese form: day first, then the time, with the marker last; SA is morning and CH
    // afternoon.
    if (text.find("SA") != std::string_view::npos || text.find("CH") != std::string_view::npos)
    {
        const auto parts = Split(text, ' ');
        if (parts.size() >= 3)
            result = BuildTwelveHourDate(parts[0], parts[1], true, parts[2] != "SA");
    }
    return result;
}

// Works on bytes, so a multi-byte UTF-8 character becomes several escapes: "é" turns into %C3%A9.
// No byte grows beyond three characters, which is what the reserve allows for.
std::string Utility::EscapeURL(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 3);
    for (char ch : text)
    {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c))
            out += ch;
        else if (c == ' ')
            out += "%20";
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

// Title and details are escaped, line breaks included, but the address goes in as it is;
// SendToMail therefore checks it before building the link.
std::string Utility::SupportMailURL(std::string_view emailAddress, std::string_view title,
                                    std::string_view body, std::string_view uuid,
                                    std::string_view signProvider)
{
    const std::string details = fmt::format(
        "\n-------------------------------------"
        "\nID : {}\nDEVICE MODEL : {}\nVERSION : {}\nPLATFORM : {}\nLOGIN : {}"
        "\n-------------------------------------\n\n{}",
        uuid, Platform::DeviceModel(), Platform::AppVersion(), Platform::PlatformName(), signProvider, body);
    return fmt::format("mailto:{}?subject={}&body={}", emailAddress, EscapeURL(title), EscapeURL(details));
}

bool Utility::SendToMail(std::string_view emailAddress, std::string_view title, std::string_view body,
                         std::string_view uuid, std::string_view signProvider)
{
    if (!IsUsableMailAddress(emailAddress))
    {
        engine::Log::Error("support mail not sent: unusable address \"{}\"", emailAddress);
        return false;
    }
    return Platform::OpenURL(SupportMailURL(emailAddress, title, body, uuid, signProvider));
}

// Uses the configured support address, which passes through the same check as one given by a
// caller.
bool Utility::SendToMail(std::string_view title, std::string_view body, std::string_view uuid,
                         std::string_view signProvider)
{
    return SendToMail(ClientConst::GetSupportMailAddress(), title, body, uuid, signProvider);
}
