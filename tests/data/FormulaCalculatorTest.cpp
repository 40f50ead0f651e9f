/*
 * Checks the text-based arithmetic behind formula cells: evaluating plain expressions, writing a
 * power's result as text, and replacing a power call inside a formula. A replaced power goes back
 * into the formula as text, so its rounding carries into the final value.
 */
#include "data/loader/FormulaCalculator.h"

#include "data/loader/FormulaError.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

struct EvalCase
{
    const char* text;
    double expected;
};

// The forms the rewriting hands to the evaluator: substituted levels and referenced values next to
// operators, and the exponent forms of powers and of general-format numbers.
TEST(FormulaCalculator, EvaluatesTheFormsTheRewritingProduces)
{
    // Substituting a negative value can put signs side by side, so 5.0--3.0 must read as 5 - (-3)
    // = 8.
    const EvalCase cases[] = {
        {"5.0 * 2 + 10", 20},    {"10 - -3.0", 13},  {"--3.0", 3},           {"- -3.0", 3},
        {"2 * --3.0", 6},        {"-(-3.0)", 3},     {"---3.0", -3},         {"5.0--3.0", 8},
        {"+-3.0", -3},           {"10.2e2", 1020},   {"10.0e-1", 1},         {"00.0e0", 0},
        {"50.0e-2", 0.5},        {"-10.2e2", -1020}, {"25.9e-1 * 100", 259}, {"1E+15 * 2", 2e15},
        {"1.5E-05 + 0", 1.5e-5}, {"(1 + 2) * 3", 9}, {"7 / 2", 3.5},         {" 4 ", 4},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FormulaCalculator::Evaluate(c.text), c.expected) << c.text;
}

TEST(FormulaCalculator, RejectsWhatIsNotPlainArithmetic)
{
    // Division by zero is an error rather than infinity, and neither a decimal comma nor a
    // hexadecimal number is accepted.
    for (const char* text : {"", "1 2", "(1", "f(2)", "x", "1 / 0", "2 +", "1,5", "0x10"})
        EXPECT_THROW(FormulaCalculator::Evaluate(text), FormulaError) << text;
}

TEST(FormulaCalculator, WritesPowersWithThreeSignificantDigits)
{
    // Two digits stand before the point and one after, so 1024 becomes 10.2e2, which reads back as
    // 1020. Rounding can add a digit: 99.96 rounds to 100 and is written 10.0e1. The tie in 1.125
    // rounds away from zero to 11.3e-1.
    const std::pair<double, const char*> cases[] = {
        {1024, "10.2e2"},          {1, "10.0e-1"},        {0.5, "50.0e-2"},   {0, "00.0e0"},
        {2.5937424601, "25.9e-1"}, {99.96, "10.0e1"},     {1.125, "11.3e-1"}, {-1024, "-10.2e2"},
        {123456789, "12.3e7"},     {0.001234, "12.3e-4"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormulaCalculator::FormatPowerResult(value), text) << value;
}

TEST(FormulaCalculator, ComputePowerReplacesTheFirstPowerOnly)
{
    EXPECT_EQ(FormulaCalculator::ComputePower("power(2^10.0) + 1"), "10.2e2 + 1");
    // The ^ splits the whole bracket, so 1 + 1^3 means (1 + 1) to the power 3, which is 8 or
    // 80.0e-1. The second power stays for another call.
    EXPECT_EQ(FormulaCalculator::ComputePower("3 * power(1 + 1^3) - power(2^2)"), "3 * 80.0e-1 - power(2^2)");
    // Base and exponent are taken as 32-bit reals before the power is computed.
    EXPECT_EQ(FormulaCalculator::ComputePower("power(1.1^10.0)"), "25.9e-1");
}

TEST(FormulaCalculator, ComputePowerRejectsMalformedPowers)
{
    // In turn: no closing bracket, no ^, two of them, and no opening bracket.
    for (const char* text : {"power(2^3", "power(23)", "power(2^3^2)", "power2^3)"})
        EXPECT_THROW(FormulaCalculator::ComputePower(text), FormulaError) << text;
}

} // namespace
