#include "data/loader/DoubleFormulaCalculator.h"
#include "data/loader/FloatFormulaCalculator.h"
#include "data/loader/FormulaError.h"
#include "data/loader/IntFormulaCalculator.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace
{

TEST(TFormulaCalculator, WorkedExamples)
{
    struct Case
    {
        const char* formula;
        int64_t level;
        double expected;
    };
    const Case cases[] = {
        {"x * 2 + 10", 5, 20},    {"f(x - 1|100) * 1.1", 3, 133.1}, {"f(x - 1|1) + f(x - 2|1)", 3, 5},
        {"power(2^x)", 10, 1020}, {"power(1.1^x) * 100", 10, 259},  {"10 - x", -3, 13},
        {"-x * 2", -3, 6},        {"2 * -f(x - 1|-4)", 1, 8},
    };
    for (const auto& c : cases)
    {
        DoubleFormulaCalculator calculator(c.formula);
        EXPECT_NEAR(calculator.GetValue(c.level), c.expected, 1e-9) << c.formula << " at " << c.level;
        EXPECT_EQ(calculator.GetLastLevel(), c.level) << c.formula;
    }
}

// A plain formula is compiled with the level as its variable; each level gives exactly what the
// text with the level written in gives.
TEST(TFormulaCalculator, APlainFormulaGivesWhatItsTextGivesAtEveryLevel)
{
    const char* formulas[] = {
        "1 + (x - 1) * 0.005",      "(x - 1) * 0.15",
        "8 + x * x * 0.35",         "200000 + (x - 500) * (x - 500) * 4 + (x - 500) * 900",
        "1.5 + (x - 101) * 0.0025", "10 - -x / 3",
        "x / 7 * 3 - 0.1",
    };
    for (const char* formula : formulas)
    {
        DoubleFormulaCalculator calculator(formula);
        FloatFormulaCalculator single(formula);
        for (int64_t level = -5; level <= 3000; ++level)
        {
            std::string text;
            for (const char c : std::string_view(formula))
                text += c == 'x' ? FormulaCalculator::LevelText(level) : std::string(1, c);
            const double expected = FormulaCalculator::Evaluate(text);
            ASSERT_EQ(calculator.GetValue(level), expected) << formula << " at " << level;
            ASSERT_EQ(single.GetValue(level), static_cast<float>(expected)) << formula << " at " << level;
        }
    }
}

TEST(TFormulaCalculator, IntegerVariantRoundsHalvesToEven)
{
    IntFormulaCalculator calculator("x * 1.5");
    EXPECT_EQ(calculator.GetValue(3), 4);
    EXPECT_EQ(calculator.GetValue(5), 8);
    EXPECT_EQ(calculator.GetValue(1), 2);
    IntFormulaCalculator chain("f(x - 1|3) * 2 + 1");
    EXPECT_EQ(chain.GetValue(2), 15);
}

TEST(TFormulaCalculator, FloatVariantWritesReferencesWithSevenDigits)
{
    // 1/3 as a 32-bit real is written back as 0.3333333, so level 2 is 0.9999999, not 1.
    FloatFormulaCalculator calculator("f(x - 1|0) * 3 + 1 / 3 * (2 - x)");
    EXPECT_FLOAT_EQ(calculator.GetValue(2), 0.9999999f);
    DoubleFormulaCalculator asDouble("f(x - 1|0) * 3 + 1 / 3 * (2 - x)");
    EXPECT_DOUBLE_EQ(asDouble.GetValue(2), 0.999999999999999);
}

TEST(TFormulaCalculator, NewCalculatorHoldsZeroAtLevelZeroWithoutEvaluating)
{
    DoubleFormulaCalculator calculator("this is no formula");
    EXPECT_EQ(calculator.GetValue(0), 0.0);
    EXPECT_EQ(calculator.GetEvaluationCount(), 0);
}

TEST(TFormulaCalculator, SameLevelTwiceEvaluatesOnce)
{
    DoubleFormulaCalculator calculator("x * 3");
    EXPECT_EQ(calculator.GetValue(4), 12.0);
    EXPECT_EQ(calculator.GetValue(4), 12.0);
    EXPECT_EQ(calculator.GetEvaluationCount(), 1);
}

TEST(TFormulaCalculator, OnlyTheLastLevelIsCached)
{
    DoubleFormulaCalculator calculator("f(x - 1|1) + 1");
    EXPECT_EQ(calculator.GetValue(10), 11.0);
    EXPECT_EQ(calculator.GetEvaluationCount(), 10);
    // Level 9 is not kept: it is computed afresh, down its whole chain.
    EXPECT_EQ(calculator.GetValue(9), 10.0);
    EXPECT_EQ(calculator.GetEvaluationCount(), 19);
    // Level 10 again: computed again, but its reference to 9 is the cached value.
    EXPECT_EQ(calculator.GetValue(10), 11.0);
    EXPECT_EQ(calculator.GetEvaluationCount(), 20);
}

TEST(TFormulaCalculator, ReferenceWithoutZeroValueUsesTheLastOneGiven)
{
    DoubleFormulaCalculator calculator("f(x - 1|5) + f(x - 3)");
    // Level 1: f(0|5) = 5 and f(-2) takes the last zero value, 5.
    EXPECT_EQ(calculator.GetValue(1), 10.0);
    DoubleFormulaCalculator belowOne("f(x - 2|7) * 1");
    EXPECT_EQ(belowOne.GetValue(2), 7.0);
    DoubleFormulaCalculator noneYet("f(x - 1) + 1");
    EXPECT_EQ(noneYet.GetValue(1), 1.0);
}

TEST(TFormulaCalculator, ReferenceThatDoesNotGoDownIsAnError)
{
    for (const char* formula : {"f(x|1) + 1", "f(x + 1|1) + 1", "f(2|1) + 1"})
    {
        DoubleFormulaCalculator calculator(formula);
        EXPECT_THROW(calculator.GetValue(2), FormulaError) << formula;
    }
    // At level 0 a reference to level 1 would recurse as well.
    DoubleFormulaCalculator upward("f(x + 1|1)");
    EXPECT_EQ(upward.GetValue(-1), 1.0);
    EXPECT_THROW(upward.GetValue(0), FormulaError);
}

TEST(TFormulaCalculator, FailureLeavesTheCacheAsItWas)
{
    DoubleFormulaCalculator calculator("f(x - 1|1) * 2 * (4 - x) / (4 - x)");
    EXPECT_EQ(calculator.GetValue(2), 4.0);
    // Level 4 divides by zero after its chain (levels 1 to 3) has been computed; level 2 stays cached.
    EXPECT_THROW(calculator.GetValue(4), FormulaError);
    EXPECT_EQ(calculator.GetLastLevel(), 2);
    const auto count = calculator.GetEvaluationCount();
    EXPECT_EQ(calculator.GetValue(2), 4.0);
    EXPECT_EQ(calculator.GetEvaluationCount(), count);
}

TEST(TFormulaCalculator, MalformedFormulasFailWithAMessage)
{
    const char* formulas[] = {
        "x * 2f",           // f outside a reference
        "f(x - 1|1 * 2",    // no closing parenthesis
        "f(x - 1|abc) + 1", // zero value is no number
        "x +* 2",           // not arithmetic
        "power(x^2",        // power without ')'
    };
    for (const char* formula : formulas)
    {
        DoubleFormulaCalculator calculator(formula);
        EXPECT_THROW(calculator.GetValue(2), FormulaError) << formula;
    }
    IntFormulaCalculator decimalZero("f(x - 1|1.5) + 1");
    EXPECT_THROW(decimalZero.GetValue(2), FormulaError);
}

TEST(TFormulaCalculator, ErrorNamesTheFormulaAndLevel)
{
    DoubleFormulaCalculator calculator("f(x|1)");
    try
    {
        calculator.GetValue(4);
        FAIL();
    }
    catch (const FormulaError& e)
    {
        EXPECT_STREQ(e.what(),
                     "formula \"f(x|1)\" at level 4: reference to level 4 does not go below level 4");
    }
}

TEST(TFormulaCalculator, LongReferenceChainsDoNotExhaustTheStack)
{
    // A saved stat level far up a recursive formula is computed from level 1 on its first read.
    DoubleFormulaCalculator calculator("f(x - 1|0) + 1");
    EXPECT_EQ(calculator.GetValue(12000), 12000.0);
    EXPECT_EQ(calculator.GetValue(12001), 12001.0);
    EXPECT_EQ(calculator.GetEvaluationCount(), 12001);
}

} // namespace
