#pragma once

#include "core/DateTime.h"
#include "core/Enums.h"
#include "core/SummonLevelRagneStruct.h"
#include "core/UpgradeResultStruct.h"
#include "core/Vector2Int.h"
#include "core/Vector3Int.h"
#include "engine/OrderedMap.h"
#include "engine/Quaternion.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Arithmetic several parts share: the level-up of summoned items by spending duplicate copies,
// the game's rounding rules, sprite order by height, small vector helpers, the reading of old
// date texts found in saved mail, and the support mail.
class Utility
{
public:
    // A save map from an item's index text to its level or to its spare copies.
    using LevelMap = engine::OrderedMap<std::string, std::int64_t>;
    // One row of a kind's table: the item index and its text, in table order.
    using SummonItemKey = std::pair<std::int64_t, std::string>;

    // ---- Summoned items ----
    // An item levels up when it has the copies its level costs. At the top level 100 the copies
    // make one copy of the next item instead, which needs a next row of the same kind: index + 1
    // in keyArray, within indexRange (unless Null) and within 1..200.
    static bool
    IsPossibleSummonItemLevelUpper(const LevelMap& exp, const LevelMap& level, std::int64_t index,
                                   std::span<const SummonItemKey> keyArray,
                                   SummonLevelRagneStruct indexRange = SummonLevelRagneStruct::Null);
    // One level-up by hand; false (and nothing changed) when it is not possible.
    static bool SummonItemLevelUpper(LevelMap& exp, LevelMap& level, std::int64_t index,
                                     std::span<const SummonItemKey> keyArray,
                                     SummonLevelRagneStruct indexRange = SummonLevelRagneStruct::Null);
    // Levels up every owned item of a kind as far as its copies go, passes the surplus of top
    // level items on to the next item (a copy each 5, the first one making it owned), recomputes
    // the combat power and returns what changed.
    static std::vector<UpgradeResultStruct>
    AllLevelUpperSummonContents(eSummonType type, std::span<const SummonItemKey> keyArray,
                                LevelMap& expContainer, LevelMap& levelContainer,
                                SummonLevelRagneStruct indexRange);
    // The level reached from startLevel with numberOf copies, and the copies left.
    static std::int64_t CalculateSummonItemLevel(std::int64_t startLevel, std::int64_t numberOf,
                                                 std::int64_t& overCount);
    static bool OnCalculateSummonItemLevel(std::int64_t& level, std::int64_t& numberOf,
                                           std::int64_t requireCount);
    // Called after automatic level-ups; the player hub registers its combat power update.
    static void SetCombatPowerUpdater(std::function<void()> updater);

    // ---- Rounding ----
    // Halves away from zero, in double precision; clamped to the int range.
    static int RoundToInt(float value);
    // The digit right after the kept decimals decides alone (1.25 -> 1.3, 1.249 -> 1.2); a negative
    // value is cut toward zero.
    static float Round(float value, int decimals);
    static float Round(float value);
    static double Round(double value);
    static double Round(double value, int decimals);
    static float FixedFloatBoundary(float value) { return value + 0.000001f; }
    static Vector3Int FloorToInt(engine::Vector3 value);
    static Vector2Int FloorToInt(engine::Vector2 value);

    // ---- Geometry ----
    static float QuadraticFunction(float a, float b, float c, float x);
    // Sprite sorting order by height: lower on screen draws in front.
    static int GetLayerOrder(float y);
    // The vector turned by angle degrees.
    static engine::Vector3 GetDirectionFromOriginPoint(engine::Vector2 origin, float angle);
    // The rotation about z that points from one point at another; none when they coincide.
    static engine::Quaternion LookAt(engine::Vector3 from, engine::Vector3 to);

    // ---- Texts ----
    // A date text of saved mail: the en-US forms, or the Chinese ("2023/3/7 下午 03:00:00") and
    // Vietnamese ("7/3/2023 3:00:00 CH") 12-hour forms older versions wrote. The minimum date when
    // the text is none of them.
    static DateTime MigrationParseDateTime(std::string_view text);
    static std::optional<DateTime> TryMigrationParseDateTime(std::string_view text);
    // Form encoding (UTF-8), with spaces as "%20".
    static std::string EscapeURL(std::string_view text);
    // Opens the mail composer on a support mail whose body ends with the player's and the
    // device's details. False, with an error logged, for an unusable address or when the handler
    // cannot be started.
    static bool SendToMail(std::string_view emailAddress, std::string_view title, std::string_view body,
                           std::string_view uuid, std::string_view signProvider);
    // The same to the support address of the deployment settings.
    static bool SendToMail(std::string_view title, std::string_view body, std::string_view uuid,
                           std::string_view signProvider);
    // The mailto address SendToMail opens.
    static std::string SupportMailURL(std::string_view emailAddress, std::string_view title,
                                      std::string_view body, std::string_view uuid,
                                      std::string_view signProvider);
};
