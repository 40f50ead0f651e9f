/*
 * Checks that amounts are shortened to a number with a letter unit and that such texts are read
 * back. A table drives both writing functions, the unit list is sampled at the places where its
 * lettering changes, and the reader is tested with literals, with round trips through the writer
 * and with malformed input. The last test swaps the engine's log sink to see when a NaN amount
 * produces a warning.
 */
#include "core/DigitExtension.h"

#include "core/EditorDebug.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// One amount with its expected text from both writers; they differ just in the ".0" that amounts
// below a thousand carry in the first.
struct Case
{
    double value;
    const char* text;
    const char* zeroPoint;
};

TEST(DigitExtension, CurrencyTexts)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The unit comes from the amount before rounding: 999.96 stays without a letter and rounds up
    // to 1000.0, and 999999 is 999.999 thousands, shown as 1000A and not 1B. A fraction that
    // rounds away is dropped, so 1000.5 gives 1A while 1500 keeps both decimals in 1.50A. Amounts
    // between -1 and 1 become 0, and negative infinity loses its sign.
    for (const Case& c : {
             Case{0.5, "0", "0"},
             Case{-0.9, "0", "0"},
             Case{5.0, "5.0", "5"},
             Case{999.0, "999.0", "999"},
             Case{999.96, "1000.0", "1000"},
             Case{1000.0, "1A", "1A"},
             Case{1500.0, "1.50A", "1.50A"},
             Case{12345.0, "12.35A", "12.35A"},
             Case{999999.0, "1000A", "1000A"},
             Case{1234567.0, "1.23B", "1.23B"},
             Case{1e15, "1E", "1E"},
             Case{-2500.0, "-2.50A", "-2.50A"},
             Case{-500.0, "-500.0", "-500"},
             Case{1000.004, "1A", "1A"},
             Case{1000.5, "1A", "1A"},
             Case{2.5e81, "2.50AA", "2.50AA"},
             Case{1e306, "1CX", "1CX"},
             Case{std::numeric_limits<double>::max(), "179.77CX", "179.77CX"},
             Case{inf, "Infinity", "Infinity"},
             Case{-inf, "Infinity", "Infinity"},
         })
    {
        EXPECT_EQ(DigitExtension::ToCurrencyString(c.value), c.text) << c.value;
        EXPECT_EQ(DigitExtension::ToCurrencyStringZeroPoint(c.value), c.zeroPoint) << c.value;
    }
}

TEST(DigitExtension, UnitsCoverEveryPowerOfAThousand)
{
    // The index is the power of a thousand, so 27 follows the 26 single letters as AA and 53
    // starts the B pairs. Index 102 stands for 1e306, the last power of a thousand that a double
    // can hold.
    const auto& units = DigitExtension::CurrencyUnits();
    EXPECT_EQ(units[0], "");
    EXPECT_EQ(units[1], "A");
    EXPECT_EQ(units[26], "Z");
    EXPECT_EQ(units[27], "AA");
    EXPECT_EQ(units[52], "AZ");
    EXPECT_EQ(units[53], "BA");
    EXPECT_EQ(units[79], "CA");
    EXPECT_EQ(units[102], "CX");
}

TEST(DigitExtension, ReadsTextsBack)
{
    EXPECT_DOUBLE_EQ(DigitExtension::ToCurrencyDouble("1.23B"), 1.23e6);
    EXPECT_DOUBLE_EQ(DigitExtension::ToCurrencyDouble("12A"), 12000.0);
    EXPECT_DOUBLE_EQ(DigitExtension::ToCurrencyDouble("2.5AA"), 2.5e81);
    EXPECT_DOUBLE_EQ(DigitExtension::ToCurrencyDouble("-2.50A"), -2500.0);
    EXPECT_DOUBLE_EQ(DigitExtension::ToCurrencyDouble("1E"), 1e15);
    EXPECT_DOUBLE_EQ(DigitExtension::ToCurrencyDouble("1,500.5"), 1500.5);
    EXPECT_DOUBLE_EQ(DigitExtension::ToCurrencyDouble("999.0"), 999.0);
    // Two decimals are kept, so the rounding error is at most 0.005 on a number of at least 1,
    // which is half a percent.
    for (double amount : {-2500.0, 1234567.0, 5.0e20, -7.25e100})
        EXPECT_NEAR(DigitExtension::ToCurrencyDouble(DigitExtension::ToCurrencyString(amount)), amount,
                    std::fabs(amount) * 0.005);

    for (const char* bad : {"1.5ZZ", "abc", "", "1.2.3A", "1a"})
    {
        // A try block is used so that the message can be compared as well as the type; ADD_FAILURE
        // is reached when nothing was thrown.
        try
        {
            DigitExtension::ToCurrencyDouble(bad);
            ADD_FAILURE() << "no error for " << bad;
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_STREQ(error.what(), "Failed currency string");
        }
    }
}

class DigitExtensionWarning : public testing_support::EngineFixture
{
};

TEST_F(DigitExtensionWarning, NotANumberShowsZeroAndWarnsOnlyInDebugMode)
{
    std::vector<std::string> warnings;
    // The sink refers to a local vector, so the previous sink has to be back in place before this
    // function returns.
    auto previous = engine::Log::SetSink(
        [&](engine::Log::Level level, std::string_view message)
        {
            if (level == engine::Log::Level::Warning)
                warnings.emplace_back(message);
        });
    const double nan = std::numeric_limits<double>::quiet_NaN();

    EXPECT_EQ(DigitExtension::ToCurrencyString(nan), "0");
    EXPECT_TRUE(warnings.empty()) << "no instance, no debug mode";

    auto& debug = engine::GameObject::Create("EditorDebug").AddComponent<EditorDebug>();
    debug.SetEditorDebugMode(true);
    EXPECT_EQ(DigitExtension::ToCurrencyString(nan), "0");
    if (EditorDebug::DebugToolsBuilt)
        EXPECT_EQ(warnings, std::vector<std::string>{"Failed - ToCurrencyString(NaN)"});
    else
        EXPECT_TRUE(warnings.empty());
    engine::Log::SetSink(std::move(previous));
}

} // namespace
