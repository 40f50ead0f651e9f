#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// A level-dependent number of a data table, written as a short formula in the level x. The text is
// rewritten into plain arithmetic (level substituted, references to the same formula at lower levels
// resolved, powers computed) and evaluated; each calculator caches the last level it computed.
class FormulaCalculator
{
public:
    explicit FormulaCalculator(std::string formula);
    virtual ~FormulaCalculator() = default;

    const std::string& GetFormula() const { return Formula; }

    // Replaces the first power(base^exponent) of the text by its value, written with three
    // significant digits in the form 10.2e2.
    static std::string ComputePower(std::string_view val);
    // Evaluates plain arithmetic: decimal numbers with optional exponent, + - * /, unary signs and
    // parentheses. Throws FormulaError when the text is not such an expression or is not finite.
    static double Evaluate(std::string_view expression);
    // The level as the formula text sees it: 5 becomes "5.0", -3 becomes "-3.0".
    static std::string LevelText(int64_t level);
    // The "#0.0e0" form of a power's result: two integer places, one decimal, exponent without '+'.
    static std::string FormatPowerResult(double value);

    // A chain of references longer than this is refused instead of exhausting memory.
    static constexpr int MaxReferenceDepth = 200000;

protected:
    // Text of the formula with every x replaced by the level.
    std::string SubstituteLevel(int64_t level) const;
    // A formula with neither powers nor references, at a level: compiled once with the level as
    // its variable and evaluated in the text's order of operations, so it gives what the text with
    // the level written in would; none when the text does not compile or the value is not finite
    // (the text then tells why).
    std::optional<double> EvaluatePlain(int64_t level) const;

    std::string Formula;
    mutable int64_t _lastLevel = 0;
    bool _usePower = false;
    bool _useFuncRef = false;

private:
    struct Compiled;
    // Shared by the copies of a calculator; built at its first plain evaluation.
    mutable std::shared_ptr<Compiled> _compiled;
};
