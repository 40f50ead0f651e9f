/*
 * Turns formula text into numbers with muParser, in two ways. The text way substitutes the level,
 * replaces powers by their written value and passes plain arithmetic to Evaluate, which throws
 * FormulaError on failure. The plain way, EvaluatePlain, compiles the formula once with x as a
 * variable and returns nothing on failure. Both clean up runs of signs first, so they accept the
 * same spellings.
 */
#include "data/loader/FormulaCalculator.h"

#include "core/NetFormat.h"
#include "data/loader/FormulaError.h"
#include "engine/QuotedText.h"

#include <cmath>
#include <fmt/format.h>
#include <muParser.h>

namespace
{

// One evaluator for every formula of the process; formulas are computed one at a time on the main
// thread, and a nested reference is resolved between two evaluations, never inside one.
mu::Parser& SharedEvaluator()
{
    static mu::Parser parser;
    return parser;
}

bool IsNumberStart(char c)
{
    return (c >= '0' && c <= '9') || c == '.';
}

bool IsNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The rewriting puts negative numbers next to operators ("10 - -3.0", "--3.0"); the evaluator takes
// a single unary sign only, so each run of signs in front of an operand becomes one minus or none.
std::string CollapseUnarySigns(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // True where a value must come next: at the start, after an operator and after '('. Only there
    // is a sign unary; elsewhere it is an operator and is copied as it stands.
    bool expectOperand = true;
    size_t i = 0;
    while (i < text.size())
    {
        const char c = text[i];
        if (c == ' ' || c == '\t')
        {
            out += c;
            ++i;
        }
        else if (expectOperand && (c == '+' || c == '-'))
        {
            // Each minus flips the result and a plus leaves it, with blanks inside the run
            // dropped. In "10---3.0" the first minus is the operator and the other two cancel out,
            // giving "10-3.0".
            bool negative = false;
            while (i < text.size() && (text[i] == '+' || text[i] == '-' || text[i] == ' ' || text[i] == '\t'))
            {
                negative ^= text[i] == '-';
                ++i;
            }
            if (negative)
                out += '-';
        }
        else if (IsNumberStart(c))
        {
            // A number with its exponent, so that the sign of "1E+15" stays with it.
            const size_t start = i;
            while (i < text.size() && IsNumberStart(text[i]))
                ++i;
            if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
            {
                ++i;
                if (i < text.size() && (text[i] == '+' || text[i] == '-'))
                    ++i;
                while (i < text.size() && text[i] >= '0' && text[i] <= '9')
                    ++i;
            }
            out.append(text.substr(start, i - start));
            expectOperand = false;
        }
        else if (IsNameChar(c))
        {
            const size_t start = i;
            while (i < text.size() && IsNameChar(text[i]))
                ++i;
            out.append(text.substr(start, i - start));
            // A function name is followed by its opening parenthesis, which expects an operand again.
            expectOperand = false;
        }
        else
        {
            out += c;
            ++i;
            // After ')' a value is complete, so the minus in "(2)-3" is a subtraction.
            expectOperand = c != ')';
        }
    }
    return out;
}

} // namespace

// The flags read the member Formula and not the parameter, which has been moved from by then. This
// relies on Formula being declared before them in the class.
FormulaCalculator::FormulaCalculator(std::string formula)
    : Formula(std::move(formula)), _usePower(Formula.find("power") != std::string::npos),
      _useFuncRef(Formula.find('f') != std::string::npos)
{
}

std::string FormulaCalculator::ComputePower(std::string_view val)
{
    const size_t start = val.find("power");
    if (start == std::string_view::npos)
        throw FormulaError(fmt::format("no power in \"{}\"", engine::QuotedText::Of(val)));
    // The first ')' ends the power, so its operands cannot hold parentheses: "power((1+2)^2)" is
    // cut to "(1+2", has no '^' and is refused.
    const size_t close = val.find(')', start);
    if (close == std::string_view::npos)
        throw FormulaError(
            fmt::format("power without its closing ')' in \"{}\"", engine::QuotedText::Of(val)));
    // Six is the length of "power(". For "power)" innerStart lies past close and the test throws
    // before it looks at the character after the word; otherwise that character is within the
    // text.
    const size_t innerStart = start + 6;
    if (innerStart > close || val[start + 5] != '(')
        throw FormulaError(
            fmt::format("power without its opening '(' in \"{}\"", engine::QuotedText::Of(val)));
    const std::string_view inner = val.substr(innerStart, close - innerStart);
    const size_t caret = inner.find('^');
    if (caret == std::string_view::npos || inner.find('^', caret + 1) != std::string_view::npos)
        throw FormulaError(fmt::format("power(\"{}\") is not base^exponent", engine::QuotedText::Of(inner)));
    // Both operands are narrowed to 32 bits before the power is taken in 64 bits. Keeping them as
    // doubles would change results, since 1.1 as a float is about 1.10000002.
    const float base = static_cast<float>(Evaluate(inner.substr(0, caret)));
    const float exponent = static_cast<float>(Evaluate(inner.substr(caret + 1)));
    const double result = std::pow(static_cast<double>(base), static_cast<double>(exponent));

    std::string out;
    out.reserve(val.size() + 8);
    out.append(val.substr(0, start));
    // The rounded text takes the place of the power, so "100*power(1.05^10)" becomes "100*16.3e-1"
    // and the later arithmetic works with 1.63, not 1.62889.
    out += FormatPowerResult(result);
    out.append(val.substr(close + 1));
    return out;
}

double FormulaCalculator::Evaluate(std::string_view expression)
{
    mu::Parser& parser = SharedEvaluator();
    double value = 0;
    try
    {
        parser.SetExpr(CollapseUnarySigns(expression));
        value = parser.Eval();
        // muParser accepts comma-separated expressions and Eval returns only the last value, so
        // "1,2" would otherwise pass as 2.
        if (parser.GetNumResults() != 1)
            throw FormulaError(
                fmt::format("\"{}\" is more than one expression", engine::QuotedText::Of(expression)));
    }
    catch (const mu::Parser::exception_type& e)
    {
        throw FormulaError(fmt::format("cannot evaluate \"{}\": {}", engine::QuotedText::Of(expression),
                                       engine::QuotedText::Of(e.GetMsg())));
    }
    // A division by zero need not throw in muParser; it can give infinity, which is refused here.
    if (!std::isfinite(value))
        throw FormulaError(
            fmt::format("\"{}\" does not evaluate to a finite number", engine::QuotedText::Of(expression)));
    return value;
}

std::string FormulaCalculator::LevelText(int64_t level)
{
    return fmt::format("{}.0", level);
}

std::string FormulaCalculator::FormatPowerResult(double value)
{
    if (!std::isfinite(value))
        throw FormulaError("a power does not give a finite number");
    return NetFormat::Format(value, "#0.0e0");
}

// The parser keeps the address of level, so both live together in one heap object that does not
// move when a calculator is copied. Copies share the slot, which works because each evaluation
// writes its level first.
struct FormulaCalculator::Compiled
{
    mu::Parser parser;
    double level = 0;
    bool valid = false;
};

std::optional<double> FormulaCalculator::EvaluatePlain(int64_t level) const
{
    if (!_compiled)
    {
        // Stored before compiling, so a formula that fails is remembered as invalid and not
        // compiled again on each call.
        _compiled = std::make_shared<Compiled>();
        try
        {
            mu::Parser& parser = _compiled->parser;
            // Folding around the variable would reorder the arithmetic and change the rounding.
            parser.EnableOptimizer(false);
            parser.DefineVar("x", &_compiled->level);
            parser.SetExpr(CollapseUnarySigns(Formula));
            // SetExpr does not yet parse the whole text; this first evaluation does, and it makes
            // the number of results known. Its value, taken at level 0, is discarded.
            parser.Eval();
            _compiled->valid = parser.GetNumResults() == 1;
        }
        catch (const mu::Parser::exception_type&)
        {
            _compiled->valid = false;
        }
    }
    if (!_compiled->valid)
        return std::nullopt;
    // The compiled expression reads the level through its stored address, so the level must be
    // written before Eval.
    _compiled->level = static_cast<double>(level);
    double value = 0;
    try
    {
        value = _compiled->parser.Eval();
    }
    catch (const mu::Parser::exception_type&)
    {
        return std::nullopt;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// Works character by character: "10+x*2" at level 5 becomes "10+5.0*2". An x inside a longer word
// is replaced as well. A negative level can leave signs side by side, which Evaluate collapses.
std::string FormulaCalculator::SubstituteLevel(int64_t level) const
{
    const std::string levelText = LevelText(level);
    std::string out;
    out.reserve(Formula.size() + 8);
    for (const char c : Formula)
    {
        if (c == 'x')
            out += levelText;
        else
            out += c;
    }
    return out;
}
